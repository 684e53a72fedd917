// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FreshDraw.h"
#include "FixedMetrics.h"
#include "OpText.h"
#include "Rational.h"
#include "questions/OverDivisor.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using namespace worksheet;
using testsupport::FixedMetrics;
using testsupport::Rational;

namespace {

// Draws a question with the given script (letter, divisor, then n1/n2 pairs, as raw random
// values) and checks that the routine used exactly the script.
std::vector<DrawOp> drawScripted(int type, TextMetrics& metrics, std::vector<int> script,
                                 int* reveal = nullptr)
{
    RecordingCanvas canvas(metrics);
    const int letter = script.front() + 1;
    ScriptedRandom random(std::move(script));
    const auto result = testsupport::drawFresh(type, canvas, random);
    EXPECT_EQ(result.vvPosition, letter);
    EXPECT_EQ(result.N, 0);
    EXPECT_TRUE(random.exhausted());
    if (reveal)
        *reveal = canvas.visibleHeight();
    return canvas.ops();
}

// The letter at vvPosition, divisor r, constant n1 and right side n2, on the first try.
std::vector<DrawOp> draw(int type, TextMetrics& metrics, int vvPosition, int r, int n1, int n2)
{
    return drawScripted(type, metrics, {vvPosition - 1, r - 2, n1 - 2, n2 - 2});
}

std::string dec(Rational q) { return *q.decimalText(); }

}  // namespace

