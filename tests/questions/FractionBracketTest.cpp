// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FreshDraw.h"
#include "FixedMetrics.h"
#include "OpText.h"
#include "Rational.h"
#include "questions/FractionBracket.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

using namespace worksheet;
using testsupport::FixedMetrics;
using testsupport::Rational;

namespace {

struct Draw {
    int vvPosition, m, b, c, k;
};

// Draws Q11 or Q12 with a coefficient b/m already in lowest terms (one attempt).
std::vector<DrawOp> drawBracket(int type, TextMetrics& metrics, const Draw& d,
                                int* reveal = nullptr)
{
    RecordingCanvas canvas(metrics);
    ScriptedRandom random({d.vvPosition - 1, d.m - 3, d.b - 2, d.c - 1, d.k - 2});
    const auto result = testsupport::drawFresh(type, canvas, random);
    EXPECT_EQ(result.vvPosition, d.vvPosition);
    EXPECT_TRUE(random.exhausted());
    if (reveal)
        *reveal = canvas.visibleHeight();
    return canvas.ops();
}

constexpr int kX = 22;  // the letter x
constexpr int kY = 23;  // the letter y

// Indexes into the texts of a drawing, in drawing order.
enum TextIndex {
    kQuestionBracket = 2, kQuestionB = 3, kQuestionM = 4, kQuestionT = 5,
    kRow7T = 7, kRow7Quotient = 8,
    kNoteCancelB = 23, kNoteCancelM = 24, kNoteOf = 25, kNoteK = 26, kNoteTimesIs = 27,
    kRow11Left = 29, kRow11Right = 30,
    kRow14Left = 32, kRow14Right = 33,
    kAnswerLetter = 35, kAnswer = 36,
    kTextCount = 37
};

}  // namespace

