// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A student's row against the question: right rows in the textbook's order and in others, named by
// their moves; wrong rows each made by one common error from a textbook equation, with the
// sentence they must get; the answer row in lowest terms; and worked solutions with one wrong row
// that the check itself finds wrong for the error they were made with.

#include "questions/algebra/Check.h"
#include "questions/algebra/Reader.h"
#include "questions/algebra/Written.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace questions;

namespace {

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : "、") + n;
    return out;
}

TEST(RowCheck, AcceptsRightRowsAndNamesTheirMoves)
{
    struct Case {
        const char* question;
        const char* previous;
        const char* typed;
        const char* steps;
        bool answer;
    };
    const Case cases[] = {
        {"3x + 5 = 2x + 9", "3x + 5 = 2x + 9", "3x - 2x = 9 - 5", "移項", false},
        // Other orders and sides: the numbers to the left, the letter to the right.
        {"3x + 5 = 2x + 9", "3x + 5 = 2x + 9", "-2x + 3x = -5 + 9", "移項", false},
        {"3x + 5 = 2x + 9", "3x + 5 = 2x + 9", "5 - 9 = 2x - 3x", "移項", false},
        {"3x + 5 = 2x + 9", "3x - 2x = 9 - 5", "x = 4", "合併同類項", true},
        // Two moves in one row are both named, in the textbook's order.
        {"3x + 5 = 2x + 9", "3x + 5 = 2x + 9", "x = 4", "移項、合併同類項", true},
        {"2(x - 1) = 6", "2(x - 1) = 6", "2x - 2 = 6", "去括號", false},
        {"5x - (2x - 3) = 9", "5x - (2x - 3) = 9", "5x - 2x + 3 = 9", "去括號", false},
        {"x/2 - 1 = x/3", "x/2 - 1 = x/3", "3x - 6 = 2x", "去分母", false},
        {"x/2 - 1 = x/3", "x/2 - 1 = x/3", "3x - 2x = 6", "去分母、移項", false},
        {"(x + 1)/2 = 3", "(x + 1)/2 = 3", "x + 1 = 6", "去分母", false},
        {"3x = 12", "3x = 12", "x = 4", "係數化為1", true},
        {"3/4 x = 12", "3/4 x = 12", "x = 16", "係數化為1", true},
        {"-2x = 3", "-2x = 3", "x = -3/2", "係數化為1", true},
        {"0.3x + 0.5 = 2.6", "0.3x = 2.6 - 0.5", "0.3x = 2.1", "合併同類項", false},
        {"0.3x + 0.5 = 2.6", "0.3x = 2.1", "x = 7", "係數化為1", true},
        {"0.5x = 0.75", "0.5x = 0.75", "x = 1.5", "係數化為1", true},
        {"0.5x = 0.75", "0.5x = 0.75", "x = 3/2", "係數化為1", true},
        // Full-width, as a phone's Chinese keyboard types it, and a closing 。.
        {"3x = 12", "3x = 12", "ｘ＝４。", "係數化為1", true},
        // 5 = x is not the answer row yet; the sides exchanged as they stand are named so, not 移項.
        {"2x = x + 5", "x = 5", "5 = x", "等號兩邊互換", false},
        {"3x + 2 = 5x - 4", "6 = 2x", "2x = 6", "等號兩邊互換", false},
        {"3x + 2 = 5x - 4", "3x + 2 = 5x - 4", "5x - 4 = 3x + 2", "等號兩邊互換", false},
        {"2(x + 1) = 3x - 1", "2(x + 1) = 3x - 1", "2x + 2 = 3x - 1", "去括號", false},
        {"-x + 5 = 8", "-x = 3", "x = -3", "係數化為1", true},
        {"2x + 1 = 2x + 3", "0x = 2", "無解", "", true},
        // White space and a full stop around a sentence as the reader passes them over around an
        // equation: a phone's full-width space, the half-width 。.
        {"2x + 1 = 2x + 3", "0x = 2", "\u3000無解\uff61", "", true},
        {"2x + 1 = 2x + 3", "0x = 2", "無解 。", "", true},
        {"2(x + 1) = 2x + 2", "0x = 0", "任何數都是這個方程式的解", "", true},
    };
    for (const Case& c : cases) {
        const RowCheck r = checkRow(c.question, c.previous, c.typed);
        EXPECT_TRUE(r.accepted) << c.typed << ": " << r.sentence;
        EXPECT_EQ(joined(r.steps), c.steps) << c.typed;
        EXPECT_EQ(r.answer, c.answer) << c.typed;
    }
}

