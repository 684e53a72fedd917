// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FreshDraw.h"
#include "FixedMetrics.h"
#include "OpText.h"
#include "Rational.h"
#include "questions/FractionCoefficient.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace worksheet;
using questions::QuestionResult;
using testsupport::FixedMetrics;
using testsupport::Rational;
using testsupport::coprimePairs;

namespace {

// One question's numbers: the letter's position, the coefficient rSON / rMOM, the multiple t
// (right side of b/c v = d is t rSON) and, for Q07 and Q08, the constant n.
struct Draw {
    int letter;
    int rSON;
    int rMOM;
    int t;
    int N = 0;
};

// What a routine asks its random source for, in order, to draw `d`; tFirst is the smallest
// multiple of the type (2 for Q06 and Q07, 10 for Q08).
std::vector<int> scriptOf(const Draw& d, int tFirst, bool withConstant)
{
    std::vector<int> s = {d.letter - 1, d.rMOM - 3, d.rSON - 2, d.t - tFirst};
    if (withConstant)
        s.push_back(d.N);
    return s;
}

struct Drawn {
    std::vector<DrawOp> ops;
    QuestionResult result;
    int reveal = 0;
};

Drawn drawWith(int type, TextMetrics& metrics, RandomSource& random)
{
    RecordingCanvas canvas(metrics);
    Drawn out;
    out.result = testsupport::drawFresh(type, canvas, random);
    out.ops = canvas.ops();
    out.reveal = canvas.visibleHeight();
    return out;
}

Drawn drawScripted(int type, TextMetrics& metrics, std::vector<int> script)
{
    ScriptedRandom random(std::move(script));
    Drawn out = drawWith(type, metrics, random);
    EXPECT_TRUE(random.exhausted());
    return out;
}

Drawn drawQ06(TextMetrics& metrics, const Draw& d)
{
    return drawScripted(6, metrics, scriptOf(d, 2, false));
}
Drawn drawQ07(TextMetrics& metrics, const Draw& d)
{
    return drawScripted(7, metrics, scriptOf(d, 2, true));
}
Drawn drawQ08(TextMetrics& metrics, const Draw& d)
{
    return drawScripted(8, metrics, scriptOf(d, 10, true));
}

// Hands out its values whatever range is asked for. Q06 never draws a multiple above 7 by
// itself; with this source it draws Q08's numbers, so that Q08's rows can be held against it.
class UncheckedRandom final : public RandomSource {
public:
    explicit UncheckedRandom(std::vector<int> values) : values_(std::move(values)) {}
    int random(int) override { return values_.at(next_++); }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

Drawn drawQ06Reference(TextMetrics& metrics, const Draw& d)
{
    UncheckedRandom random(scriptOf(d, 2, false));
    return drawWith(6, metrics, random);
}

// How many ops each row paints. Every type starts with the wipe and the heading; Q07 and Q08
// have their question row and the constant row before the rows they share with Q06.
constexpr std::size_t kOpening = 2;
constexpr std::size_t kQuestionRowOps = 6;
constexpr std::size_t kReciprocalRowOps = 31;
constexpr std::size_t kAnswerRowOps = 3;
constexpr std::size_t kConstantRowOps = 13;
constexpr std::size_t kSolutionOps = kQuestionRowOps + kReciprocalRowOps + kAnswerRowOps;
constexpr std::size_t kQ06Ops = kOpening + kSolutionOps;
constexpr std::size_t kQ07Ops = kOpening + kQuestionRowOps + kConstantRowOps + kSolutionOps;

// ops[from, from + count) as text, moved down by `rows` rows.
std::vector<std::string> rowsShifted(const std::vector<DrawOp>& ops, std::size_t from, std::size_t count,
                                     int rows)
{
    std::vector<std::string> out;
    for (std::size_t i = from; i < from + count && i < ops.size(); ++i) {
        DrawOp op = ops[i];
        op.b += rows * fSize;
        if (op.kind == DrawOp::Kind::Line)
            op.d += rows * fSize;
        out.push_back(testsupport::opText(op));
    }
    return out;
}

// Q07 and Q08 from row 10 on against Q06 from row 3 on: the question row moves down 7 rows,
// the reciprocal and answer rows 6.
void expectSolutionAsQ06(const std::vector<DrawOp>& constantOps, const std::vector<DrawOp>& q06Ops)
{
    ASSERT_EQ(constantOps.size(), kQ07Ops);
    ASSERT_EQ(q06Ops.size(), kQ06Ops);
    const std::size_t start = kOpening + kQuestionRowOps + kConstantRowOps;
    EXPECT_EQ(rowsShifted(constantOps, start, kQuestionRowOps, 0),
              rowsShifted(q06Ops, kOpening, kQuestionRowOps, 7));
    EXPECT_EQ(rowsShifted(constantOps, start + kQuestionRowOps, kReciprocalRowOps + kAnswerRowOps, 0),
              rowsShifted(q06Ops, kOpening + kQuestionRowOps, kReciprocalRowOps + kAnswerRowOps, 6));
}

// With the real fonts, every text stays on the worksheet: nothing past its right edge, and
// nothing cut off at the left.
void expectInsideWorksheet(const std::vector<DrawOp>& ops)
{
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Text)
            continue;
        EXPECT_LE(op.a + op.w, kImageWidth) << op.text.toStdString() << " at " << op.a << "," << op.b;
        EXPECT_GE(op.a, 0) << op.text.toStdString();
    }
}