// 2/3 (x + 4) = 8 with the fixed widths: digits, letters, brackets, "=", "+", "-" and "×" 16 px,
// spaces 8 px at full size; digits and "÷" 8 px, spaces 4 px, Chinese 16 px at half size.
TEST(Q11, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(drawBracket(11, metrics, {kX, 3, 2, 4, 4}, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        // row 3: the question; the bracket ends at 300, the fraction 12 px before it
        "T 312,90 = Times New Roman 24 #000000",
        "T 188,90 ( x + 4 ) Times New Roman 24 #000000",
        "T 160,76 2 Times New Roman 24 #000000",
        "T 160,108 3 Times New Roman 24 #000000",
        "T 344,90 8 Times New Roman 24 #000000",
        "L 160,108 180,108 #000000 1",
        // row 7, right: 8 struck in black with its quotient 4, then × 3/2
        "T 312,186 = Times New Roman 24 #000000",
        "T 344,186 8 Times New Roman 24 #000000",
        "L 344,188 360,218 #000000 1",
        "T 340,173 4 Times New Roman 12 #0000ff",
        "T 360,186  ×  Times New Roman 24 #000000",
        "T 392,172 3 Times New Roman 24 #000000",
        "T 392,204 2 Times New Roman 24 #000000",
        "L 392,204 408,204 #000000 1",
        "L 392,206 408,235 #000000 1",
        "T 412,226 1 Times New Roman 12 #0000ff",
        // row 7, left: the multiplier 3/2 after the free space of the letter
        "T 268,172 3 Times New Roman 24 #000000",
        "L 268,173 284,197 #ff0000 1",
        "T 288,163 1 Times New Roman 12 #ff0000",
        "T 268,204 2 Times New Roman 24 #000000",
        "L 268,206 284,235 #0000ff 1",
        "T 288,226 1 Times New Roman 12 #0000ff",
        "L 268,204 284,204 #0000ff 1",
        "T 236,186  ×  Times New Roman 24 #000000",
        "T 124,186 ( x + 4 ) Times New Roman 24 #000000",
        // the coefficient 2/3, its small 1s on its left
        "T 102,204 3 Times New Roman 24 #000000",
        "L 102,206 118,235 #ff0000 1",
        "T 98,230 1 Times New Roman 12 #ff0000",
        "T 102,172 2 Times New Roman 24 #000000",
        "L 102,173 118,197 #0000ff 1",
        "T 90,163 1 Times New Roman 12 #0000ff",
        "L 102,204 118,204 #0000ff 1",
        "T 54,245 2 ÷ 2 = 1　對消了 Times New Roman 12 #000080",
        "T 78,262 3 ÷ 3 = 1　也對消了 Times New Roman 12 #000080",
        "T 464,235 2 的  Times New Roman 12 #ff0000",
        "T 496,235 4 Times New Roman 12 #0000ff",
        "T 504,235 倍是 8 Times New Roman 12 #ff0000",
        // row 11
        "T 312,282 = Times New Roman 24 #000000",
        "T 236,282 x + 4 Times New Roman 24 #000000",
        "T 344,282 12 Times New Roman 24 #000000",
        // row 14: both 4s of the left side struck in blue
        "T 312,354 = Times New Roman 24 #000000",
        "T 188,354 x + 4 - 4 Times New Roman 24 #000000",
        "T 344,354 12 - 4 Times New Roman 24 #000000",
        "L 284,360 300,384 #0000ff 1",
        "L 236,360 252,384 #0000ff 1",
        // row 17
        "T 312,426 = Times New Roman 24 #000000",
        "T 284,426 x Times New Roman 24 #000000",
        "T 344,426 8 Times New Roman 24 #000000",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 150);
}

// 3/5 (y - 7) = 6: the same places as Q11's example (single digits throughout), with the other
// signs and a two-digit a.
TEST(Q12, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(drawBracket(12, metrics, {kY, 5, 3, 7, 2}, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        "T 312,90 = Times New Roman 24 #000000",
        "T 188,90 ( y - 7 ) Times New Roman 24 #000000",
        "T 160,76 3 Times New Roman 24 #000000",
        "T 160,108 5 Times New Roman 24 #000000",
        "T 344,90 6 Times New Roman 24 #000000",
        "L 160,108 180,108 #000000 1",
        "T 312,186 = Times New Roman 24 #000000",
        "T 344,186 6 Times New Roman 24 #000000",
        "L 344,188 360,218 #000000 1",
        "T 340,173 2 Times New Roman 12 #0000ff",
        "T 360,186  ×  Times New Roman 24 #000000",
        "T 392,172 5 Times New Roman 24 #000000",
        "T 392,204 3 Times New Roman 24 #000000",
        "L 392,204 408,204 #000000 1",
        "L 392,206 408,235 #000000 1",
        "T 412,226 1 Times New Roman 12 #0000ff",
        "T 268,172 5 Times New Roman 24 #000000",
        "L 268,173 284,197 #ff0000 1",
        "T 288,163 1 Times New Roman 12 #ff0000",
        "T 268,204 3 Times New Roman 24 #000000",
        "L 268,206 284,235 #0000ff 1",
        "T 288,226 1 Times New Roman 12 #0000ff",
        "L 268,204 284,204 #0000ff 1",
        "T 236,186  ×  Times New Roman 24 #000000",
        "T 124,186 ( y - 7 ) Times New Roman 24 #000000",
        "T 102,204 5 Times New Roman 24 #000000",
        "L 102,206 118,235 #ff0000 1",
        "T 98,230 1 Times New Roman 12 #ff0000",
        "T 102,172 3 Times New Roman 24 #000000",
        "L 102,173 118,197 #0000ff 1",
        "T 90,163 1 Times New Roman 12 #0000ff",
        "L 102,204 118,204 #0000ff 1",
        "T 54,245 3 ÷ 3 = 1　對消了 Times New Roman 12 #000080",
        "T 78,262 5 ÷ 5 = 1　也對消了 Times New Roman 12 #000080",
        "T 464,235 3 的  Times New Roman 12 #ff0000",
        "T 496,235 2 Times New Roman 12 #0000ff",
        "T 504,235 倍是 6 Times New Roman 12 #ff0000",
        "T 312,282 = Times New Roman 24 #000000",
        "T 236,282 y - 7 Times New Roman 24 #000000",
        "T 344,282 10 Times New Roman 24 #000000",
        "T 312,354 = Times New Roman 24 #000000",
        "T 188,354 y - 7 + 7 Times New Roman 24 #000000",
        "T 344,354 10 + 7 Times New Roman 24 #000000",
        "L 284,360 300,384 #0000ff 1",
        "L 236,360 252,384 #0000ff 1",
        "T 312,426 = Times New Roman 24 #000000",
        "T 284,426 y Times New Roman 24 #000000",
        "T 344,426 17 Times New Roman 24 #000000",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 150);
}

// A coefficient with a common divisor is drawn again, and c with it: b = 2, m = 4, c = 10 is
// thrown away, then 2/3 with c = 4 is kept.
TEST(FractionBracket, CommonDivisorRedrawsTheWholeTriple)
{
    FixedMetrics metrics;
    for (const int type : {11, 12}) {
        RecordingCanvas canvas(metrics);
        ScriptedRandom random({0, 4 - 3, 2 - 2, 10 - 1, 3 - 3, 0, 4 - 1, 4 - 2});
        testsupport::drawFresh(type, canvas, random);
        EXPECT_TRUE(random.exhausted());
        const auto texts = testsupport::textsOf(canvas.ops());
        EXPECT_EQ(texts[kQuestionB], "2");
        EXPECT_EQ(texts[kQuestionM], "3");
        EXPECT_EQ(texts[kQuestionT], "8");
        EXPECT_NE(texts[kQuestionBracket].find(" 4 )"), std::string::npos) << texts[kQuestionBracket];
    }
}

// A denominator wider than its numerator (11 over 2): every fraction's column is as wide as the
// 11, its one-digit number centred in it, and every stroke and bar spans the column.
TEST(FractionBracket, WideDenominatorCentresTheNumerator)
{
    FixedMetrics metrics;
    const auto ops = testsupport::opTexts(drawBracket(12, metrics, {kX, 11, 2, 3, 5}));
    // Row 3: the bracket "( x - 3 )" (112 px) ends at 300; the column of 32 px ends 12 px
    // before it, at 176; the bar runs 4 px further.
    EXPECT_EQ(ops[4], "T 152,76 2 Times New Roman 24 #000000");
    EXPECT_EQ(ops[5], "T 144,108 11 Times New Roman 24 #000000");
    EXPECT_EQ(ops[7], "L 144,108 180,108 #000000 1");
    // Row 7, right: t = 10 (32 px) from 344, × to 408, the fraction 11 over 2 from 408.
    EXPECT_EQ(ops[13], "T 408,172 11 Times New Roman 24 #000000");
    EXPECT_EQ(ops[14], "T 416,204 2 Times New Roman 24 #000000");
    EXPECT_EQ(ops[15], "L 408,204 440,204 #000000 1");
    EXPECT_EQ(ops[16], "L 408,206 440,235 #000000 1");
    EXPECT_EQ(ops[17], "T 444,226 1 Times New Roman 12 #0000ff");
    // Row 7, left: the multiplier from 312 - 32 - 12 - 16 = 252.
    EXPECT_EQ(ops[18], "T 252,172 11 Times New Roman 24 #000000");
    EXPECT_EQ(ops[19], "L 252,173 284,197 #ff0000 1");
    EXPECT_EQ(ops[21], "T 260,204 2 Times New Roman 24 #000000");
    EXPECT_EQ(ops[22], "L 252,206 284,235 #0000ff 1");
    // ... × at 220, the bracket at 108, the coefficient from 108 - 32 - 6 = 70.
    EXPECT_EQ(ops[27], "T 70,204 11 Times New Roman 24 #000000");
    EXPECT_EQ(ops[28], "L 70,206 102,235 #ff0000 1");
    EXPECT_EQ(ops[30], "T 78,172 2 Times New Roman 24 #000000");
    EXPECT_EQ(ops[31], "L 70,173 102,197 #0000ff 1");
    EXPECT_EQ(ops[33], "L 70,204 102,204 #0000ff 1");
    // The right-hand note: each piece where the one before ends, k and t of two digits.
    EXPECT_EQ(ops[36], "T 464,235 2 的  Times New Roman 12 #ff0000");
    EXPECT_EQ(ops[37], "T 496,235 5 Times New Roman 12 #0000ff");
    EXPECT_EQ(ops[38], "T 504,235 倍是 10 Times New Roman 12 #ff0000");
}

// 7/12 (m + 10) = 28 and the same with w, with the real fonts: the long bracket pushes the
// coefficient so far left that "7 ÷ 7 = 1　對消了", 2 fSize left of it, would begin left of the
// worksheet and lose its 7; it begins at the worksheet's edge instead. The note after it stays
// fSize left of the coefficient.
TEST(Q11, FirstCancelNoteStartsOnTheWorksheet)
{
    FontMetrics metrics;
    for (const int letter : {12, 21}) {  // m, w
        const auto ops = drawBracket(11, metrics, {letter, 12, 7, 10, 4});
        const DrawOp& coefficientBar = ops[33];
        ASSERT_EQ(coefficientBar.kind, DrawOp::Kind::Line);
        ASSERT_EQ(coefficientBar.b, 204);
        const int coefficientX = coefficientBar.a;
        EXPECT_LT(coefficientX - 2 * fSize, 0);
        EXPECT_EQ(ops[34].text, QStringLiteral("7 ÷ 7 = 1　對消了"));
        EXPECT_EQ(ops[34].a, 0);
        EXPECT_EQ(ops[34].b, 245);
        EXPECT_EQ(ops[35].a, coefficientX - fSize);
        EXPECT_EQ(ops[35].b, 262);
    }
}

// Q11's smallest bracket value with the largest constant: a negative answer, and a zero one.
TEST(Q11, AnswerCanBeNegativeOrZero)
{
    FixedMetrics metrics;
    const struct {
        int c;
        const char* row14Right;
        const char* answer;
    } cases[] = {
        {10, "6 - 10", "-4"},
        {6, "6 - 6", "0"},
        {1, "6 - 1", "5"},
    };
    for (const auto& c : cases) {
        const auto texts = testsupport::textsOf(drawBracket(11, metrics, {1, 3, 2, c.c, 2}));
        EXPECT_EQ(texts[kRow14Right], c.row14Right);
        EXPECT_EQ(texts[kAnswer], c.answer);
    }
}

namespace {

bool isWholeNumberText(const std::string& text, long long* value)
{
    const auto r = Rational::parseDecimal(text);
    if (!r || r->den != 1 || r->decimalText() != text)
        return false;
    *value = r->num;
    return true;
}

// The bracket "( v ± c )" taken apart; false when it is not of that form.
bool parseBracket(const std::string& text, const std::string& letter, const std::string& op, long long* c)
{
    const std::string head = "( " + letter + op;
    const std::string tail = " )";
    if (text.size() <= head.size() + tail.size() || text.compare(0, head.size(), head) != 0
        || text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return isWholeNumberText(text.substr(head.size(), text.size() - head.size() - tail.size()), c);
}

// Every draw of one type: each number on the worksheet whole and printed exactly, the answer
// row the solution of the question as read from row 3, every intermediate row consistent with
// it, and every text inside the worksheet with the real fonts.
void sweepEveryDraw(int type, const std::string& inside, const std::string& undo)
{
    FontMetrics metrics;
    int draws = 0;
    for (int m = 3; m <= 12; ++m) {
        for (int b = 2; b < m; ++b) {
            if (std::gcd(b, m) != 1)
                continue;
            for (int c = 1; c <= 10; ++c) {
                for (int k = 2; k <= 7; ++k) {
                    const int letter = draws % kLetterCount + 1;
                    ++draws;
                    SCOPED_TRACE("b/m=" + std::to_string(b) + "/" + std::to_string(m) + " c=" + std::to_string(c)
                                 + " k=" + std::to_string(k) + " letter=" + std::to_string(letter));
                    int reveal = 0;
                    const auto ops = drawBracket(type, metrics, {letter, m, b, c, k}, &reveal);
                    const auto texts = testsupport::textsOf(ops);
                    const std::string v = vCode(letter).toStdString();
                    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kTextCount));
                    EXPECT_EQ(reveal, 150);

                    // The question as written: (qb/qm)(v ± qc) = qt.
                    long long qb = 0, qm = 0, qc = 0, qt = 0;
                    ASSERT_TRUE(isWholeNumberText(texts[kQuestionB], &qb)) << texts[kQuestionB];
                    ASSERT_TRUE(isWholeNumberText(texts[kQuestionM], &qm)) << texts[kQuestionM];
                    ASSERT_TRUE(isWholeNumberText(texts[kQuestionT], &qt)) << texts[kQuestionT];
                    ASSERT_TRUE(parseBracket(texts[kQuestionBracket], v, inside, &qc)) << texts[kQuestionBracket];
                    EXPECT_EQ(qb, b);
                    EXPECT_EQ(qm, m);
                    EXPECT_EQ(qc, c);
                    EXPECT_EQ(std::gcd(qb, qm), 1);
                    EXPECT_LT(qb, qm);

                    // Solved here: v ± c = t · m / b, then v.
                    const Rational bracketValue = Rational(qt) * Rational(qm, qb);
                    ASSERT_EQ(bracketValue.den, 1);
                    const Rational solution = inside == " + " ? bracketValue - Rational(qc) : bracketValue + Rational(qc);
                    const std::string A = *bracketValue.decimalText();
                    const std::string C = std::to_string(qc);
                    const std::string B = texts[kQuestionB], M = texts[kQuestionM], T = texts[kQuestionT];
                    const std::string K = *(Rational(qt) / Rational(qb)).decimalText();

                    EXPECT_EQ(texts[kRow7T], T);
                    EXPECT_EQ(texts[kRow7Quotient], K);
                    EXPECT_EQ(texts[kNoteCancelB], B + " ÷ " + B + " = 1　對消了");
                    EXPECT_EQ(texts[kNoteCancelM], M + " ÷ " + M + " = 1　也對消了");
                    EXPECT_EQ(texts[kNoteOf], B + " 的 ");
                    EXPECT_EQ(texts[kNoteK], K);
                    EXPECT_EQ(texts[kNoteTimesIs], "倍是 " + T);
                    EXPECT_EQ(texts[kRow11Left], v + inside + C);
                    EXPECT_EQ(texts[kRow11Right], A);
                    EXPECT_EQ(texts[kRow14Left], v + inside + C + undo + C);
                    EXPECT_EQ(texts[kRow14Right], A + undo + C);
                    EXPECT_EQ(texts[kAnswerLetter], v);
                    EXPECT_EQ(texts[kAnswer], *solution.decimalText());

                    // Every text starts and ends on the worksheet.
                    for (const DrawOp& op : ops) {
                        if (op.kind != DrawOp::Kind::Text)
                            continue;
                        EXPECT_LE(op.a + op.w, kImageWidth) << op.text.toStdString();
                        EXPECT_GE(op.a, 0) << op.text.toStdString();
                    }
                }
            }
        }
    }
    EXPECT_EQ(draws, 34 * 10 * 6);
}

}  // namespace

TEST(Q11, EveryDrawIsWholeExactAndSolved)
{
    sweepEveryDraw(11, " + ", " - ");
}

TEST(Q12, EveryDrawIsWholeExactAndSolved)
{
    sweepEveryDraw(12, " - ", " + ");
}
