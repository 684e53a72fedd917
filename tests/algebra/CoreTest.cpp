// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The algebra core on its own, built with the compiler alone: UTF-8 in, every equation kept as
// typed, the forms textbooks print, refusals pointing at UTF-16 positions, every type's question
// row read back with its answer, and the solution as the JSON a page reads.

#include "questions/algebra/Reader.h"
#include "questions/algebra/Solve.h"
#include "questions/algebra/TypePlan.h"
#include "questions/algebra/Utf8.h"
#include "questions/algebra/Written.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

using namespace questions;

namespace {

constexpr int kX = 22;  // x in the letter alphabet

std::string rowsOf(const LinearPlan& plan)
{
    std::string out = equationText(plan.typed, letterText(plan.letter));
    for (const PlanStep& s : plan.steps)
        out += " | " + equationText(s.after, letterText(plan.letter));
    return out;
}

// A typed equation is kept as typed, whatever its shape: sides, order of terms and letter. The
// twelve shapes are no exception; their sheets are for the buttons.
TEST(AlgebraCore, KeepsEveryEquationAsTyped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12 = 3/4 x", "12 = 3/4 x"},
        {"20 = 25%x", "20 = 25%x"},
        {"2x/3 = 4", "2x/3 = 4"},
        {"x × 30% = 1.5", "x * 30% = 1.5"},
        {"ｘ×３０％＝１．５", "x * 30% = 1.5"},
        {"0.4x − 0.7 = 5.3", "0.4x - 0.7 = 5.3"},
        {"3/4x = 12", "3/4 x = 12"},
        {"(3/4)x = 12", "3/4 x = 12"},
        {"2/3 y - 5 = 11", "2/3 y - 5 = 11"},
        {"5 + 2/3 x = 11", "5 + 2/3 x = 11"},
        {"(x + (3))/4 = 5", "(x + 3)/4 = 5"},
        {"2/3 (k - 4) = 8", "2/3 (k - 4) = 8"},
        {"[x + 3]/4 = 5", "[x + 3]/4 = 5"},
    };
    for (const auto& [text, written] : cases) {
        const Reading r = readText(text);
        ASSERT_EQ(r.type, kGeneralType) << text << ": " << r.refusal;
        EXPECT_EQ(r.equation, written) << text;
        ASSERT_TRUE(r.plan) << text;
        EXPECT_EQ(equationText(r.plan->typed, letterText(r.letter)), written) << text;
        // Written back, it reads as itself.
        EXPECT_EQ(readText(r.equation).equation, written) << text;
    }
}

// Every type's question row, written back from its values, reads as an equation kept as typed
// whose answer is the type's.
TEST(AlgebraCore, EveryTypesRowReadsBackWithItsAnswer)
{
    int checked = 0;
    for (int b = 1; b <= 9; b += 2)
        for (int m = 2; m <= 12; m += 5)
            for (int t = -30; t <= 30; t += 7) {
                std::vector<std::pair<int, TypeValues>> questions = {
                    {1, PercentTimesValues{1 + (b * m) % 24, 10 * m + b, t}},
                    {b % 2 ? 2 : 3, ConstantTermValues{kX, 10 * m + b, 25 * b, t}},
                    {b % 2 ? 4 : 5, ConstantTermValues{kX, 10 * m + b, 25 * b, t}},
                    {9, OverDivisorValues{kX, m, b, t}},
                    {10, OverDivisorValues{kX, m, b, t}},
                };
                if (b > 1 && std::gcd(b, m) == 1) {
                    questions.push_back({6, FractionValues{kX, b, m, t}});
                    questions.push_back({7, FractionConstantValues{kX, b, m, t, m}});
                    questions.push_back({12, BracketValues{kX, b, m, m, t}});
                }
                for (const auto& [type, values] : questions) {
                    const std::string row = typedEquation(type, values);
                    const Reading r = readText(row);
                    ASSERT_EQ(r.type, kGeneralType) << row << ": " << r.refusal;
                    EXPECT_EQ(r.plan->answerText(), std::to_string(planOfType(type, values).answer)) << row;
                    EXPECT_EQ(readText(r.equation).equation, r.equation) << row;
                    ++checked;
                }
            }
    EXPECT_GT(checked, 500);
}