TEST(RowCheck, NamesTheCommonErrorWithItsSentence)
{
    struct Case {
        const char* question;
        const char* previous;
        const char* typed;
        RowError error;
        const char* sentence;
    };
    const Case cases[] = {
        {"3x + 5 = 2x + 9", "3x + 5 = 2x + 9", "3x - 2x = 9 + 5", RowError::MoveSign,
         "移項要變號：「+5」移到等號的另一邊，要寫成「−5」。"},
        {"3x + 5 = 2x + 9", "3x + 5 = 2x + 9", "3x + 2x = 9 - 5", RowError::MoveSign,
         "移項要變號：「+2x」移到等號的另一邊，要寫成「−2x」。"},
        // Moved and collected in one row, the sign still wrong.
        {"4x - 7 = x + 2", "4x - 7 = x + 2", "3x = -5", RowError::MoveSign,
         "移項要變號：「−7」移到等號的另一邊，要寫成「+7」。"},
        // +2 moved rightly; −4 stayed on its side and had its sign changed there.
        {"3x + 2 = 5x - 4", "3x + 2 = 5x - 4", "3x - 5x = 4 - 2", RowError::KeepSign,
         "只有移項的項要變號：「−4」留在等號的同一邊，仍要寫成「−4」。"},
        {"3x + 2 = 5x - 4", "3x + 2 = 5x - 4", "3x - 5x + 2 = 4", RowError::KeepSign,
         "只有移項的項要變號：「−4」留在等號的同一邊，仍要寫成「−4」。"},
        {"4x - 7 = x + 2", "4x - 7 = x + 2", "4x - x = -2 + 7", RowError::KeepSign,
         "只有移項的項要變號：「+2」留在等號的同一邊，仍要寫成「+2」。"},
        // Rows an error's difference fits but whose terms show the error was not made: no term
        // moved, the term said unmultiplied was multiplied, no side was divided.
        {"x/2 - 1 = x/3", "x/2 - 1 = x/3", "3x - 6 = 2x - 5", RowError::Other, nullptr},
        {"3x = 12", "3x = 12", "x + 3 = 15", RowError::Other, nullptr},
        {"-(x - 1) - (x - 2) = 0", "-(x - 1) - (x - 2) = 0", "-(x - 1) - x + 2 - 2 = 0", RowError::Other, nullptr},
        {"5x - (2x - 3) = 9", "5x - (2x - 3) = 9", "5x - 2x - 3 = 9", RowError::BracketSign,
         "「−(2x − 3)」的括號前面是負號，去括號時括號裡的每一項都要變號，不是只變第一項。"},
        {"2x - 3(x + 1) = 4", "2x - 3(x + 1) = 4", "2x - 3x + 3 = 4", RowError::BracketSign,
         "「−3(x + 1)」的括號前面是負號，去括號時括號裡的每一項都要變號，不是只變第一項。"},
        {"x/2 - 1 = x/3", "x/2 - 1 = x/3", "3x - 1 = 2x", RowError::DenominatorTerm,
         "去分母時，兩邊的每一項都要乘以 6，沒有分母的「−1」也要乘。"},
        {"(x - 1)/3 = 2 + x/2", "(x - 1)/3 = 2 + x/2", "2(x - 1) = 2 + 3x", RowError::DenominatorTerm,
         "去分母時，兩邊的每一項都要乘以 6，沒有分母的「2」也要乘。"},
        {"3x = 12", "3x = 12", "x = 12", RowError::OneSide, "等號兩邊要同除以 3，不能只除一邊。"},
        {"-2x = 8", "-2x = 8", "x = 8", RowError::OneSide, "等號兩邊要同除以 (−2)，不能只除一邊。"},
        {"-x + 5 = 8", "-x = 3", "x = 3", RowError::OneSide, "等號兩邊要同乘以 (−1)，不能只乘一邊。"},
        {"3x + 5 = 2x + 9", "3x - 2x = 9 - 5", "x = 14", RowError::CollectSlip, "合併同類項時，常數項算錯了；請再算一次。"},
        {"3x + 5 = 2x + 9", "3x - 2x = 9 - 5", "5x = 4", RowError::CollectSlip, "合併同類項時，x 的係數算錯了；請再算一次。"},
        {"3x = 12", "3x = 12", "x = 8/2", RowError::NotLowest, "這個解是對的；最後一列要寫成「x = 」後面接整數或最簡分數。"},
        {"2x = 3", "2x = 3", "x = 6/4", RowError::NotLowest, "這個解是對的；最後一列要寫成「x = 」後面接整數或最簡分數。"},
        {"0.5x = 0.75", "0.5x = 0.75", "x = 1.50", RowError::NotLowest, "這個解是對的；最後一列要寫成「x = 」後面接整數或最簡分數。"},
        {"3x = 12", "3x = 12", "3y = 12", RowError::OtherLetter, "題目的未知數是 x，這一列卻用了 y。"},
        {"3x = 12", "3x = 12", "3x = 12", RowError::Unchanged, "這一列和上一列一樣；請寫出下一步。"},
        {"3x = 12", "3x = 12", "無解", RowError::WrongClosing, "這個方程式不是「無解」；請再檢查一次。"},
        {"3x + 5 = 2x + 9", "3x + 5 = 2x + 9", "3x - 2x = 9 - 7", RowError::Other, "這一列的解和題目的解不一樣；請再檢查一次。"},
        {"3x = 12", "3x = 12", "x = ", RowError::Unread, nullptr},
        // A question with no solution: no row "x = …" has its solutions, whatever the number.
        {"2x + 1 = 2x + 2", "0x = 1", "x = 1", RowError::NoSolution,
         "題目的方程式無解，不論 x 是什麼數，等號兩邊都不會相等；請再檢查一次。"},
        {"2x + 1 = 2x + 2", "0x = 1", "x = -1", RowError::NoSolution,
         "題目的方程式無解，不論 x 是什麼數，等號兩邊都不會相等；請再檢查一次。"},
        // A common error still names itself: 1 − 2 collected wrong.
        {"2x + 1 = 2x + 2", "2x + 1 = 2x + 2", "0x = 0", RowError::CollectSlip,
         "合併同類項時，常數項算錯了；請再算一次。"},
        // Every number is a solution: a row with one solution has other solutions.
        {"2(x + 1) = 2x + 2", "0x = 0", "x = 0", RowError::Other, "這一列的解和題目的解不一樣；請再檢查一次。"},
    };
    for (const Case& c : cases) {
        const RowCheck r = checkRow(c.question, c.previous, c.typed);
        EXPECT_FALSE(r.accepted) << c.typed;
        EXPECT_EQ(r.error, c.error) << c.typed << ": " << r.sentence;
        if (c.sentence) {
            EXPECT_EQ(r.sentence, c.sentence) << c.typed;
        }
    }
    // A row the reader refuses gets the reader's own sentence and place.
    const RowCheck unread = checkRow("3x = 12", "3x = 12", "3x + = 12");
    EXPECT_EQ(unread.sentence, readText("3x + = 12").refusal);
    EXPECT_EQ(unread.faultStart, readText("3x + = 12").faultStart);
    EXPECT_GE(unread.faultStart, 0);
}