// No number on the worksheet has a fractional part or an exponent: no text has a decimal point.
void expectOnlyWholeNumbers(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
}

std::string whole(const Rational& r)
{
    EXPECT_EQ(r.den, 1) << r;
    return *r.decimalText();
}

Rational number(const std::string& text)
{
    const auto r = Rational::parseDecimal(text);
    EXPECT_TRUE(r.has_value()) << text;
    return r.value_or(Rational(0));
}

// Checks the solution from the question row b/c v = d on, starting at texts[i]: the texts of
// Q06 from index 1, of Q07 and Q08 from index 16. `d` is the right side the test expects.
void expectCoefficientSolution(const std::vector<std::string>& texts, std::size_t i, const std::string& v,
                               int b, int c, const Rational& d)
{
    const std::string sb = std::to_string(b), sc = std::to_string(c);
    // b/c v = d, as printed.
    EXPECT_EQ(texts[i + 1], v);
    EXPECT_EQ(texts[i + 2], sb);
    EXPECT_EQ(texts[i + 3], sc);
    EXPECT_EQ(texts[i + 4], whole(d));

    // The reciprocal row: d divided by b leaves t, which the note says is how many b make d.
    const Rational coefficient = number(texts[i + 2]) / number(texts[i + 3]);
    const Rational printedD = number(texts[i + 4]);
    const std::string t = whole(printedD / Rational(b));
    const std::vector<std::string> reciprocal = {
        "=", whole(d), t, " × ", sc, sb, "1",                         // right side
        sc, "1", sb, "1", " × ", v, sc, "1", sb, "1",                 // left side
        sb + " ÷ " + sb + " = 1\u3000對消了", sc + " ÷ " + sc + " = 1\u3000也對消了",
        sb + " 的 ", t, "倍是 " + whole(d),
    };
    const std::vector<std::string> printed(texts.begin() + static_cast<long>(i) + 5,
                                           texts.begin() + static_cast<long>(i) + 5 + 22);
    EXPECT_EQ(printed, reciprocal);

    // The answer solves the question printed above it.
    EXPECT_EQ(texts[i + 27], "=");
    EXPECT_EQ(texts[i + 28], v);
    EXPECT_EQ(texts[i + 29], whole(printedD / coefficient));
}

// Colours as the recorded ops print them.
const std::string hRed = "#ff0000", hBlue = "#0000ff", hNavy = "#000080", hBlack = "#000000";

std::string T(int x, int y, const std::string& text, int size = 24, const std::string& color = hBlack)
{
    return "T " + std::to_string(x) + "," + std::to_string(y) + " " + text + " Times New Roman " +
           std::to_string(size) + " " + color;
}
std::string L(int x1, int y1, int x2, int y2, const std::string& color = hBlack)
{
    return "L " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
           std::to_string(y2) + " " + color + " 1";
}

}  // namespace