TEST(AlgebraCore, RefusesWithOneSentencePointingAtUtf16Positions)
{
    struct Case {
        const char* text;
        const char* sentence;
        int start;
        int length;
    };
    const Case cases[] = {
        {"", "請輸入一個方程式，例如 3/4 x = 12。", -1, 0},
        {"3x = 1 = 2", "方程式只能有一個等號。", 7, 1},
        {"3x + = 2", "「+」後面少了一項。", 4, 0},
        {"3x - + 1 = 2", "「+」前面少了一個數或字母。", 5, 1},
        // A character outside the basic plane counts two UTF-16 units, as the entry's caret does.
        {"😀3x = 1", "第 1 個字不能用在方程式裡。", 0, 2},
        {"３ｘ＝1.2345", "「1.2345」超過三位小數；方程式裡的小數最多三位。", 3, 6},
        {"😀", "第 1 個字不能用在方程式裡。", 0, 2},
        {"3x = (1 + 2", "這個左括號沒有對應的右括號。", 5, 1},
        {"3x = [1 + 2)", "這個右括號「)」和左括號「[」不成對。", 11, 1},
        {"x/0 = 1", "分母不能是 0。", 2, 1},
        {"x/10000 = 1", "分母「10000」太大了；分母最大是 9999。", 2, 5},
        {"x × 50% % = 1", "「%」放在這裡讀不懂。", 8, 1},
        {"x x = 1", "這一項是未知數乘以未知數，不是一次方程式。", 0, 3},
        {"x + y = 1", "方程式裡有兩個不同的字母 x 和 y；只能有一個未知數。", 4, 1},
        {"3 = 4", "方程式裡沒有未知數；請用一個字母，例如 3/4 x = 12。", -1, 0},
        {"99999999x/9999 + 1/9998 = 99999999/9997", "解題過程中的數太大了，黑板上寫不下；請換小一點的數。", -1, 0},
    };
    for (const Case& c : cases) {
        const Reading r = readText(c.text);
        EXPECT_EQ(r.type, 0) << c.text;
        EXPECT_EQ(r.refusal, c.sentence) << c.text;
        EXPECT_EQ(r.faultStart, c.start) << c.text;
        EXPECT_EQ(r.faultLength, c.length) << c.text;
    }
}