TEST(RowCheck, ErroneousSolutionsAreFoundWrongForTheirError)
{
    struct Case {
        const char* question;
        RowError error;
    };
    const Case cases[] = {
        {"3x + 5 = 2x + 9", RowError::MoveSign},     {"4x - 7 = x + 2", RowError::MoveSign},
        {"5x - (2x - 3) = 9", RowError::BracketSign}, {"2x - 3(x + 1) = 4", RowError::BracketSign},
        {"x/2 - 1 = x/3", RowError::DenominatorTerm}, {"(x + 1)/2 - 1 = x/3", RowError::DenominatorTerm},
        {"3x = 12", RowError::OneSide},               {"5x - 3 = 2x + 9", RowError::OneSide},
        {"3x + 5 = 2x + 9", RowError::CollectSlip},  {"5x - 3 = 2x + 9", RowError::CollectSlip},
    };
    for (const Case& c : cases) {
        const ErroneousSolution s = erroneousSolution(c.question, c.error);
        ASSERT_GT(s.wrongRow, 0) << c.question << " " << commonError(c.error).key;
        const int w = s.wrongRow;
        // Every row before the wrong one is right, the wrong one is the error's, and the rows
        // after it follow from it (they keep its wrong solutions).
        for (int i = 1; i < w; ++i)
            EXPECT_TRUE(checkRow(c.question, s.rows[i - 1], s.rows[i]).accepted) << s.rows[i];
        EXPECT_EQ(checkRow(c.question, s.rows[w - 1], s.rows[w]).error, c.error) << s.rows[w];
        for (std::size_t i = w + 1; i < s.rows.size(); ++i)
            EXPECT_TRUE(checkRow(s.rows[w], s.rows[i - 1], s.rows[i]).accepted) << s.rows[i];
        EXPECT_GT(s.rows.size(), static_cast<std::size_t>(w) + 0) << c.question;
    }
    // No brackets, no bracket error to make.
    EXPECT_EQ(erroneousSolution("3x = 12", RowError::BracketSign).wrongRow, -1);
}

