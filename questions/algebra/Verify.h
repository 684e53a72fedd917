// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 驗算: the answer of a plan put back into the equation as it was typed, each side worked out
// as a teacher writes it on the board, and the two sides compared:
//
//     左式 = 3 × (−2) + 1 = −6 + 1 = −5
//     右式 = 2 × (−2) − 1 = −4 − 1 = −5
//     左式 = 右式
//
// Every product is written with its "×" (3x becomes 3 × (−2)); a negative answer is put in
// brackets wherever it stands among other numbers, a fraction stays stacked; a side whose
// products hold a negative number or a decimal shows each term's value before the total, a side
// with fractions or brackets shows the numbers put in and then its value. An equation without
// one answer has nothing to put in: its closing sentence (無解, 任何數都是…) is the check.
// Values are exact; the check never rounds.

#include "questions/algebra/Plan.h"

#include <string>
#include <vector>

namespace questions {

struct CheckRow {
    enum class Kind {
        Left,      // 左式 = chain
        Right,     // 右式 = chain
        Equal,     // 左式 = 右式
        Sentence,  // the closing sentence of an equation without one answer
    };
    Kind kind = Kind::Left;
    // Left, Right: the side with the answer in place of the letter, then as it is worked out;
    // the last is its value. Written with the kinds an equation's rows have, with no letter: a
    // product is numbers multiplied, a fraction is stacked.
    std::vector<Expr> chain;
    std::string sentence;  // Sentence: the closing sentence
};

struct Verification {
    std::vector<CheckRow> rows;
};

// The check of the plan's answer; no rows where a number of it would leave 64 bits.
Verification verify(const LinearPlan& plan);

inline const char kLeftSide[] = "左式";
inline const char kRightSide[] = "右式";

// A row as the record gives it: "左式 = 3 × (-2) + 1 = -6 + 1 = -5", "左式 = 右式", "無解".
std::string checkRowText(const CheckRow& row);
// A chain's expression in the same words: every product with " × ", fractions as a/b.
std::string checkExprText(const Expr& e);

}  // namespace questions