// The forms textbooks print, with answers worked by hand, and the refusals of what is not yet
// an equation, each pointing where the fault is: a missing term just after its sign (the caret
// goes there, length 0), a mixed number written with a space at the whole number.
TEST(AlgebraCore, ReadsTheFormsTextbooksPrint)
{
    struct Accepted {
        const char* text;
        const char* written;
        const char* answer;
    };
    const Accepted accepted[] = {
        // Braces, a third level: x - (2x - 1) = 1 - x, 3(1 - x) + 1 = 4 - 3x, 2(4 - 3x) = x, 8 = 7x.
        {"2{3[x-(2x-1)]+1} = x", "2{3[x - (2x - 1)] + 1} = x", "8/7"},
        {"２｛３［ｘ－（２ｘ－１）］＋１｝＝ｘ", "2{3[x - (2x - 1)] + 1} = x", "8/7"},
        {"{x + 1}/2 = 3", "{x + 1}/2 = 3", "5"},
        // Decimal denominators: 5x - 2(x - 1) = 3, 3x = 1.
        {"x/0.2 - (x-1)/0.5 = 3", "x/0.2 - (x - 1)/0.5 = 3", "1/3"},
        // (0.1x - 0.2)/0.02 = 5x - 10, (x + 1)/0.5 = 2x + 2: 3x - 12 = 3.
        {"(0.1x-0.2)/0.02 - (x+1)/0.5 = 3", "(0.1x - 0.2)/0.02 - (x + 1)/0.5 = 3", "5"},
        // Mixed numbers: 3/2 x = 3; x = 5 - 7/3; 2x = 7/4.
        {"1又1/2 x = 3", "1又1/2 x = 3", "2"},
        {"1又1/2x = 3", "1又1/2 x = 3", "2"},
        {"3/2 x = 3", "3/2 x = 3", "2"},
        {"x + 2又1/3 = 5", "x + 2又1/3 = 5", "8/3"},
        {"2x = 1 又 3/4", "2x = 1又3/4", "7/8"},
        {"2 × 1又1/2 = x", "2 * 1又1/2 = x", "3"},
        // A closing full stop, as a sentence ends.
        {"3x + 1 = 7。", "3x + 1 = 7", "2"},
        {"0.5x = 1.5．", "0.5x = 1.5", "3"},
        {"x - 4 = 1 。 ", "x - 4 = 1", "5"},
    };
    for (const Accepted& c : accepted) {
        const Reading r = readText(c.text);
        ASSERT_EQ(r.type, kGeneralType) << c.text << ": " << r.refusal;
        EXPECT_EQ(r.equation, c.written) << c.text;
        EXPECT_EQ(r.plan->answerText(), c.answer) << c.text;
        EXPECT_EQ(readText(r.equation).equation, r.equation) << c.text;
    }

    struct Refused {
        const char* text;
        const char* sentence;
        int start;
        int length;
    };
    const Refused refused[] = {
        {"2x + = 5", "「+」後面少了一項。", 4, 0},
        {"2x ＋ = 5", "「＋」後面少了一項。", 4, 0},
        {"2x - = 5", "「-」後面少了一項。", 4, 0},
        {"3x = 2 +", "「+」後面少了一項。", 8, 0},
        {"2(x + ) = 5", "「+」後面少了一項。", 5, 0},
        {"x × = 1.5", "「×」後面少了一個數或字母。", 3, 0},
        {"x ÷ = 2", "「÷」後面少了一個數或字母。", 3, 0},
        {"1 1/2 x = 3", "「1 1/2」請寫成帶分數 1又1/2 或假分數 3/2。", 0, 5},
        {"x + 2 3/4 = 1", "「2 3/4」請寫成帶分數 2又3/4 或假分數 11/4。", 4, 5},
        {"1又3/2 x = 3", "帶分數「1又3/2」要寫成整數又真分數，例如 1又1/2。", 0, 5},
        {"1.5又1/2 x = 3", "帶分數「1.5又」要寫成整數又真分數，例如 1又1/2。", 0, 4},
        {"1又 x = 3", "帶分數「1又」要寫成整數又真分數，例如 1又1/2。", 0, 2},
        {"x又1/2 = 3", "「又」放在這裡讀不懂。", 1, 1},
        {"/3 (x + 4) = 5", "「/」放在這裡讀不懂。", 0, 1},
        {"x/2又1/3 = 3", "分母「2又1/3」要寫成一個整數或小數，例如 x/4、x/0.5。", 2, 5},
        {"1又1/2% x = 3", "「%」放在這裡讀不懂。", 5, 1},
        {"2{x + 1] = 3", "這個右括號「]」和左括號「{」不成對。", 7, 1},
        {"{x + 1 = 3", "這個左括號沒有對應的右括號。", 0, 1},
        // Only the last full stop ends the sentence.
        {"3x = 6。。", "第 7 個字「。」不能用在方程式裡。", 6, 1},
    };
    for (const Refused& c : refused) {
        const Reading r = readText(c.text);
        EXPECT_EQ(r.type, 0) << c.text;
        EXPECT_EQ(r.refusal, c.sentence) << c.text;
        EXPECT_EQ(r.faultStart, c.start) << c.text;
        EXPECT_EQ(r.faultLength, c.length) << c.text;
    }
    // Both writings the spaced mixed number's refusal suggests read, with the same answer.
    for (const char* suggested : {"1又1/2 x = 3", "3/2 x = 3"})
        EXPECT_EQ(readText(suggested).plan->answerText(), "2") << suggested;
}