// (x + 5) / 3 = 4, after a first try that drew 7 and 7. Fixed widths at full size: digits,
// letters, "+", "-", "×" and "=" 16 px, spaces 8 px.
TEST(Q09, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(
        drawScripted(9, metrics, {21, 1, 5, 5, 3, 2}, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        // row 3: the question; "=" a row below the numerator, the denominator under the bar
        "T 360,96 = Times New Roman 24 #000000",
        "T 284,72 x + 5 Times New Roman 24 #000000",
        "T 392,90 4 Times New Roman 24 #000000",
        "T 308,109 3 Times New Roman 24 #000000",
        "L 284,108 348,108 #000000 1",
        // row 7: both sides times 3
        "T 360,192 = Times New Roman 24 #000000",
        "T 300,186  × 3 Times New Roman 24 #000000",
        "T 236,168 x + 5 Times New Roman 24 #000000",
        "T 392,186 4 Times New Roman 24 #000000",
        "T 408,186  × 3 Times New Roman 24 #000000",
        "T 260,205 3 Times New Roman 24 #000000",
        "L 332,192 348,216 #0000ff 1",
        "L 260,210 276,234 #0000ff 1",
        "L 236,204 300,204 #000000 1",
        // row 11
        "T 360,264 = Times New Roman 24 #000000",
        "T 284,264 x + 5 Times New Roman 24 #000000",
        "T 392,264 12 Times New Roman 24 #000000",
        // row 14: minus 5 on both sides
        "T 360,336 = Times New Roman 24 #000000",
        "T 236,336 x + 5 - 5 Times New Roman 24 #000000",
        "T 392,336 12 - 5 Times New Roman 24 #000000",
        "L 332,342 348,366 #0000ff 1",
        "L 284,342 300,366 #0000ff 1",
        // row 17: the answer
        "T 360,408 = Times New Roman 24 #000000",
        "T 332,408 x Times New Roman 24 #000000",
        "T 392,408 7 Times New Roman 24 #000000",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 150);
}

// (a - 11) / 2 = 2, the draw whose Q09 twin has the negative answer; two-digit constant.
TEST(Q10, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(drawScripted(10, metrics, {0, 0, 9, 0}, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        // row 3
        "T 360,96 = Times New Roman 24 #000000",
        "T 268,72 a - 11 Times New Roman 24 #000000",
        "T 392,90 2 Times New Roman 24 #000000",
        "T 300,109 2 Times New Roman 24 #000000",
        "L 268,108 348,108 #000000 1",
        // row 7
        "T 360,192 = Times New Roman 24 #000000",
        "T 300,186  × 2 Times New Roman 24 #000000",
        "T 220,168 a - 11 Times New Roman 24 #000000",
        "T 392,186 2 Times New Roman 24 #000000",
        "T 408,186  × 2 Times New Roman 24 #000000",
        "T 252,205 2 Times New Roman 24 #000000",
        "L 332,192 348,216 #0000ff 1",
        "L 252,210 268,234 #0000ff 1",
        "L 220,204 300,204 #000000 1",
        // row 11
        "T 360,264 = Times New Roman 24 #000000",
        "T 268,264 a - 11 Times New Roman 24 #000000",
        "T 392,264 4 Times New Roman 24 #000000",
        // row 14: plus 11 on both sides
        "T 360,336 = Times New Roman 24 #000000",
        "T 204,336 a - 11 + 11 Times New Roman 24 #000000",
        "T 392,336 4 + 11 Times New Roman 24 #000000",
        "L 316,342 348,366 #0000ff 1",
        "L 252,342 284,366 #0000ff 1",
        // row 17
        "T 360,408 = Times New Roman 24 #000000",
        "T 332,408 a Times New Roman 24 #000000",
        "T 392,408 15 Times New Roman 24 #000000",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 150);
}

// The redraw: equal pairs are thrown away whole, however many come, and the two numbers are
// always drawn afresh together.
TEST(Q09, EqualConstantAndRightSideAreDrawnAgain)
{
    FixedMetrics metrics;
    const struct {
        std::vector<int> script;
        std::string numerator, rhs;
    } cases[] = {
        {{0, 0, 0, 0, 9, 9, 4, 9}, "a + 6", "11"},  // 2 and 2, 11 and 11, then 6 and 11
        {{0, 0, 3, 3, 3, 4}, "a + 5", "6"},          // the constant is drawn again, not kept
        {{0, 0, 9, 0}, "a + 11", "2"},               // different at once: no redraw
    };
    for (const auto& c : cases) {
        const auto texts = testsupport::textsOf(drawScripted(9, metrics, c.script));
        EXPECT_EQ(texts[2], c.numerator);
        EXPECT_EQ(texts[3], c.rhs);
    }
}

namespace {

struct EdgeDraw {
    int r, n1, n2;
    std::string row11, row14, answer;
};

void checkEdgeDraws(int type, const std::vector<EdgeDraw>& cases)
{
    FixedMetrics metrics;
    for (const auto& c : cases) {
        const auto texts = testsupport::textsOf(draw(type, metrics, 1, c.r, c.n1, c.n2));
        ASSERT_EQ(texts.size(), 20u);
        EXPECT_EQ(texts[13], c.row11);
        EXPECT_EQ(texts[16], c.row14);
        EXPECT_EQ(texts[19], c.answer);
    }
}

}  // namespace

// The ends of the draw space read as taught; the Q09 answer can be negative or zero.
TEST(Q09, EdgeDrawsReadAsTaught)
{
    checkEdgeDraws(9, {
        {2, 11, 2, "4", "4 - 11", "-7"},
        {2, 4, 2, "4", "4 - 4", "0"},
        {9, 2, 11, "99", "99 - 2", "97"},
    });
}

TEST(Q10, EdgeDrawsReadAsTaught)
{
    checkEdgeDraws(10, {
        {2, 11, 2, "4", "4 + 11", "15"},
        {2, 3, 2, "4", "4 + 3", "7"},
        {9, 10, 11, "99", "99 + 10", "109"},
    });
}

namespace {

// Every draw of one question type, with the real fonts: every number exact, the answer
// solving the question as written, the fractions and cancel marks on their terms, and no text
// past either edge of the worksheet. The letter walks through the alphabet as the draws go.
void checkEveryDraw(int type, const std::string& sign, const std::string& opposite, int constantSign)
{
    FontMetrics metrics;
    int count = 0;
    for (int r = 2; r <= 9; ++r) {
        for (int n1 = 2; n1 <= 11; ++n1) {
            for (int n2 = 2; n2 <= 11; ++n2) {
                if (n1 == n2)
                    continue;
                SCOPED_TRACE("r=" + std::to_string(r) + " n1=" + std::to_string(n1) + " n2=" + std::to_string(n2));
                const int letter = count % kLetterCount + 1;
                ++count;
                const auto ops = draw(type, metrics, letter, r, n1, n2);
                const auto texts = testsupport::textsOf(ops);
                const std::string v = vCode(letter).toStdString();
                const Rational R(r), N1(n1), N2(n2);
                const Rational P = N2 * R;

                ASSERT_EQ(ops.size(), 27u);
                ASSERT_EQ(texts.size(), 20u);
                const std::string numerator = v + sign + dec(N1);
                EXPECT_EQ(texts[2], numerator);
                EXPECT_EQ(texts[3], dec(N2));
                EXPECT_EQ(texts[4], dec(R));
                EXPECT_EQ(texts[6], " × " + dec(R));
                EXPECT_EQ(texts[7], numerator);
                EXPECT_EQ(texts[8], dec(N2));
                EXPECT_EQ(texts[9], " × " + dec(R));
                EXPECT_EQ(texts[10], dec(R));
                EXPECT_EQ(texts[12], numerator);
                EXPECT_EQ(texts[13], dec(P));
                EXPECT_EQ(texts[15], numerator + opposite + dec(N1));
                EXPECT_EQ(texts[16], dec(P) + opposite + dec(N1));
                EXPECT_EQ(texts[18], v);
                for (int i : {1, 5, 11, 14, 17})
                    EXPECT_EQ(texts[i], "=");

                // The answer, put back into (v ± n1) / r = n2, gives n2 exactly.
                const auto answer = Rational::parseDecimal(texts[19]);
                ASSERT_TRUE(answer.has_value()) << texts[19];
                EXPECT_EQ((*answer + Rational(constantSign) * N1) / R, N2);
                EXPECT_EQ(texts[19], dec(*answer));  // shortest form

                // Each bar spans its numerator, and the denominator is centred under it.
                for (const auto& [num, mom, barLine] : {std::array<int, 3>{3, 5, 6}, {9, 12, 15}}) {
                    EXPECT_EQ(ops[barLine].a, ops[num].a);
                    EXPECT_EQ(ops[barLine].c, ops[num].a + ops[num].w);
                    EXPECT_EQ(ops[mom].b, ops[barLine].b + 1);
                    EXPECT_LE(std::abs(2 * ops[mom].a + ops[mom].w - 2 * ops[num].a - ops[num].w), 1);
                }
                // The cancel marks lie on the terms they strike out.
                EXPECT_EQ(ops[13].c, ops[8].a + ops[8].w);                  // the multiplier's R
                EXPECT_EQ(ops[14].a, ops[12].a);                             // the denominator
                EXPECT_EQ(ops[14].c, ops[12].a + ops[12].w);
                EXPECT_EQ(ops[22].c, ops[20].a + ops[20].w);                 // the last n1
                EXPECT_EQ(ops[22].c - ops[22].a, ops[23].c - ops[23].a);     // both n1 as wide

                for (const DrawOp& op : ops) {
                    if (op.kind != DrawOp::Kind::Text)
                        continue;
                    EXPECT_GE(op.a, 0) << op.text.toStdString();
                    EXPECT_LE(op.a + op.w, kImageWidth) << op.text.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(count, 8 * 90);
}

}  // namespace

TEST(Q09, EveryDrawIsExactAndSolved) { checkEveryDraw(9, " + ", " - ", +1); }

TEST(Q10, EveryDrawIsExactAndSolved) { checkEveryDraw(10, " - ", " + ", -1); }
