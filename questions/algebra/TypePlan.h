// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solution of each of the twelve question types, made from its values: the rows the
// sheet writes, in the reader's own syntax ("2/9 c × 9/2 = 8 × 9/2"), each with its move and
// the notes written beside or under it. The drawers lay these out; the record prints the rows,
// and each row reads back with the question's answer.

#include "questions/algebra/Plan.h"
#include "questions/algebra/Values.h"

#include <string>
#include <vector>

namespace questions {

// An equation row as the sheet writes it, side by side around its "=".
struct Sides {
    std::string left;
    std::string right;
    std::string text() const { return left + " = " + right; }
};

struct TypeStep {
    StepKind kind = StepKind::Calculate;
    Sides row;                       // the equation after the move, as the sheet writes it
    std::string by;                  // the number the move is by, as written ("0.3", "5/3")
    Rational factor;                 // that number's value
    std::vector<std::string> notes;  // what the sheet writes with the row, in the order written
    // What the move cancels: a number over the same number leaves 1, d over b leaves its quotient.
    std::vector<Cancel> cancels;
};

struct TypePlan {
    int type = 0;
    int letter = 1;
    Sides question;  // the question row, typedEquation(type, values)
    std::vector<TypeStep> steps;
    long long answer = 0;  // every answer of the twelve types is a whole number
    // The question row and then each step's row: the equation rows on the sheet, top to bottom.
    std::vector<std::string> rows() const;
};

// One plan per family, from its values; `type` tells apart the twins of a family.
TypePlan planPercentTimes(const PercentTimesValues& values);                 // Q01
TypePlan planConstantTerm(int type, const ConstantTermValues& values);       // Q02 to Q05
TypePlan planFraction(const FractionValues& values);                         // Q06
TypePlan planFractionConstant(int type, const FractionConstantValues& values);  // Q07, Q08
TypePlan planOverDivisor(int type, const OverDivisorValues& values);         // Q09, Q10
TypePlan planBracket(int type, const BracketValues& values);                 // Q11, Q12

// The plan of type `type` (1 to 12) whichever family holds it.
TypePlan planOfType(int type, const TypeValues& values);

}  // namespace questions