TEST(AlgebraCore, PlansAnyOtherLinearEquation)
{
    const Reading r = readText("3(x + 1) - 2(x - 1) = 6");
    ASSERT_EQ(r.type, kGeneralType) << r.refusal;
    EXPECT_EQ(r.equation, "3(x + 1) - 2(x - 1) = 6");
    EXPECT_EQ(rowsOf(*r.plan), "3(x + 1) - 2(x - 1) = 6 | 3x + 3 - 2x + 2 = 6 | 3x - 2x = 6 - 3 - 2 | x = 1");
    EXPECT_EQ(r.plan->answerText(), "1");
    EXPECT_EQ(readText("2x + 1 = 2x + 3").plan->closingSentence(), kNoSolution);
    EXPECT_EQ(readText("2(x + 1) = 2x + 2").plan->answerText(), "all");
}

// The moves a teacher writes, row by row with the notes beside them: no coefficient 1 or -1
// written, -x by (−1) in one row, the letter gathered where its coefficient comes out positive
// and brought to the left by exchanging the sides, the least multiplier over fractions, decimals
// and percentages, a bracket of numbers worked out, one bracket level a row, innermost first, and
// no bracket the question did not have there.
TEST(AlgebraCore, PlansTheMovesATeacherWrites)
{
    struct Case {
        const char* text;
        const char* rows;
        const char* notes;
    };
    const Case cases[] = {
        // -x: one row, by (−1).
        {"-x = 3", "-x = 3 | x = -3", "兩邊同乘以 (−1)"},
        {"-x = 2.5", "-x = 2.5 | x = -2.5", "兩邊同乘以 (−1)"},
        {"5y - 3(2y - 1) = 7", "5y - 3(2y - 1) = 7 | 5y - 6y + 3 = 7 | 5y - 6y = 7 - 3 | -y = 4 | y = -4",
         "去括號 | 移項 | 合併同類項 | 兩邊同乘以 (−1)"},
        // The letter on both sides: where its coefficient comes out positive, then to the left.
        {"3x + 2 = 5x - 4", "3x + 2 = 5x - 4 | 2 + 4 = 5x - 3x | 6 = 2x | 2x = 6 | x = 3",
         "移項 | 合併同類項 | 等號兩邊互換 | 兩邊同除以 2"},
        {"x/3 + 1 = x/2", "x/3 + 1 = x/2 | 2x + 6 = 3x | 6 = 3x - 2x | 6 = x | x = 6",
         "兩邊同乘以 6 | 移項 | 合併同類項 | 等號兩邊互換"},
        {"2x + 3 = x", "2x + 3 = x | 2x - x = -3 | x = -3", "移項 | 合併同類項"},
        // On the right alone: it stays where it is positive, and comes over where it is not.
        {"5 = x", "5 = x | x = 5", "等號兩邊互換"},
        {"10 = 3x - 2 + x", "10 = 3x - 2 + x | 10 + 2 = 3x + x | 12 = 4x | 4x = 12 | x = 3",
         "移項 | 合併同類項 | 等號兩邊互換 | 兩邊同除以 4"},
        {"7 = 15 - x", "7 = 15 - x | x = 15 - 7 | x = 8", "移項 | 合併同類項"},
        {"5 = -x", "5 = -x | x = -5", "移項"},
        {"6/4 = -x", "6/4 = -x | x = -6/4 | x = -3/2", "移項 | 計算"},
        // On the left alone it stays; a negative divisor in brackets with a true minus.
        {"-3x + 5 = 11", "-3x + 5 = 11 | -3x = 11 - 5 | -3x = 6 | x = -2", "移項 | 合併同類項 | 兩邊同除以 (−3)"},
        {"-10x = 30", "-10x = 30 | x = -3", "兩邊同除以 (−10)"},
        // The least multiplier: fractions, decimals and percentages in lowest terms.
        {"0.5x - (x - 1)/3 = 1", "0.5x - (x - 1)/3 = 1 | 3x - 2(x - 1) = 6 | 3x - 2x + 2 = 6 | 3x - 2x = 6 - 2 | x = 4",
         "兩邊同乘以 6 | 去括號 | 移項 | 合併同類項"},
        {"x/2 - 0.25 = 1/4 x", "x/2 - 0.25 = 1/4 x | 2x - 1 = x | 2x - x = 1 | x = 1", "兩邊同乘以 4 | 移項 | 合併同類項"},
        {"3/4(x - 2) = 0.5x", "3/4 (x - 2) = 0.5x | 3(x - 2) = 2x | 3x - 6 = 2x | 3x - 2x = 6 | x = 6",
         "兩邊同乘以 4 | 去括號 | 移項 | 合併同類項"},
        {"x + 25%x = 50", "x + 25%x = 50 | 4x + x = 200 | 5x = 200 | x = 40", "兩邊同乘以 4 | 合併同類項 | 兩邊同除以 5"},
        {"1.25x - 0.125 = 3.5 - x", "1.25x - 0.125 = 3.5 - x | 10x - 1 = 28 - 8x | 10x + 8x = 28 + 1 | 18x = 29 | x = 29/18",
         "兩邊同乘以 8 | 移項 | 合併同類項 | 兩邊同除以 18"},
        // Coefficients already whole: the row is only worked out; so is the letter against numbers.
        {"6/3 x = 4", "6/3 x = 4 | 2x = 4 | x = 2", "計算 | 兩邊同除以 2"},
        {"x = 6/4", "x = 6/4 | x = 3/2", "計算"},
        // A bracket of numbers only is worked out, never 去括號.
        {"(1 + 20%)x = 360", "(1 + 20%)x = 360 | 1.2x = 360 | 6x = 1800 | x = 300", "計算 | 兩邊同乘以 5 | 兩邊同除以 6"},
        {"(2 - 5)x = 6", "(2 - 5)x = 6 | -3x = 6 | x = -2", "計算 | 兩邊同除以 (−3)"},
        {"(3 - 4)x = 34", "(3 - 4)x = 34 | -x = 34 | x = -34", "計算 | 兩邊同乘以 (−1)"},
        {"(2 - 1)(x + 1) = 3", "(2 - 1)(x + 1) = 3 | x + 1 = 3 | x = 3 - 1 | x = 2", "計算 | 移項 | 合併同類項"},
        {"2(3 - 5)(x + 1) = 8", "2(3 - 5)(x + 1) = 8 | -4(x + 1) = 8 | -4x - 4 = 8 | -4x = 8 + 4 | -4x = 12 | x = -3",
         "計算 | 去括號 | 移項 | 合併同類項 | 兩邊同除以 (−4)"},
        // One bracket level a row, innermost first.
        {"2[3(x - 1) - 4] = 5x", "2[3(x - 1) - 4] = 5x | 2[3x - 3 - 4] = 5x | 6x - 6 - 8 = 5x | 6x - 5x = 6 + 8 | x = 14",
         "去括號 | 去括號 | 移項 | 合併同類項"},
        {"2(x/3 + 1) = 4", "2(x/3 + 1) = 4 | 2/3 x + 2 = 4 | 2x + 6 = 12 | 2x = 12 - 6 | 2x = 6 | x = 3",
         "去括號 | 兩邊同乘以 3 | 移項 | 合併同類項 | 兩邊同除以 2"},
        // Where one level off would stack a fraction over the bar, every bracket goes at once.
        {"(53(53% x))/5 = 7", "(53(53%x))/5 = 7 | 2809/500 x = 7 | 2809x = 3500 | x = 3500/2809",
         "去括號 | 兩邊同乘以 500 | 兩邊同除以 2809"},
        // A bracket that stood for the fraction bar goes with it; behind a minus it stays.
        {"[2x - (x + 1)]/3 = 2", "[2x - (x + 1)]/3 = 2 | 2x - (x + 1) = 6 | 2x - x - 1 = 6 | 2x - x = 6 + 1 | x = 7",
         "兩邊同乘以 3 | 去括號 | 移項 | 合併同類項"},
        {"(x + 1)/6 - (x - 2)/3 = 1",
         "(x + 1)/6 - (x - 2)/3 = 1 | x + 1 - 2(x - 2) = 6 | x + 1 - 2x + 4 = 6 | x - 2x = 6 - 1 - 4 | -x = 1 | x = -1",
         "兩邊同乘以 6 | 去括號 | 移項 | 合併同類項 | 兩邊同乘以 (−1)"},
        {"x - [2x - (x + 1)]/3 = 2",
         "x - [2x - (x + 1)]/3 = 2 | 3x - [2x - (x + 1)] = 6 | 3x - [2x - x - 1] = 6 | 3x - 2x + x + 1 = 6 | "
         "3x - 2x + x = 6 - 1 | 2x = 5 | x = 5/2",
         "兩邊同乘以 3 | 去括號 | 去括號 | 移項 | 合併同類項 | 兩邊同除以 2"},
    };
    for (const Case& c : cases) {
        const Reading r = readText(c.text);
        ASSERT_TRUE(r.plan) << c.text << ": " << r.refusal;
        EXPECT_EQ(rowsOf(*r.plan), c.rows) << c.text;
        std::string notes;
        for (const PlanStep& s : r.plan->steps)
            notes += (notes.empty() ? "" : " | ") + s.note;
        EXPECT_EQ(notes, c.notes) << c.text;
    }
}