// 3/5 x = 12 with the fixed widths: a digit or letter is 16 px, a space 8 px at full size; 8 and
// 4 px at half size, a Chinese character 16 px.
TEST(Q06, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    const Drawn drawn = drawQ06(metrics, {22, 3, 5, 4});
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        // row 3: the question, the bar 4 px longer than its column
        T(312, 90, "="), T(284, 90, "x"), T(256, 76, "3"), T(256, 108, "5"), T(344, 90, "12"),
        L(256, 108, 276, 108),
        // row 7, right side: 12 struck in black, 4 left of d, × 5/3 with the 3 struck
        T(312, 186, "="), T(344, 186, "12"), L(344, 188, 376, 218), T(340, 173, "4", 12, hBlue),
        T(376, 186, " × "), T(408, 172, "5"), T(408, 204, "3"), L(408, 204, 424, 204),
        L(408, 206, 424, 235), T(428, 226, "1", 12, hBlue),
        // row 7, left side: the multiplier 5/3
        T(284, 172, "5"), L(284, 173, 300, 197, hRed), T(304, 163, "1", 12, hRed),
        T(284, 204, "3"), L(284, 206, 300, 235, hBlue), T(304, 226, "1", 12, hBlue),
        L(284, 204, 300, 204, hBlue),
        // × x, then the coefficient 3/5
        T(252, 186, " × "), T(236, 186, "x"),
        T(214, 204, "5"), L(214, 206, 230, 235, hRed), T(210, 230, "1", 12, hRed),
        T(214, 172, "3"), L(214, 173, 230, 197, hBlue), T(202, 163, "1", 12, hBlue),
        L(214, 204, 230, 204, hBlue),
        // the notes: the left ones below the red 1 at 230, the right one at 235
        T(166, 245, "3 ÷ 3 = 1\u3000對消了", 12, hNavy), T(190, 262, "5 ÷ 5 = 1\u3000也對消了", 12, hNavy),
        T(464, 235, "3 的 ", 12, hRed), T(496, 235, "4", 12, hBlue), T(504, 235, "倍是 12", 12, hRed),
        // row 11: the answer
        T(312, 282, "="), T(284, 282, "x"), T(344, 282, "20"),
    };
    EXPECT_EQ(testsupport::opTexts(drawn.ops), expected);
    EXPECT_EQ(drawn.result.vvPosition, 22);
    EXPECT_EQ(drawn.result.N, 0);
    EXPECT_EQ(drawn.reveal, 144);
}

// 3/10 with t = 2: the one-digit numerator is centred over the two-digit denominator in every
// fraction, the reciprocal's included, and the strokes and bars span the whole column.
TEST(Q06, NumeralsAreCentredInTheirColumn)
{
    FixedMetrics metrics;
    const auto ops = testsupport::opTexts(drawQ06(metrics, {1, 3, 10, 2}).ops);
    ASSERT_EQ(ops.size(), kQ06Ops);
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {4, T(248, 76, "3")},   {5, T(240, 108, "10")},  {7, L(240, 108, 276, 108)},
        {13, T(392, 172, "10")}, {14, T(400, 204, "3")}, {15, L(392, 204, 424, 204)},
        {18, T(268, 172, "10")}, {21, T(276, 204, "3")}, {24, L(268, 204, 300, 204, hBlue)},
        {27, T(182, 204, "10")}, {28, L(182, 206, 214, 235, hRed)}, {30, T(190, 172, "3")},
    };
    for (const auto& [index, op] : expected)
        EXPECT_EQ(ops[index], op) << "op " << index;
}

// A pair with a common factor is drawn again whole, denominator first. Redrawing only the
// numerator would ask for Random(rMOM - 2) next and find a denominator's value out of range.
TEST(Q06, RedrawsTheWholePairUntilCoprime)
{
    FixedMetrics metrics;
    const struct {
        std::vector<int> pairDraws;  // Random(10), Random(rMOM - 2), ... until coprime
        std::string numerator, denominator;
    } cases[] = {
        {{1, 0, 0, 0}, "2", "3"},              // 2/4, then 2/3 (Random(1))
        {{1, 0, 7, 2, 2, 1}, "3", "5"},        // 2/4, 4/10, then 3/5
        {{9, 8, 9, 9}, "11", "12"},            // 10/12, then 11/12
    };
    for (const auto& c : cases) {
        std::vector<int> script = {0};
        script.insert(script.end(), c.pairDraws.begin(), c.pairDraws.end());
        script.push_back(0);  // t = 2
        const auto texts = testsupport::textsOf(drawScripted(6, metrics, script).ops);
        EXPECT_EQ(texts[3], c.numerator);
        EXPECT_EQ(texts[4], c.denominator);
    }
}

