// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// 驗算 as data: the answer put into the typed equation, each side worked out, worked by hand.

#include "questions/algebra/Reader.h"
#include "questions/algebra/Verify.h"

#include <gtest/gtest.h>

#include <string>

using namespace questions;

namespace {

std::string checkOf(const char* text)
{
    const std::shared_ptr<const LinearPlan> plan = planOfText(text);
    if (!plan)
        return "(does not read)";
    std::string out;
    for (const CheckRow& row : verify(*plan).rows)
        out += (out.empty() ? "" : " | ") + checkRowText(row);
    return out;
}

TEST(Verify, EachSideWorkedOutAsATeacherWritesIt)
{
    struct Case {
        const char* text;
        const char* check;
    };
    const Case cases[] = {
        // Whole answers go straight from the numbers put in to the value.
        {"2x + 1 = 4x - 5", "左式 = 2 × 3 + 1 = 7 | 右式 = 4 × 3 - 5 = 7 | 左式 = 右式"},
        // A negative answer in brackets among other numbers, bare where it leads a sum; each
        // term's value before the total.
        {"3x + 1 = x - 3", "左式 = 3 × (-2) + 1 = -6 + 1 = -5 | 右式 = -2 - 3 = -5 | 左式 = 右式"},
        {"5 - 2x = x + 11", "左式 = 5 - 2 × (-2) = 5 + 4 = 9 | 右式 = -2 + 11 = 9 | 左式 = 右式"},
        {"-x = 3", "左式 = -(-3) = 3 | 右式 = 3 | 左式 = 右式"},
        {"4 + x = 1", "左式 = 4 + (-3) = 1 | 右式 = 1 | 左式 = 右式"},
        // Fraction answers stay stacked: the numbers put in, then the value.
        {"4x - 1 = 1", "左式 = 4 × 1/2 - 1 = 1 | 右式 = 1 | 左式 = 右式"},
        {"3x + 2 = x + 1", "左式 = 3 × (-1/2) + 2 = 1/2 | 右式 = -1/2 + 1 = 1/2 | 左式 = 右式"},
        {"x/2 + 1 = 2", "左式 = 2/2 + 1 = 2 | 右式 = 2 | 左式 = 右式"},
        // Decimals: the values in decimals, each product worked first.
        {"0.3x + 0.5 = 2", "左式 = 0.3 × 5 + 0.5 = 1.5 + 0.5 = 2 | 右式 = 2 | 左式 = 右式"},
        {"0.2x - 0.1 = 0.2", "左式 = 0.2 × 1.5 - 0.1 = 0.3 - 0.1 = 0.2 | 右式 = 0.2 | 左式 = 右式"},
        {"x × 30% + 0.5 = 2.6", "左式 = 7 × 30% + 0.5 = 2.1 + 0.5 = 2.6 | 右式 = 2.6 | 左式 = 右式"},
        {"25%x = 20", "左式 = 25% × 80 = 20 | 右式 = 20 | 左式 = 右式"},
        // Brackets and fractions: the numbers put in, then the value.
        {"3(x + 1) - 2(x - 1) = 6", "左式 = 3 × (1 + 1) - 2 × (1 - 1) = 6 | 右式 = 6 | 左式 = 右式"},
        {"2(x - 3) = 4x", "左式 = 2 × (-3 - 3) = -12 | 右式 = 4 × (-3) = -12 | 左式 = 右式"},
        {"(x + 1)/2 = (x - 1)/3", "左式 = (-5 + 1)/2 = -2 | 右式 = (-5 - 1)/3 = -2 | 左式 = 右式"},
        {"x/3 + 1 = 0", "左式 = (-3)/3 + 1 = 0 | 右式 = 0 | 左式 = 右式"},
        // A fraction put over a bar is bracketed on one line: (2/3)/2, not 2/3/2.
        {"x/2 = 1/3", "左式 = (2/3)/2 = 1/3 | 右式 = 1/3 | 左式 = 右式"},
        {"x/2 = -1/3", "左式 = (-2/3)/2 = -1/3 | 右式 = -1/3 | 左式 = 右式"},
        {"12 = 3/4 x", "左式 = 12 | 右式 = 3/4 × 16 = 12 | 左式 = 右式"},
        {"2[3(x - 1) - 4] = 5x", "左式 = 2 × [3 × (14 - 1) - 4] = 70 | 右式 = 5 × 14 = 70 | 左式 = 右式"},
        // The letter alone, and an equation that already says its answer.
        {"5 = x", "左式 = 5 | 右式 = 5 | 左式 = 右式"},
        {"x = 2.5", "左式 = 2.5 | 右式 = 2.5 | 左式 = 右式"},
        // No answer to put in: the closing sentence is the check.
        {"x + 1 = x + 2", "無解"},
        {"2(x + 1) = 2x + 2", "任何數都是這個方程式的解"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkOf(c.text), c.check) << c.text;
}

// Every "=" of a check is true: each step of a side has the value the side has at the answer,
// no step holds the letter, and the two sides agree; over equations of many shapes and numbers.
TEST(Verify, EveryEqualsSignOfTheCheckHolds)
{
    const char* shapes[] = {"%1x + %2 = %3x - %4",  "%1(x - %2) = %3 - x",     "(x + %1)/%2 = %3 - x/%4",
                            "0.%1x - %2 = 0.%3x + 0.%4", "%1%x + %2 = %3",        "%1 - %2x = %3(x + %4)",
                            "%1/%2 x - %3 = x/%4",  "%2[%1 - (x + %3)] = %4x"};
    int checked = 0;
    for (const char* shape : shapes)
        for (int a = 1; a <= 7; a += 2)
            for (int b = 2; b <= 9; b += 3)
                for (int c = 1; c <= 8; c += 3)
                    for (int d = 2; d <= 6; d += 4) {
                        std::string text = shape;
                        const int values[] = {a, b, c, d};
                        for (int k = 0; k < 4; ++k) {
                            const std::string mark = "%" + std::to_string(k + 1);
                            for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                                text.replace(at, mark.size(), std::to_string(values[k]));
                        }
                        const std::shared_ptr<const LinearPlan> plan = planOfText(text);
                        if (!plan || plan->outcome != Outcome::One)
                            continue;
                        const Verification v = verify(*plan);
                        ASSERT_EQ(v.rows.size(), 3u) << text;
                        EXPECT_EQ(checkRowText(v.rows[2]), "左式 = 右式") << text;
                        for (int side = 0; side < 2; ++side) {
                            bool linear = true;
                            const Linear typed = linearOf(side == 0 ? plan->typed.left : plan->typed.right, &linear);
                            const Rational want = typed.a * plan->answer + typed.b;
                            for (const Expr& step : v.rows[static_cast<std::size_t>(side)].chain) {
                                EXPECT_FALSE(contains(step, Expr::Kind::Letter)) << text;
                                EXPECT_EQ(linearOf(step, &linear).b, want) << text << ": " << checkExprText(step);
                            }
                        }
                        ++checked;
                    }
    EXPECT_GT(checked, 300);
}

}  // namespace