// A decimal denominator is made whole before anything else, by the least power of ten that
// does it for every one; a number after × keeps its own fraction, 2/9 c × 9/2; a negative
// number may stand under the bar, as a division row writes it. Where the coefficients come out
// whole the row is only worked out (3x/3 = 15/3 is x = 5).
TEST(AlgebraCore, MakesDecimalDenominatorsWholeAndReadsProductsByAFraction)
{
    struct Case {
        const char* text;
        const char* rows;
        const char* answer;
    };
    const Case cases[] = {
        {"x/0.2 - (x-1)/0.5 = 3",
         "x/0.2 - (x - 1)/0.5 = 3 | 10x/2 - (10x - 10)/5 = 3 | 25x - (10x - 10) = 15 | 25x - 10x + 10 = 15 | "
         "25x - 10x = 15 - 10 | 15x = 5 | x = 1/3",
         "1/3"},
        {"0.3x/0.3 = 1.5/0.3", "0.3x/0.3 = 1.5/0.3 | 3x/3 = 15/3 | x = 5", "5"},
        {"x/0.5 + x/0.25 = 6", "x/0.5 + x/0.25 = 6 | 100x/50 + 100x/25 = 6 | 2x + 4x = 6 | 6x = 6 | x = 1", "1"},
        {"0.25x/0.125 = 2", "0.25x/0.125 = 2 | 250x/125 = 2 | 2x = 2 | x = 1", "1"},
        {"2/9 c × 9/2 = 8 × 9/2", "2/9 c(9/2) = 8 * 9/2 | c = 36", "36"},
        // A division row by a negative coefficient, as the general sheet writes it.
        {"-2x/-2 = -16/-2", "-2x/-2 = -16/-2 | x = 8", "8"},
        {"x/-0.5 = 2", "x/-0.5 = 2 | 10x/-5 = 2 | -2x = 2 | x = -1", "-1"},
        {"(x + 5)/3 × 3/2 = 4", "(x + 5)/3 (3/2) = 4 | x + 5 = 8 | x = 8 - 5 | x = 3", "3"},
    };
    for (const Case& c : cases) {
        const Reading r = readText(c.text);
        ASSERT_EQ(r.type, kGeneralType) << c.text << ": " << r.refusal;
        EXPECT_EQ(rowsOf(*r.plan), c.rows) << c.text;
        EXPECT_EQ(r.plan->answerText(), c.answer) << c.text;
    }
    const std::pair<const char*, const char*> notes[] = {
        {"x/0.2 - (x-1)/0.5 = 3", "分子、分母同乘以 10"},
        {"x/0.5 + x/0.25 = 6", "分子、分母同乘以 100"},
        {"0.25x/0.125 = 2", "分子、分母同乘以 1000"},
    };
    for (const auto& [text, note] : notes) {
        const Reading r = readText(text);
        ASSERT_FALSE(r.plan->steps.empty()) << text;
        EXPECT_EQ(r.plan->steps[0].kind, StepKind::WholeDenominators) << text;
        EXPECT_EQ(r.plan->steps[0].note, note) << text;
    }
    // A percentage or a fraction under the bar is still refused, and so is a fraction of a product
    // that already holds one.
    EXPECT_EQ(readText("x/25% = 3").refusal, "分母「25%」要寫成一個整數或小數，例如 x/4、x/0.5。");
    EXPECT_EQ(readText("x/(3/4) = 5").refusal, "分母「(3/4)」要寫成一個整數或小數，例如 x/4、x/0.5。");
    EXPECT_EQ(readText("3/5 x/2 = 5").refusal, "分數裡不能再有分數。");
    EXPECT_EQ(readText("x/-x = 5").refusal, "「-」放在這裡讀不懂。");
    EXPECT_EQ(readText("3/5 x × 5/3/2 = 5").refusal, "分數裡不能再有分數。");
}

