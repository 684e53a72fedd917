// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FreshDraw.h"
#include "FixedMetrics.h"
#include "OpText.h"
#include "Rational.h"
#include "questions/PercentTimes.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

using namespace worksheet;
using testsupport::FixedMetrics;
using testsupport::Rational;

namespace {

// Draws Q01 with the letter at `vvPosition`, solution a and percentage 10 r.
std::vector<DrawOp> drawQ01(TextMetrics& metrics, int vvPosition, int a, int r, int* reveal = nullptr)
{
    RecordingCanvas canvas(metrics);
    ScriptedRandom random({vvPosition - 1, a - 2, r - 2});
    const auto result = testsupport::drawFresh(1, canvas, random);
    EXPECT_EQ(result.vvPosition, vvPosition);
    EXPECT_TRUE(random.exhausted());
    if (reveal)
        *reveal = canvas.visibleHeight();
    return canvas.ops();
}

}  // namespace

// x × 30% = 1.5, with the fixed widths: digits, letters, "." and "=" 16 px, spaces 8 px at
// full size; 12 px a character at 18 pt.
TEST(Q01, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(drawQ01(metrics, 22, 5, 3, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        // row 3: the question
        "T 360,72 = Times New Roman 24 #000000",
        "T 252,72 x × 30% Times New Roman 24 #000000",
        "T 392,72 1.5 Times New Roman 24 #000000",
        // row 4: the note
        "T 216,132 把百分數30%化為小數0.3 Times New Roman 12 #0000ff",
        // row 7
        "T 360,168 = Times New Roman 24 #000000",
        "T 392,168 1.5 Times New Roman 24 #000000",
        "T 284,168 0.3x Times New Roman 24 #000000",
        // row 10: both sides over 0.3
        "T 360,264 = Times New Roman 24 #000000",
        "T 392,240 1.5 Times New Roman 24 #000000",
        "T 284,240 0.3x Times New Roman 24 #000000",
        "L 284,276 348,276 #000000 1",
        "L 392,276 440,276 #000000 1",
        "T 292,277 0.3 Times New Roman 24 #000000",
        "T 392,277 0.3 Times New Roman 24 #000000",
        "L 284,246 332,270 #0000ff 1",
        "L 292,282 340,306 #0000ff 1",
        "L 392,282 440,306 #0000ff 1",
        "L 392,246 440,270 #0000ff 1",
        "T 488,288 1.5是0.3的5倍 Times New Roman 18 #ff0000",
        "T 446,294 1 Times New Roman 18 #ff0000",
        "T 446,228 5 Times New Roman 18 #ff0000",
        // row 14: the answer
        "T 360,336 = Times New Roman 24 #000000",
        "T 392,336 5 Times New Roman 24 #000000",
        "T 332,336 x Times New Roman 24 #000000",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 120);
}

TEST(Q01, EdgeDrawsReadAsTaught)
{
    FixedMetrics metrics;
    const struct {
        int a, r;
        std::vector<std::string> texts;  // question left, right, note, row 10 note, answer
    } cases[] = {
        {2, 2, {"a × 20%", "0.4", "把百分數20%化為小數0.2", "0.4是0.2的2倍", "2"}},
        {9, 9, {"a × 90%", "8.1", "把百分數90%化為小數0.9", "8.1是0.9的9倍", "9"}},
        {5, 4, {"a × 40%", "2", "把百分數40%化為小數0.4", "2是0.4的5倍", "5"}},
        {3, 7, {"a × 70%", "2.1", "把百分數70%化為小數0.7", "2.1是0.7的3倍", "3"}},
    };
    for (const auto& c : cases) {
        const auto texts = testsupport::textsOf(drawQ01(metrics, 1, c.a, c.r));
        EXPECT_EQ(texts[2], c.texts[0]);
        EXPECT_EQ(texts[3], c.texts[1]);
        EXPECT_EQ(texts[4], c.texts[2]);
        EXPECT_EQ(texts[13], c.texts[3]);
        EXPECT_EQ(texts[17], c.texts[4]);
    }
}

// A whole right side (a × r a multiple of 10) is narrower than its denominator: the right
// fraction is as wide as the denominator 0.4, and the red marks beside it start after it, so
// that the small 1 does not cover the 4 and turn 0.4 into 0.1.
TEST(Q01, WholeRightSideFractionIsAsWideAsItsDenominator)
{
    FixedMetrics metrics;
    const auto ops = testsupport::opTexts(drawQ01(metrics, 1, 5, 4));
    EXPECT_EQ(ops[13], "L 392,276 440,276 #000000 1");
    EXPECT_EQ(ops[15], "T 392,277 0.4 Times New Roman 24 #000000");
    EXPECT_EQ(ops[19], "L 392,246 408,270 #0000ff 1");  // the stroke through the 2 stays its width
    EXPECT_EQ(ops[20], "T 488,288 2是0.4的5倍 Times New Roman 18 #ff0000");
    EXPECT_EQ(ops[21], "T 446,294 1 Times New Roman 18 #ff0000");
    EXPECT_EQ(ops[22], "T 446,228 5 Times New Roman 18 #ff0000");
}

// Every draw: the numbers are exact, the answer solves the question, and nothing runs past the
// worksheet's right edge with the real fonts.
TEST(Q01, EveryDrawIsExactAndSolved)
{
    FontMetrics metrics;
    for (int letter = 1; letter <= kLetterCount; letter += 23) {
        for (int a = 2; a <= 9; ++a) {
            for (int r = 2; r <= 9; ++r) {
                SCOPED_TRACE("a=" + std::to_string(a) + " r=" + std::to_string(r));
                const auto ops = drawQ01(metrics, letter, a, r);
                const auto texts = testsupport::textsOf(ops);
                const std::string v = vCode(letter).toStdString();
                const Rational p(10 * r), d(r, 10), c(a * r, 10);

                ASSERT_EQ(texts.size(), 19u);
                EXPECT_EQ(texts[2], v + " × " + *p.decimalText() + "%");
                EXPECT_EQ(texts[3], *c.decimalText());
                EXPECT_EQ(texts[4], "把百分數" + *p.decimalText() + "%化為小數" + *d.decimalText());
                EXPECT_EQ(texts[6], texts[3]);
                EXPECT_EQ(texts[7], *d.decimalText() + v);
                EXPECT_EQ(texts[9], texts[3]);
                EXPECT_EQ(texts[10], texts[7]);
                EXPECT_EQ(texts[11], *d.decimalText());
                EXPECT_EQ(texts[12], *d.decimalText());

                // The answer row's value solves v × p% = c, computed here.
                const Rational solution = c / (p / Rational(100));
                EXPECT_EQ(texts[16], "=");
                EXPECT_EQ(texts[17], *solution.decimalText());
                EXPECT_EQ(texts[18], v);
                EXPECT_EQ(texts[15], texts[17]);  // the quotient by the right numerator
                EXPECT_EQ(texts[13], texts[3] + "是" + *d.decimalText() + "的" + texts[17] + "倍");

                for (const DrawOp& op : ops) {
                    if (op.kind == DrawOp::Kind::Text) {
                        EXPECT_LE(op.a + op.w, kImageWidth) << op.text.toStdString();
                    }
                }
            }
        }
    }
}
