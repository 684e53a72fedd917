// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FreshDraw.h"
#include "FixedMetrics.h"
#include "OpText.h"
#include "Rational.h"
#include "questions/ConstantTerm.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <stdexcept>

using namespace worksheet;
using testsupport::FixedMetrics;
using testsupport::Rational;

namespace {

// One of the four question types, as these tests see it.
struct Type {
    const char* caption;
    int number;
    int aFirst;      // the smallest answer
    int sign;        // +1: the constant is added in the question, -1: subtracted
    bool percent;    // the question is written with a percentage (Q02, Q03)
    int firstTaken;  // index among the texts where the row taking the constant away begins
};

const Type kQ02{"Q02", 2, 2, +1, true, 8};
const Type kQ03{"Q03", 3, 12, -1, true, 8};
const Type kQ04{"Q04", 4, 2, +1, false, 4};
const Type kQ05{"Q05", 5, 12, -1, false, 4};

// Draws with a whole script of raw random values and checks that the routine used all of it.
std::vector<DrawOp> drawScripted(const Type& type, TextMetrics& metrics, std::vector<int> script,
                                 int* reveal = nullptr)
{
    RecordingCanvas canvas(metrics);
    const int letter = script.front() + 1;
    ScriptedRandom random(std::move(script));
    const auto result = testsupport::drawFresh(type.number, canvas, random);
    EXPECT_EQ(result.vvPosition, letter);
    EXPECT_EQ(result.N, 0);
    EXPECT_TRUE(random.exhausted());
    if (reveal)
        *reveal = canvas.visibleHeight();
    return canvas.ops();
}

// The raw random values of one attempt: answer a, coefficient r tenths, constant n tenths.
std::vector<int> attempt(const Type& type, int a, int r, int n)
{
    return {a - type.aFirst, r - 2, n - 2};
}

std::vector<DrawOp> draw(const Type& type, TextMetrics& metrics, int vvPosition, int a, int r, int n,
                         int* reveal = nullptr)
{
    std::vector<int> script = {vvPosition - 1};
    for (int v : attempt(type, a, r, n))
        script.push_back(v);
    return drawScripted(type, metrics, script, reveal);
}

// The shortest decimal of q; a value without one (never a right answer here) shows as itself.
std::string dec(Rational q)
{
    const auto text = q.decimalText();
    return text ? *text : std::to_string(q.num) + "/" + std::to_string(q.den);
}

std::string drawName(const Type& type, int a, int r, int n)
{
    std::ostringstream s;
    s << type.caption << " a=" << a << " r=" << r << " n=" << n;
    return s.str();
}

}  // namespace