// Each type's plan is the rows its sheet draws, with the notes written beside them.
TEST(AlgebraCore, PlansEachTypeAsItsSheetDrawsIt)
{
    struct Case {
        int type;
        TypeValues values;
        const char* rows;
        const char* notes;
    };
    const Case cases[] = {
        {1, PercentTimesValues{kX, 30, 5}, "x × 30% = 1.5 | 0.3x = 1.5 | 0.3x/0.3 = 1.5/0.3 | x = 5",
         "把百分數30%化為小數0.3 | 1.5是0.3的5倍"},
        {2, ConstantTermValues{kX, 30, 50, 7},
         "x × 30% + 0.5 = 2.6 | 0.3x + 0.5 = 2.6 | 0.3x + 0.5 - 0.5 = 2.6 - 0.5 | 0.3x = 2.1 | "
         "0.3x/0.3 = 2.1/0.3 | x = 7",
         "把百分數30%化為小數0.3 | +0.5 -0.5 = 0　對消了 | 0.3 ÷ 0.3 = 1  也對消了 | 0.3 的 7 倍是 2.1"},
        {5, ConstantTermValues{kX, 30, 150, 12},
         "0.3x - 1.5 = 2.1 | 0.3x - 1.5 + 1.5 = 2.1 + 1.5 | 0.3x = 3.6 | 0.3x/0.3 = 3.6/0.3 | x = 12",
         "-1.5 + 1.5 = 0　對消了 | 0.3 ÷ 0.3 = 1  也對消了 | 0.3 的 12 倍是 3.6"},
        {6, FractionValues{3, 2, 9, 4}, "2/9 c = 8 | 2/9 c × 9/2 = 8 × 9/2 | c = 36",
         "2 ÷ 2 = 1　對消了 | 9 ÷ 9 = 1　也對消了 | 2 的 4倍是 8"},
        {8, FractionConstantValues{kX, 3, 5, 4, 7},
         "3/5 x - 7 = 5 | 3/5 x - 7 + 7 = 5 + 7 | 3/5 x = 12 | 3/5 x × 5/3 = 12 × 5/3 | x = 20",
         "-7 +7 = 0　對消了 | 3 ÷ 3 = 1　對消了 | 5 ÷ 5 = 1　也對消了 | 3 的 4倍是 12"},
        {9, OverDivisorValues{kX, 3, 5, 4}, "(x + 5)/3 = 4 | (x + 5)/3 × 3 = 4 × 3 | x + 5 = 12 | x + 5 - 5 = 12 - 5 | x = 7",
         ""},
        {12, BracketValues{kX, 2, 3, 4, 4},
         "2/3 (x - 4) = 8 | 2/3 (x - 4) × 3/2 = 8 × 3/2 | x - 4 = 12 | x - 4 + 4 = 12 + 4 | x = 16",
         "2 ÷ 2 = 1　對消了 | 3 ÷ 3 = 1　也對消了 | 2 的 4倍是 8"},
    };
    const auto joined = [](const std::vector<std::string>& parts) {
        std::string out;
        for (const std::string& p : parts)
            out += (out.empty() ? "" : " | ") + p;
        return out;
    };
    for (const Case& c : cases) {
        const TypePlan plan = planOfType(c.type, c.values);
        EXPECT_EQ(joined(plan.rows()), c.rows) << c.type;
        std::vector<std::string> notes;
        for (const TypeStep& s : plan.steps)
            notes.insert(notes.end(), s.notes.begin(), s.notes.end());
        EXPECT_EQ(joined(notes), c.notes) << c.type;
    }
}

