// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The algebra core on its own, built with the compiler alone: UTF-8 in, the twelve shapes matched
// on the one parser's tree, refusals pointing at UTF-16 positions, every type's question row read
// back as the same question, and the solution as the JSON a page reads.

#include "questions/algebra/Reader.h"
#include "questions/algebra/Solve.h"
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

TEST(AlgebraCore, MatchesTheTwelveShapesOnTheTree)
{
    struct Case {
        const char* text;
        int type;
        TypeValues values;
    };
    const Case cases[] = {
        {"x × 30% = 1.5", 1, PercentTimesValues{kX, 30, 5}},
        {"ｘ×３０％＝１．５", 1, PercentTimesValues{kX, 30, 5}},
        {"x × 30% + 0.5 = 2.6", 2, ConstantTermValues{kX, 30, 50, 7}},
        {"0.4x − 0.7 = 5.3", 5, ConstantTermValues{kX, 40, 70, 15}},
        // One fraction coefficient however it is written, and on either side.
        {"3/4x = 12", 6, FractionValues{kX, 3, 4, 4}},
        {"(3/4)x = 12", 6, FractionValues{kX, 3, 4, 4}},
        {"3x/4 = 12", 6, FractionValues{kX, 3, 4, 4}},
        {"12 = 3/4 x", 6, FractionValues{kX, 3, 4, 4}},
        {"2/3 x - 5 = 11", 8, FractionConstantValues{kX, 2, 3, 8, 5}},
        // Brackets: as the reader writes them back, (x + (3))/4 is (x + 3)/4.
        {"(x + 3)/4 = 5", 9, OverDivisorValues{kX, 4, 3, 5}},
        {"(x + (3))/4 = 5", 9, OverDivisorValues{kX, 4, 3, 5}},
        {"2/3 (x - 4) = 8", 12, BracketValues{kX, 2, 3, 4, 4}},
    };
    for (const Case& c : cases) {
        const Reading r = readText(c.text);
        EXPECT_EQ(r.type, c.type) << c.text << ": " << r.refusal;
        EXPECT_TRUE(r.values == c.values) << c.text;
    }
    // Near the shapes but not one of them, or with values the type does not draw: the general
    // layout's, with a plan.
    for (const char* text : {"x/4 = 3", "x × 3/4 × 2 = 6", "[x + 3]/4 = 5", "0.125x + 1 = 2", "x × 100% = 3",
                             "3/6 x = 2", "-3/4x = 6", "3/4 x + x = 7"}) {
        const Reading r = readText(text);
        EXPECT_EQ(r.type, kGeneralType) << text << ": " << r.refusal;
        EXPECT_TRUE(r.plan) << text;
    }
}

// Every type's question row, written back from its values, reads as the same question.
TEST(AlgebraCore, EveryTypesRowReadsBackAsItsQuestion)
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
                    EXPECT_EQ(r.type, type) << row << ": " << r.refusal;
                    EXPECT_TRUE(r.values == values) << row;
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
        {"", "請輸入一個方程，例如 3/4 x = 12。", -1, 0},
        {"3x = 1 = 2", "方程只能有一個等號。", 7, 1},
        {"3x + = 2", "「=」放在這裡讀不懂。", 5, 1},
        {"3x - + 1 = 2", "「+」前面少了一個數或字母。", 5, 1},
        // A character outside the basic plane counts two UTF-16 units, as the entry's caret does.
        {"😀3x = 1", "第 1 個字不能用在方程裡。", 0, 2},
        {"３ｘ＝1.2345", "「1.2345」超過三位小數；方程裡的小數最多三位。", 3, 6},
        {"😀", "第 1 個字不能用在方程裡。", 0, 2},
        {"3x = (1 + 2", "這個左括號沒有對應的右括號。", 5, 1},
        {"3x = [1 + 2)", "這個右括號「)」和左括號「[」不成對。", 11, 1},
        {"x/0 = 1", "分母不能是 0。", 2, 1},
        {"x/10000 = 1", "分母「10000」太大了；分母最大是 9999。", 2, 5},
        {"x × 50% % = 1", "「%」放在這裡讀不懂。", 8, 1},
        {"x x = 1", "這一項是未知數乘以未知數，不是一次方程。", 0, 3},
        {"x + y = 1", "方程裡有兩個不同的字母 x 和 y；只能有一個未知數。", 4, 1},
        {"3 = 4", "方程裡沒有未知數；請用一個字母，例如 3/4 x = 12。", -1, 0},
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

// A surrogate without its pair passes through UTF-8 and back where it stood.
TEST(AlgebraCore, CarriesUtf16ThroughUtf8)
{
    const std::u16string texts[] = {u"3x = 1", u"ｘ×３０％", u"3\U0001F600x", std::u16string{u'3', 0xD800, u'x'},
                                    std::u16string{u'x', 0xDC00}};
    for (const std::u16string& t : texts)
        EXPECT_TRUE(utf16Of(utf8Of(t)) == t);
    EXPECT_EQ(readText(utf8Of(std::u16string{u'3', 0xD800, u'x', u'=', u'1'})).refusal, "第 2 個字不能用在方程裡。");
}

TEST(AlgebraCore, SolvesToJson)
{
    EXPECT_EQ(solutionJson("(x+3)/4=5"),
              R"({"type":9,"letter":"x","equation":"(x + 3)/4 = 5","rows":["(x + 3)/4 = 5","(x + 3) = 20","x + 3 = 20","x = 20 - 3","x = 17"],"answer":"17"})");
    EXPECT_EQ(solutionJson("x = 1 = 2"), R"({"refusal":"方程只能有一個等號。","faultStart":6,"faultLength":1})");
    EXPECT_EQ(std::string(solverboard_solve("2x + 1 = 2x + 3")),
              R"({"type":13,"letter":"x","equation":"2x + 1 = 2x + 3","rows":["2x + 1 = 2x + 3","2x - 2x = 3 - 1","0x = 2"],"answer":"none"})");
}

}  // namespace