// x × 30% + 0.5 = 2.6. Fixed widths at full size: digits, letters, "." "+" "-" "×" "=" "%"
// 16 px, spaces 8 px; at half size 8 and 4 px, Chinese characters 16 px.
TEST(Q02, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(draw(kQ02, metrics, 22, 7, 3, 5, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        // row 3: the question, and the percentage written as a decimal
        "T 360,72 = Times New Roman 24 #000000",
        "T 392,72 2.6 Times New Roman 24 #000000",
        "T 172,72 x × 30% + 0.5 Times New Roman 24 #000000",
        "T 216,108 把百分數30%化為小數0.3 Times New Roman 12 #0000ff",
        // row 6
        "T 360,144 = Times New Roman 24 #000000",
        "T 392,144 2.6 Times New Roman 24 #000000",
        "T 204,144 0.3x + 0.5 Times New Roman 24 #000000",
        // row 8: 0.5 taken away on both sides
        "T 360,192 = Times New Roman 24 #000000",
        "T 392,192 2.6 Times New Roman 24 #000000",
        "T 440,192  - 0.5 Times New Roman 24 #0000ff",
        "T 300,192 0.5 Times New Roman 24 #0000ff",
        "L 300,197 348,221 #ff0000 1",
        "T 268,192  -  Times New Roman 24 #0000ff",
        "T 220,192 0.5 Times New Roman 24 #000000",
        "L 220,197 268,221 #ff0000 1",
        "T 220,226 +0.5 -0.5 = 0　對消了 Times New Roman 12 #000080",
        "T 188,192  +  Times New Roman 24 #000080",
        "T 124,192 0.3x Times New Roman 24 #000000",
        // row 11
        "T 360,264 = Times New Roman 24 #000000",
        "T 392,264 2.1 Times New Roman 24 #000000",
        "T 284,264 0.3x Times New Roman 24 #000000",
        // row 13: both sides over 0.3; bars and denominators at 1.4 rows
        "T 360,330 = Times New Roman 24 #000000",
        "T 332,312 x Times New Roman 24 #000000",
        "T 278,312 0.3 Times New Roman 24 #000000",
        "L 278,317 326,341 #ff0000 1",
        "T 290,346 0.3 Times New Roman 24 #ff0000",
        "L 290,355 338,374 #ff0000 1",
        "L 272,346 348,346 #000000 1",
        "T 118,374 0.3 ÷ 0.3 = 1  也對消了 Times New Roman 12 #ff0000",
        "T 392,312 2.1 Times New Roman 24 #000000",
        "L 392,317 440,341 #ff0000 1",
        "T 444,307 7 Times New Roman 12 #0000ff",
        "T 392,346 0.3 Times New Roman 24 #ff0000",
        "L 392,355 440,374 #ff0000 1",
        "T 444,367 1 Times New Roman 12 #ff0000",
        "T 492,374 0.3 的  Times New Roman 12 #ff0000",
        "T 540,374 7 Times New Roman 12 #0000ff",
        "T 548,374  倍是 2.1 Times New Roman 12 #ff0000",
        "L 392,346 440,346 #000000 1",
        // row 17: the answer
        "T 360,408 = Times New Roman 24 #000000",
        "T 332,408 x Times New Roman 24 #000000",
        "T 392,408 7 Times New Roman 24 #0000ff",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 108);
}

// x × 30% - 0.7 = 3.2: the rows of Q02 with the operators turned round and a two-digit answer.
TEST(Q03, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(draw(kQ03, metrics, 22, 13, 3, 7, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        "T 360,72 = Times New Roman 24 #000000",
        "T 392,72 3.2 Times New Roman 24 #000000",
        "T 172,72 x × 30% - 0.7 Times New Roman 24 #000000",
        "T 216,108 把百分數30%化為小數0.3 Times New Roman 12 #0000ff",
        "T 360,144 = Times New Roman 24 #000000",
        "T 392,144 3.2 Times New Roman 24 #000000",
        "T 204,144 0.3x - 0.7 Times New Roman 24 #000000",
        // row 8: 0.7 added on both sides
        "T 360,192 = Times New Roman 24 #000000",
        "T 392,192 3.2 Times New Roman 24 #000000",
        "T 440,192  + 0.7 Times New Roman 24 #0000ff",
        "T 300,192 0.7 Times New Roman 24 #0000ff",
        "L 300,197 348,221 #ff0000 1",
        "T 268,192  +  Times New Roman 24 #0000ff",
        "T 220,192 0.7 Times New Roman 24 #000000",
        "L 220,197 268,221 #ff0000 1",
        "T 220,226 -0.7 + 0.7 = 0　對消了 Times New Roman 12 #000080",
        "T 188,192  -  Times New Roman 24 #000080",
        "T 124,192 0.3x Times New Roman 24 #000000",
        "T 360,264 = Times New Roman 24 #000000",
        "T 392,264 3.9 Times New Roman 24 #000000",
        "T 284,264 0.3x Times New Roman 24 #000000",
        "T 360,330 = Times New Roman 24 #000000",
        "T 332,312 x Times New Roman 24 #000000",
        "T 278,312 0.3 Times New Roman 24 #000000",
        "L 278,317 326,341 #ff0000 1",
        "T 290,346 0.3 Times New Roman 24 #ff0000",
        "L 290,355 338,374 #ff0000 1",
        "L 272,346 348,346 #000000 1",
        "T 118,374 0.3 ÷ 0.3 = 1  也對消了 Times New Roman 12 #ff0000",
        "T 392,312 3.9 Times New Roman 24 #000000",
        "L 392,317 440,341 #ff0000 1",
        "T 444,307 13 Times New Roman 12 #0000ff",
        "T 392,346 0.3 Times New Roman 24 #ff0000",
        "L 392,355 440,374 #ff0000 1",
        "T 444,367 1 Times New Roman 12 #ff0000",
        "T 492,374 0.3 的  Times New Roman 12 #ff0000",
        "T 540,374 13 Times New Roman 12 #0000ff",
        "T 556,374  倍是 3.9 Times New Roman 12 #ff0000",
        "L 392,346 440,346 #000000 1",
        "T 360,408 = Times New Roman 24 #000000",
        "T 332,408 x Times New Roman 24 #000000",
        "T 392,408 13 Times New Roman 24 #0000ff",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 108);
}

// 0.3x + 1.5 = 3.3: the question row puts its left side down first, and the rows below fall
// at 5, 8, 10 and 14.
TEST(Q04, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(draw(kQ04, metrics, 22, 6, 3, 15, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        "T 360,72 = Times New Roman 24 #000000",
        "T 204,72 0.3x + 1.5 Times New Roman 24 #000000",
        "T 392,72 3.3 Times New Roman 24 #000000",
        // row 5: 1.5 taken away on both sides
        "T 360,120 = Times New Roman 24 #000000",
        "T 392,120 3.3 Times New Roman 24 #000000",
        "T 440,120  - 1.5 Times New Roman 24 #0000ff",
        "T 300,120 1.5 Times New Roman 24 #0000ff",
        "L 300,125 348,149 #ff0000 1",
        "T 268,120  -  Times New Roman 24 #0000ff",
        "T 220,120 1.5 Times New Roman 24 #000000",
        "L 220,125 268,149 #ff0000 1",
        "T 220,154 +1.5 -1.5 = 0　對消了 Times New Roman 12 #000080",
        "T 188,120  +  Times New Roman 24 #000080",
        "T 124,120 0.3x Times New Roman 24 #000000",
        // row 8
        "T 360,192 = Times New Roman 24 #000000",
        "T 392,192 1.8 Times New Roman 24 #000000",
        "T 284,192 0.3x Times New Roman 24 #000000",
        // row 10: both sides over 0.3
        "T 360,258 = Times New Roman 24 #000000",
        "T 332,240 x Times New Roman 24 #000000",
        "T 278,240 0.3 Times New Roman 24 #000000",
        "L 278,245 326,269 #ff0000 1",
        "T 290,274 0.3 Times New Roman 24 #ff0000",
        "L 290,283 338,302 #ff0000 1",
        "L 272,274 348,274 #000000 1",
        "T 118,302 0.3 ÷ 0.3 = 1  也對消了 Times New Roman 12 #ff0000",
        "T 392,240 1.8 Times New Roman 24 #000000",
        "L 392,245 440,269 #ff0000 1",
        "T 444,235 6 Times New Roman 12 #0000ff",
        "T 392,274 0.3 Times New Roman 24 #ff0000",
        "L 392,283 440,302 #ff0000 1",
        "T 444,295 1 Times New Roman 12 #ff0000",
        "T 492,302 0.3 的  Times New Roman 12 #ff0000",
        "T 540,302 6 Times New Roman 12 #0000ff",
        "T 548,302  倍是 1.8 Times New Roman 12 #ff0000",
        "L 392,274 440,274 #000000 1",
        // row 14: the answer
        "T 360,336 = Times New Roman 24 #000000",
        "T 332,336 x Times New Roman 24 #000000",
        "T 392,336 6 Times New Roman 24 #0000ff",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 120);
}

// 0.4y - 0.7 = 5.3: a whole t = 6, narrower than 0.4, is centred over the denominator while
// its stroke and the bar keep the denominator's width.
TEST(Q05, WorkedExampleRowByRow)
{
    FixedMetrics metrics;
    int reveal = 0;
    const auto ops = testsupport::opTexts(draw(kQ05, metrics, 23, 15, 4, 7, &reveal));
    const std::vector<std::string> expected = {
        "F 0,0 775,725 #ffffff",
        "T 48,24 解下列方程 標楷體 24 #000000",
        "T 360,72 = Times New Roman 24 #000000",
        "T 204,72 0.4y - 0.7 Times New Roman 24 #000000",
        "T 392,72 5.3 Times New Roman 24 #000000",
        "T 360,120 = Times New Roman 24 #000000",
        "T 392,120 5.3 Times New Roman 24 #000000",
        "T 440,120  + 0.7 Times New Roman 24 #0000ff",
        "T 300,120 0.7 Times New Roman 24 #0000ff",
        "L 300,125 348,149 #ff0000 1",
        "T 268,120  +  Times New Roman 24 #0000ff",
        "T 220,120 0.7 Times New Roman 24 #000000",
        "L 220,125 268,149 #ff0000 1",
        "T 220,154 -0.7 + 0.7 = 0　對消了 Times New Roman 12 #000080",
        "T 188,120  -  Times New Roman 24 #000080",
        "T 124,120 0.4y Times New Roman 24 #000000",
        "T 360,192 = Times New Roman 24 #000000",
        "T 392,192 6 Times New Roman 24 #000000",
        "T 284,192 0.4y Times New Roman 24 #000000",
        "T 360,258 = Times New Roman 24 #000000",
        "T 332,240 y Times New Roman 24 #000000",
        "T 278,240 0.4 Times New Roman 24 #000000",
        "L 278,245 326,269 #ff0000 1",
        "T 290,274 0.4 Times New Roman 24 #ff0000",
        "L 290,283 338,302 #ff0000 1",
        "L 272,274 348,274 #000000 1",
        "T 118,302 0.4 ÷ 0.4 = 1  也對消了 Times New Roman 12 #ff0000",
        "T 408,240 6 Times New Roman 24 #000000",
        "L 392,245 440,269 #ff0000 1",
        "T 428,235 15 Times New Roman 12 #0000ff",
        "T 392,274 0.4 Times New Roman 24 #ff0000",
        "L 392,283 440,302 #ff0000 1",
        "T 444,295 1 Times New Roman 12 #ff0000",
        "T 492,302 0.4 的  Times New Roman 12 #ff0000",
        "T 540,302 15 Times New Roman 12 #0000ff",
        "T 556,302  倍是 6 Times New Roman 12 #ff0000",
        "L 392,274 440,274 #000000 1",
        "T 360,336 = Times New Roman 24 #000000",
        "T 332,336 y Times New Roman 24 #000000",
        "T 392,336 15 Times New Roman 24 #0000ff",
    };
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(reveal, 120);
}

// 0.9 under a wider 17.1 (v × 90% - 0.3 = 16.8): the column takes the numerator's width, the
// denominator and both strokes through p are centred in it, the remainder follows p.
TEST(Q03, WideNumeratorWidensTheRightColumn)
{
    FixedMetrics metrics;
    const auto ops = testsupport::opTexts(draw(kQ03, metrics, 1, 19, 9, 3));
    const std::vector<std::string> rightColumn(ops.begin() + 31, ops.begin() + 41);
    const std::vector<std::string> expected = {
        "T 392,312 17.1 Times New Roman 24 #000000",
        "L 400,317 448,341 #ff0000 1",
        "T 460,307 19 Times New Roman 12 #0000ff",
        "T 400,346 0.9 Times New Roman 24 #ff0000",
        "L 400,355 448,374 #ff0000 1",
        "T 452,367 1 Times New Roman 12 #ff0000",
        "T 500,374 0.9 的  Times New Roman 12 #ff0000",
        "T 548,374 19 Times New Roman 12 #0000ff",
        "T 564,374  倍是 17.1 Times New Roman 12 #ff0000",
        "L 392,346 456,346 #000000 1",
    };
    EXPECT_EQ(rightColumn, expected);
}

// An even constant is never used: the routines draw again until the constant is odd.
TEST(Q02, EveryEvenConstantIsDrawnAgainInAllFourTypes)
{
    FixedMetrics metrics;
    for (const Type* type : {&kQ02, &kQ03, &kQ04, &kQ05}) {
        SCOPED_TRACE(type->caption);
        std::vector<int> script = {0, 5, 1};  // letter a, answer aFirst + 5, coefficient 0.3
        for (int even = 2; even <= 40; even += 2)
            script.push_back(even - 2);
        script.push_back(9 - 2);  // 0.9 at last
        const auto texts = testsupport::textsOf(drawScripted(*type, metrics, script));
        const int a = type->aFirst + 5;
        EXPECT_EQ(texts[type->firstTaken + 5], "0.9");
        EXPECT_EQ(texts.back(), std::to_string(a));
    }
}

// Every draw an attempt of Q03 can reject (right side 1 or less) leads to a whole new attempt,
// and the question shown is the next accepted one.
TEST(Q03, RejectedAttemptsAreDrawnAgain)
{
    FixedMetrics metrics;
    int rejected = 0;
    for (int a = 12; a <= 19; ++a) {
        for (int r = 2; r <= 9; ++r) {
            for (int n = 3; n <= 41; n += 2) {
                if (a * r - n > 10)
                    continue;
                ++rejected;
                SCOPED_TRACE(drawName(kQ03, a, r, n));
                std::vector<int> script = {0};
                for (int v : attempt(kQ03, a, r, n))
                    script.push_back(v);
                for (int v : attempt(kQ03, 12, 2, 13))  // the smallest accepted right side, 1.1
                    script.push_back(v);
                const auto texts = testsupport::textsOf(drawScripted(kQ03, metrics, script));
                EXPECT_EQ(texts[2], "1.1");
                EXPECT_EQ(texts[3], "a × 20% - 1.3");
                EXPECT_EQ(texts.back(), "12");
            }
        }
    }
    EXPECT_EQ(rejected, 1280 - 1167);

    // The two right sides of exactly 1 are rejected as well; a right side of 1.1 is not.
    for (const auto& [a, r, n] : {std::array<int, 3>{13, 3, 29}, std::array<int, 3>{17, 3, 41}}) {
        std::vector<int> script = {0};
        for (int v : attempt(kQ03, a, r, n))
            script.push_back(v);
        ScriptedRandom random(script);
        RecordingCanvas canvas(metrics);
        EXPECT_THROW(testsupport::drawFresh(3, canvas, random), std::logic_error) << drawName(kQ03, a, r, n);
    }
}

// Draws whose right side, or the right side less the constant, comes out with a binary residue
// when computed with doubles; each prints its exact value: t of Q02 and Q04, s of Q05.
TEST(Q05, ResidueProneValuesPrintExactly)
{
    FixedMetrics metrics;
    const struct {
        const Type* type;
        int a, r, n;
        std::size_t index;  // among the texts
        const char* text;
    } cases[] = {
        {&kQ02, 3, 2, 37, 18, "0.6"},   {&kQ02, 3, 3, 33, 18, "0.9"},   {&kQ04, 3, 3, 37, 14, "0.9"},
        {&kQ05, 12, 2, 25, 3, "-0.1"},  {&kQ05, 12, 2, 23, 3, "0.1"},   {&kQ05, 16, 2, 33, 3, "-0.1"},
        {&kQ05, 12, 4, 41, 3, "0.7"},   {&kQ05, 19, 2, 41, 3, "-0.3"},  {&kQ05, 13, 3, 39, 3, "0"},
        {&kQ05, 12, 2, 41, 3, "-1.7"},  {&kQ05, 19, 9, 3, 14, "17.1"},  {&kQ05, 15, 4, 7, 14, "6"},
    };
    for (const auto& c : cases) {
        const auto texts = testsupport::textsOf(draw(*c.type, metrics, 1, c.a, c.r, c.n));
        EXPECT_EQ(texts.at(c.index), c.text) << drawName(*c.type, c.a, c.r, c.n);
    }
    // A negative or zero right side keeps its sign where the constant is added to it.
    const auto texts = testsupport::textsOf(draw(kQ05, metrics, 1, 12, 2, 41));
    EXPECT_EQ(texts[5], "-1.7");
    EXPECT_EQ(texts[6], " + 4.1");
}

namespace {

// Checks one draw completely: every printed number is the exact value of what it stands for,
// the rows follow from each other, the answer solves the question as printed, and no text runs
// past the worksheet's right edge.
void checkDraw(const Type& type, TextMetrics& metrics, int letter, int a, int r, int n)
{
    SCOPED_TRACE(drawName(type, a, r, n));
    const auto ops = draw(type, metrics, letter, a, r, n);
    const auto texts = testsupport::textsOf(ops);
    const std::string v = vCode(letter).toStdString();
    const Rational p(r, 10), q(n, 10), s = Rational(a * r, 10) + Rational(type.sign * n, 10);
    const Rational t = Rational(a * r, 10);
    const std::string op = type.sign > 0 ? " + " : " - ";
    const std::string inverse = type.sign > 0 ? " - " : " + ";

    EXPECT_EQ(texts.size(), type.percent ? 35u : 31u);
    if (texts.size() != (type.percent ? 35u : 31u))
        return;

    // The question as printed, solved here: v = (s - (±q)) / p.
    EXPECT_EQ(texts[1], "=");
    Rational pPrinted, qPrinted;
    Rational sPrinted = Rational::parseDecimal(texts[type.percent ? 2 : 3]).value();
    const std::string question = texts[type.percent ? 3 : 2];
    if (type.percent) {
        const std::string head = v + " × ";
        EXPECT_EQ(question.rfind(head, 0), 0u) << question;
        const std::size_t percent = question.find("% ");
        const std::string P = question.substr(head.size(), percent - head.size());
        pPrinted = Rational::parseDecimal(P).value() / Rational(100);
        EXPECT_EQ(question.substr(percent + 1, 3), op);
        qPrinted = Rational::parseDecimal(question.substr(percent + 4)).value();
        EXPECT_EQ(texts[4], "把百分數" + std::to_string(10 * r) + "%化為小數" + dec(p));
        EXPECT_EQ(texts[5], "=");
        EXPECT_EQ(texts[6], texts[2]);
        EXPECT_EQ(texts[7], dec(p) + v + op + dec(q));
    } else {
        const std::size_t letterAt = question.find(v + op);
        pPrinted = Rational::parseDecimal(question.substr(0, letterAt)).value();
        qPrinted = Rational::parseDecimal(question.substr(letterAt + v.size() + 3)).value();
    }
    EXPECT_EQ(pPrinted, p);
    EXPECT_EQ(qPrinted, q);
    EXPECT_EQ(sPrinted, s);
    EXPECT_EQ(texts[type.percent ? 2 : 3], dec(s));
    const Rational solution = (sPrinted - Rational(type.sign) * qPrinted) / pPrinted;
    EXPECT_EQ(solution, Rational(a));

    // The constant taken away on both sides.
    const std::size_t k = static_cast<std::size_t>(type.firstTaken);
    const std::vector<std::string> takeAway(texts.begin() + k, texts.begin() + k + 9);
    const std::string cancelNote = type.sign > 0 ? "+" + dec(q) + " -" + dec(q) + " = 0　對消了"
                                                 : "-" + dec(q) + " + " + dec(q) + " = 0　對消了";
    EXPECT_EQ(takeAway, (std::vector<std::string>{"=", dec(s), inverse + dec(q), dec(q), inverse, dec(q),
                                                  cancelNote, op, dec(p) + v}));

    // p v = t, and t is what is left of the right side.
    EXPECT_EQ(Rational::parseDecimal(texts[k + 10]).value(), sPrinted - Rational(type.sign) * qPrinted);
    EXPECT_EQ(texts[k + 10], dec(t));
    EXPECT_EQ(texts[k + 11], dec(p) + v);

    // Both sides over p; the note reads p 的 a 倍是 t, and p times a is t.
    const std::vector<std::string> division(texts.begin() + k + 12, texts.begin() + k + 24);
    const std::string cancelled = dec(p) + " ÷ " + dec(p) + " = 1  也對消了";
    EXPECT_EQ(division, (std::vector<std::string>{"=", v, dec(p), dec(p), cancelled, dec(t), dec(solution),
                                                  dec(p), "1", dec(p) + " 的 ", dec(solution),
                                                  " 倍是 " + dec(t)}));
    EXPECT_EQ(pPrinted * Rational(a), Rational::parseDecimal(texts[k + 17]).value());

    // The answer row.
    EXPECT_EQ(texts[k + 24], "=");
    EXPECT_EQ(texts[k + 25], v);
    EXPECT_EQ(texts[k + 26], dec(solution));

    for (const DrawOp& o : ops) {
        if (o.kind == DrawOp::Kind::Text) {
            EXPECT_LE(o.a + o.w, kImageWidth) << o.text.toStdString();
        }
    }
}

// Every answer, coefficient and odd constant of a type, the letter turning through all 24.
// Returns how many draws were checked.
int sweep(const Type& type, bool (*accepted)(int a, int r, int n))
{
    FontMetrics metrics;
    int count = 0, letter = 0;
    for (int a = type.aFirst; a < type.aFirst + 8; ++a)
        for (int r = 2; r <= 9; ++r)
            for (int n = 3; n <= 41; n += 2)
                if (accepted(a, r, n)) {
                    checkDraw(type, metrics, letter % kLetterCount + 1, a, r, n);
                    ++letter;
                    ++count;
                }
    return count;
}

bool always(int, int, int) { return true; }

}  // namespace

TEST(Q02, EveryDrawIsExactAndSolved)
{
    EXPECT_EQ(sweep(kQ02, &always), 1280);
}

TEST(Q03, EveryAcceptedDrawIsExactAndSolved)
{
    EXPECT_EQ(sweep(kQ03, [](int a, int r, int n) { return a * r - n > 10; }), 1167);
}

TEST(Q04, EveryDrawIsExactAndSolved)
{
    EXPECT_EQ(sweep(kQ04, &always), 1280);
}

TEST(Q05, EveryDrawIsExactAndSolved)
{
    EXPECT_EQ(sweep(kQ05, &always), 1280);
}