// Over every value of the random ranges (and past them), each row of each type's plan reads
// back as an equation whose answer is the plan's; the last row says it.
TEST(AlgebraCore, EveryRowOfEveryTypesPlanReadsBackWithItsAnswer)
{
    int rows = 0;
    const auto check = [&](int type, const TypeValues& values) {
        const TypePlan plan = planOfType(type, values);
        const std::string answer = std::to_string(plan.answer);
        for (const std::string& row : plan.rows()) {
            const std::shared_ptr<const LinearPlan> read = planOfText(row);
            ASSERT_TRUE(read) << type << ": " << row << ": " << readText(row).refusal;
            EXPECT_EQ(read->answerText(), answer) << type << ": " << row;
            ++rows;
        }
        EXPECT_EQ(plan.rows().back(), letterText(plan.letter) + " = " + answer);
    };
    for (int p = 10; p <= 90; p += 10)
        for (int a = 2; a <= 19; ++a) {
            check(1, PercentTimesValues{kX, p, a});
            for (int n = 3; n <= 41; n += 2)
                for (int type = 2; type <= 5; ++type)
                    if (type == 2 || type == 4 || a * p - 10 * n > 0)
                        check(type, ConstantTermValues{kX, p, 10 * n, a});
        }
    for (int m = 3; m <= 12; ++m)
        for (int b = 2; b < m; ++b) {
            if (std::gcd(b, m) != 1)
                continue;
            for (int t = 2; t <= 19; ++t) {
                check(6, FractionValues{kX, b, m, t});
                check(11, BracketValues{kX, b, m, 1 + t % 10, t % 7 + 2});
                check(12, BracketValues{kX, b, m, 1 + t % 10, t % 7 + 2});
                for (int n = 1; n < t * b; n += 3) {
                    check(7, FractionConstantValues{kX, b, m, t, n});
                    check(8, FractionConstantValues{kX, b, m, t, n});
                }
            }
        }
    for (int r = 2; r <= 9; ++r)
        for (int n1 = 2; n1 <= 11; ++n1)
            for (int n2 = 2; n2 <= 11; ++n2) {
                check(9, OverDivisorValues{kX, r, n1, n2});
                check(10, OverDivisorValues{kX, r, n1, n2});
            }
    EXPECT_GT(rows, 10000);
}