// Every coprime pair, every multiple and every letter: the numbers are whole, the answer solves
// the printed question, and every text fits on the worksheet with the real fonts.
TEST(Q06, EveryDrawIsWholeAndSolved)
{
    FontMetrics metrics;
    for (const auto& [b, c] : coprimePairs()) {
        for (int t = 2; t <= 7; ++t) {
            for (int letter = 1; letter <= kLetterCount; ++letter) {
                SCOPED_TRACE(std::to_string(b) + "/" + std::to_string(c) + " t=" + std::to_string(t) +
                             " letter=" + std::to_string(letter));
                const Drawn drawn = drawQ06(metrics, {letter, b, c, t});
                ASSERT_EQ(drawn.ops.size(), kQ06Ops);
                const auto texts = testsupport::textsOf(drawn.ops);
                ASSERT_EQ(texts.size(), 31u);
                expectOnlyWholeNumbers(texts);
                expectCoefficientSolution(texts, 1, vCode(letter).toStdString(), b, c, Rational(t * b));
                expectInsideWorksheet(drawn.ops);
                EXPECT_EQ(drawn.reveal, 144);
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }
}

// 3/5 x + 7 = 19 with the fixed widths. Rows 3 and 6 are given in full; from row 10 on the
// solution is the worked example of Q06 moved down.
TEST(Q07, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    const Drawn drawn = drawQ07(metrics, {22, 3, 5, 4, 7});
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        // row 3
        T(312, 90, "="), T(236, 90, "x + 7"), T(208, 76, "3"), T(208, 108, "5"), T(344, 90, "19"),
        L(208, 108, 228, 108),
        // row 6: both 7s struck in red, the note under them
        T(312, 162, "="), T(284, 162, "7"), L(284, 164, 300, 192, hRed), T(252, 162, " - "),
        T(236, 162, "7"), L(236, 164, 252, 192, hRed), T(236, 202, "+7 -7 = 0\u3000對消了", 12, hNavy),
        T(204, 162, " + "), T(188, 162, "x"), T(166, 148, "3"), T(166, 180, "5"), T(344, 162, "19 - 7"),
        L(166, 180, 182, 180),
    };
    const auto ops = testsupport::opTexts(drawn.ops);
    ASSERT_EQ(ops.size(), kQ07Ops);
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 21), expected);
    EXPECT_EQ(ops[21], T(312, 258, "="));
    EXPECT_EQ(ops[25], T(344, 258, "12"));
    EXPECT_EQ(ops[kQ07Ops - 1], T(344, 426, "20"));
    expectSolutionAsQ06(drawn.ops, drawQ06(metrics, {22, 3, 5, 4}).ops);
    EXPECT_EQ(drawn.result.vvPosition, 22);
    EXPECT_EQ(drawn.result.N, 7);
    EXPECT_EQ(drawn.reveal, 144);
}

// 3/5 x - 7 = 29, t = 12: the signs swap, and the two-digit t sits over the struck 36.
TEST(Q08, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    const Drawn drawn = drawQ08(metrics, {22, 3, 5, 12, 7});
    const auto ops = testsupport::opTexts(drawn.ops);
    ASSERT_EQ(ops.size(), kQ07Ops);
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {3, T(236, 90, "x - 7")},
        {6, T(344, 90, "29")},
        {11, T(252, 162, " + ")},
        {14, T(236, 202, "-7 +7 = 0\u3000對消了", 12, hNavy)},
        {15, T(204, 162, " - ")},
        {19, T(344, 162, "29 + 7")},
        {25, T(344, 258, "36")},
        {28, T(344, 330, "36")},
        {29, L(344, 332, 376, 362)},
        {30, T(340, 317, "12", 12, hBlue)},
        {55, T(464, 379, "3 的 ", 12, hRed)},
        {56, T(496, 379, "12", 12, hBlue)},
        {57, T(512, 379, "倍是 36", 12, hRed)},
        {58, T(312, 426, "=")},
        {60, T(344, 426, "60")},
    };
    for (const auto& [index, op] : expected)
        EXPECT_EQ(ops[index], op) << "op " << index;
    EXPECT_EQ(drawn.result.N, 7);
    EXPECT_EQ(drawn.reveal, 144);
}

// 9/11 p - 20 = 97, t = 13: the three-digit 117 and the two-digit column push the reciprocal's
// small blue 1 to 460..468, past where the note under the right side would start (464); the note
// then starts fSize / 4 after that 1's cell, and its pieces follow on.
TEST(Q08, MultipleNoteClearsTheReciprocalsOne)
{
    FixedMetrics metrics;
    const auto ops = testsupport::opTexts(drawQ08(metrics, {14, 9, 11, 13, 20}).ops);
    ASSERT_EQ(ops.size(), kQ07Ops);
    EXPECT_EQ(ops[28], T(344, 330, "117"));
    EXPECT_EQ(ops[31], T(392, 330, " × "));
    EXPECT_EQ(ops[36], T(460, 370, "1", 12, hBlue));
    EXPECT_EQ(ops[55], T(474, 379, "9 的 ", 12, hRed));
    EXPECT_EQ(ops[56], T(506, 379, "13", 12, hBlue));
    EXPECT_EQ(ops[57], T(522, 379, "倍是 117", 12, hRed));
}