// Every row of the board's own solutions is accepted from the row before it and names the plan's
// own step; every erroneous solution's wrong row is refused for the error it was made with. Over
// equations of the textbook's forms with many numbers.
TEST(RowCheck, TheBoardsRowsAreAcceptedAndItsErrorsFound)
{
    const RowError errors[] = {RowError::MoveSign, RowError::BracketSign, RowError::DenominatorTerm, RowError::OneSide,
                               RowError::CollectSlip};
    int rows = 0;
    int wrong[5] = {};
    for (int a = 2; a <= 7; ++a)
        for (int b = -9; b <= 9; b += 3)
            for (int c = 1; c <= 5; c += 2) {
                if (b == 0 || a == c)
                    continue;
                const std::string n = std::to_string(b < 0 ? -b : b);
                const std::string sign = b < 0 ? " - " : " + ";
                for (const std::string& q :
                     {std::to_string(a) + "x" + sign + n + " = " + std::to_string(c) + "x + 4",
                      std::to_string(a) + "x - (" + std::to_string(c) + "x" + sign + n + ") = 6",
                      "x/" + std::to_string(a) + sign + n + " = x/" + std::to_string(c + 1),
                      std::to_string(a) + "(x" + sign + n + ") - " + std::to_string(c) + "(x - 1) = 2"}) {
                    const std::shared_ptr<const LinearPlan> plan = planOfText(q);
                    ASSERT_TRUE(plan) << q;
                    std::string previous = q;
                    for (const PlanStep& step : plan->steps) {
                        const std::string row = equationText(step.after, "x");
                        const RowCheck r = checkRow(q, previous, row);
                        EXPECT_TRUE(r.accepted) << q << ": " << previous << " -> " << row << ": " << r.sentence;
                        if (step.kind != StepKind::Calculate && step.kind != StepKind::WholeDenominators) {
                            EXPECT_NE(std::find(r.steps.begin(), r.steps.end(), stepName(step.kind)), r.steps.end())
                                << previous << " -> " << row << ": " << joined(r.steps);
                        }
                        previous = row;
                        ++rows;
                    }
                    EXPECT_TRUE(checkRow(q, q, previous).answer || plan->outcome != Outcome::One) << q;
                    for (int e = 0; e < 5; ++e) {
                        const ErroneousSolution s = erroneousSolution(q, errors[e]);
                        if (s.wrongRow < 0)
                            continue;
                        const auto w = static_cast<std::size_t>(s.wrongRow);
                        EXPECT_EQ(checkRow(q, s.rows[w - 1], s.rows[w]).error, errors[e]) << s.rows[w];
                        ++wrong[e];
                    }
                }
            }
    EXPECT_GT(rows, 1000);
    for (int e = 0; e < 5; ++e)
        EXPECT_GT(wrong[e], 20) << commonError(errors[e]).key;
}

TEST(RowCheck, NextStepFromAnyRow)
{
    EXPECT_EQ(nextStepJson("3x + 5 = 2x + 9"), R"({"row":"3x - 2x = 9 - 5","step":"移項","note":"移項"})");
    EXPECT_EQ(nextStepJson("3x = 12"), R"({"row":"x = 4","step":"係數化為1","note":"兩邊同除以 3"})");
    EXPECT_EQ(nextStepJson("x = 4"), R"({"done":true})");
}

TEST(RowCheck, SideValuesWithTheAnswerPutIn)
{
    EXPECT_EQ(sideValues("3x + 5 = 2x + 9").left, "17");
    EXPECT_EQ(sideValues("3x + 5 = 2x + 9").right, "17");
    EXPECT_EQ(sideValues("0.5x = 0.75").left, "0.75");
    EXPECT_EQ(sideValues("x/2 = 1/3").left, "1/3");
    // As the board's 驗算 ends its rows: in decimals where the equation is, its answer whole or not.
    EXPECT_EQ(sideValues("0.3x + 0.5 = 2.6").left, "2.6");
    EXPECT_EQ(sideValues("2x + 1 = x - 1").left, "-3");
    EXPECT_EQ(sideValues("2x + 1 = 2x + 3").left, "");
    // As the student writes them, in any form of the same number.
    EXPECT_EQ(sideValueCheck("3x + 5 = 2x + 9", 0, "17"), 1);
    EXPECT_EQ(sideValueCheck("3x + 5 = 2x + 9", 1, "34/2"), 1);
    EXPECT_EQ(sideValueCheck("3x + 5 = 2x + 9", 1, "16"), 0);
    EXPECT_EQ(sideValueCheck("0.5x = 0.75", 0, "3/4"), 1);
    EXPECT_EQ(sideValueCheck("0.5x = 0.75", 0, "0.75"), 1);
    EXPECT_EQ(sideValueCheck("3x + 5 = 2x + 9", 0, "x"), -1);
    EXPECT_EQ(sideValueCheck("3x + 5 = 2x + 9", 0, ""), -1);
}

}  // namespace