// A surrogate without its pair passes through UTF-8 and back where it stood.
TEST(AlgebraCore, CarriesUtf16ThroughUtf8)
{
    const std::u16string texts[] = {u"3x = 1", u"ｘ×３０％", u"3\U0001F600x", std::u16string{u'3', 0xD800, u'x'},
                                    std::u16string{u'x', 0xDC00}};
    for (const std::u16string& t : texts)
        EXPECT_TRUE(utf16Of(utf8Of(t)) == t);
    EXPECT_EQ(readText(utf8Of(std::u16string{u'3', 0xD800, u'x', u'=', u'1'})).refusal, "第 2 個字不能用在方程式裡。");
}

TEST(AlgebraCore, SolvesToJson)
{
    // An equation of one of the twelve shapes is solved as typed, as any other.
    const std::string json = solutionJson("(x+3)/4=5");
    EXPECT_EQ(json.rfind(R"({"type":13,"letter":"x","equation":"(x + 3)/4 = 5","rows":["(x + 3)/4 = 5",)", 0), 0u) << json;
    EXPECT_NE(json.find(R"(,"x = 17"],"answer":"17"})"), std::string::npos) << json;
    EXPECT_EQ(solutionJson("x = 1 = 2"), R"({"refusal":"方程式只能有一個等號。","faultStart":6,"faultLength":1})");
    EXPECT_EQ(std::string(solverboard_solve("2x + 1 = 2x + 3")),
              R"({"type":13,"letter":"x","equation":"2x + 1 = 2x + 3","rows":["2x + 1 = 2x + 3","2x - 2x = 3 - 1","0x = 2"],"answer":"none"})");
}

}  // namespace