// The twins' draws: the pair is drawn again whole while it has a common factor, and a constant
// of 0 is drawn again until it is at least 1.
TEST(FractionCoefficient, TwinsRedrawPairAndZeroConstant)
{
    FixedMetrics metrics;
    const struct {
        int type;
        std::vector<int> script;  // letter, pairs, t, constants
        std::string question, right;
        int N;
    } cases[] = {
        // 6/9 and 4/6 thrown away, 2/3 with t = 2 (d = 4); Random(4) gives 0, 0, then 3.
        {7, {0, 6, 4, 3, 2, 0, 0, 0, 0, 0, 3}, "a + 3", "7", 3},
        // 2/12 thrown away, 5/7 with t = 10 (d = 50); 0, then 49, the largest constant.
        {8, {0, 9, 0, 4, 3, 0, 0, 49}, "a - 49", "1", 49},
        // The smallest Q07: 2/3 v + 1 = 5.
        {7, {0, 0, 0, 0, 1}, "a + 1", "5", 1},
    };
    for (const auto& c : cases) {
        const Drawn drawn = drawScripted(c.type, metrics, c.script);
        const auto texts = testsupport::textsOf(drawn.ops);
        EXPECT_EQ(texts[2], c.question);
        EXPECT_EQ(texts[5], c.right);
        EXPECT_EQ(drawn.result.N, c.N);
    }
}

namespace {

// One twin's whole draw space: every coprime pair, every multiple of its range and every
// constant from 1 to d - 1, the letters taking turns.
void sweepTwin(int sign, int tFirst, int tLast, int type)
{
    FontMetrics metrics;
    const std::string op2 = sign > 0 ? " + " : " - ";
    const std::string op1 = sign > 0 ? " - " : " + ";
    const auto pairs = coprimePairs();
    int turn = 0;
    for (const auto& [b, c] : pairs) {
        for (int t = tFirst; t <= tLast; ++t) {
            const int letter = turn++ % kLetterCount + 1;
            const std::string v = vCode(letter).toStdString();
            const auto reference = drawQ06Reference(metrics, {letter, b, c, t}).ops;
            const int d = t * b;
            for (int n = 1; n < d; ++n) {
                SCOPED_TRACE(std::to_string(b) + "/" + std::to_string(c) + " t=" + std::to_string(t) +
                             " n=" + std::to_string(n) + " letter=" + v);
                const Draw draw{letter, b, c, t, n};
                const Drawn drawn = drawScripted(type, metrics, scriptOf(draw, tFirst, true));
                ASSERT_EQ(drawn.ops.size(), kQ07Ops);
                const auto texts = testsupport::textsOf(drawn.ops);
                ASSERT_EQ(texts.size(), 46u);
                expectOnlyWholeNumbers(texts);
                EXPECT_EQ(drawn.result.N, n);

                // The question b/c v ± n = rhs, as printed.
                const std::string sn = std::to_string(n);
                const Rational rhs = Rational(d) + Rational(sign * n);
                EXPECT_EQ(texts[2], v + op2 + sn);
                EXPECT_EQ(texts[3], std::to_string(b));
                EXPECT_EQ(texts[4], std::to_string(c));
                EXPECT_EQ(texts[5], whole(rhs));
                EXPECT_GT(rhs.num, 0);

                // Row 6: the constant taken away on both sides.
                const std::vector<std::string> row6 = {
                    "=", sn, op1, sn, op2.substr(1, 1) + sn + " " + op1.substr(1, 1) + sn + " = 0\u3000對消了",
                    op2, v, std::to_string(b), std::to_string(c), texts[5] + op1 + sn,
                };
                EXPECT_EQ(std::vector<std::string>(texts.begin() + 6, texts.begin() + 16), row6);

                // From row 10 on: b/c v = rhs ∓ n, solved; the answer solves the printed question.
                const Rational printedN = number(texts[2].substr(v.size() + 3));
                const Rational d10 = number(texts[5]) - Rational(sign) * printedN;
                expectCoefficientSolution(texts, 16, v, b, c, d10);
                const Rational coefficient = number(texts[3]) / number(texts[4]);
                EXPECT_EQ(texts[45], whole((number(texts[5]) - Rational(sign) * printedN) / coefficient));

                expectSolutionAsQ06(drawn.ops, reference);
                expectInsideWorksheet(drawn.ops);
                EXPECT_EQ(drawn.reveal, 144);
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }
}

}  // namespace

TEST(Q07, EveryDrawIsWholeSolvedAndEndsAsQ06)
{
    sweepTwin(+1, 2, 7, 7);
}

TEST(Q08, EveryDrawIsWholeSolvedAndEndsAsQ06)
{
    sweepTwin(-1, 10, 19, 8);
}
