// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked solution of a linear equation as data, in the textbook's order: make decimal
// denominators whole, work out the brackets of numbers only (計算), clear the denominators,
// remove the brackets, move the terms (移項), collect like terms (合併同類項), bring the letter
// to the left and divide by its coefficient. Each step is there only where it applies and holds
// the equation after it, the note's words and what cancels. The sheet draws a plan; it never
// solves.
//
// The moves are the ones a teacher writes on the board:
// - The denominators go by the least multiplier that clears them all: the least common multiple
//   of the denominators of every term's coefficient in lowest terms, decimals and percentages
//   included (0.5x - (x - 1)/3 = 1 by 6, x + 25%x = 50 by 4). A bracket keeps its own numbers,
//   so (x - 1)/3 needs 3 whatever its inside. Where every coefficient is already whole (6/3 x)
//   the row is only worked out (計算).
// - Brackets come off one level a row, innermost first: 2[3(x - 1) - 4] gives 2[3x - 3 - 4],
//   then 6x - 6 - 8. A bracket that only stood for a fraction bar goes with the bar:
//   [2x - (x + 1)]/3 = 2 times 3 is 2x - (x + 1) = 6; one stays only where a minus or a factor
//   other than 1 stands before it. No row has a bracket the question did not have there.
// - The letter's terms are gathered on the side where their coefficient comes out positive
//   (3x + 2 = 5x - 4 gives 2 + 4 = 5x - 3x; 7 = 15 - x gives x = 15 - 7), the left where it
//   comes out 0, except that letters on the left alone stay there and only the numbers move
//   (-3x + 5 = 11 gives -3x = 11 - 5, then 兩邊同除以 (−3)). Where the letter ends on the right,
//   6 = 2x or 5 = x, the two sides are exchanged (等號兩邊互換) before the division, so that the
//   last row always reads x = the answer.
// - A bracket of numbers only is worked out (計算), never 去括號: (1 + 20%)x = 360 is
//   1.2x = 360, a decimal where the bracket was written with decimals or percentages.
// - A coefficient of -1 goes in one row, -x = 3 to x = -3, by 兩邊同乘以 (−1); the plan writes
//   no coefficient 1 or -1 of its own. A negative number in a note stands in brackets with a
//   true minus: 兩邊同除以 (−10).

#include "questions/algebra/Expression.h"

#include <string>
#include <vector>

namespace questions {

// Every move a worked solution draws, the general layout's and the twelve types' alike. Each
// has its note's words (noteOf), where %1 and %2 stand for the numbers the move is by, and its
// name (stepName) in one table.
enum class StepKind {
    ClearDenominators,  // 兩邊同乘以 6
    RemoveBrackets,     // 去括號
    MoveTerms,          // 移項
    Collect,            // 合併同類項
    Calculate,          // 計算: x = 3 × 5 worked out, 0.3x = 2.1 after a constant cancelled
    Divide,             // 兩邊同除以 5
    WholeDenominators,  // 分子、分母同乘以 10: x/0.2 becomes 10x/2
    PercentAsDecimal,   // 把百分數30%化為小數0.3
    SubtractBothSides,  // 0.3x + 0.5 - 0.5 = 2.6 - 0.5
    AddBothSides,       // 0.3x - 0.5 + 0.5 = 2.6 + 0.5
    MultiplyBothSides,  // (x + 5)/3 × 3 = 4 × 3, the multiplication written out
    MultiplyByReciprocal,  // 3/5 x × 5/3 = 12 × 5/3
    DivideBothSides,    // 0.3x/0.3 = 2.1/0.3, the division written out
    NegateBothSides,    // 兩邊同乘以 (−1): -x = 3 becomes x = -3
    SwapSides,          // 等號兩邊互換: 6 = 2x becomes 2x = 6
};

// The note of a step of `kind`; `factor` is the multiplier or the divisor where the move has one,
// written by factorText.
std::string noteOf(StepKind kind, const Rational& factor = Rational());
// A number the sides are multiplied or divided by, as a sentence writes it: 6, 3/4, and a negative
// one in brackets with a true minus, (−10).
std::string factorText(const Rational& factor);
// The note with its %1 and %2 filled from `first` and `second`, numbers as the sheet writes them.
std::string noteOf(StepKind kind, const std::string& first, const std::string& second = std::string());
// The name a student gives the move of `kind` when asked what the step did: 去分母, 去括號, 移項,
// 合併同類項, 等號兩邊互換, 係數化為1 or 計算.
const char* stepName(StepKind kind);

// A denominator that cancels against the multiplier: in term `term` of side `side` (0 left,
// 1 right) the denominator `denominator` goes, leaving `quotient` of the multiplier.
struct Cancel {
    int side = 0;
    int term = 0;
    Rational denominator;
    Rational quotient;
};

struct PlanStep {
    StepKind kind = StepKind::Collect;
    Equation after;
    std::string note;           // "兩邊同乘以 6", "去括號", "移項", "合併同類項", "兩邊同除以 5"
    Rational factor;        // ClearDenominators: the multiplier; Divide: the divisor; NegateBothSides: -1
    std::vector<Cancel> cancels;  // ClearDenominators
    Rational dividend;            // Divide: b of a x = b, the right side the division row writes over a
};

enum class Outcome { One, None, All };

struct LinearPlan {
    int letter = 0;  // vvPosition
    Equation typed;
    std::vector<PlanStep> steps;
    Outcome outcome = Outcome::One;
    Rational answer;        // Outcome::One
    bool decimalAnswer = false;  // the answer is written as a decimal
    // The answer as the record gives it: "-11/10", "1.8", "none" or "all".
    std::string answerText() const;
    // The closing sentence for the equations without one answer, empty otherwise.
    std::string closingSentence() const;
};

// The term c x (`letter`) or c added to the sum `side` as the rows write it: its sign before it,
// the number whole, a decimal of at most three places where `decimals`, else stacked, and no
// coefficient 1 before the letter.
void addTerm(Expr& side, const Rational& c, bool letter, bool decimals);

// Plans the solution of a linear equation (linearOf must have accepted both sides). Throws
// RationalOverflow where a number of the solution leaves 64 bits.
LinearPlan planEquation(const Equation& typed, int letter);

// The sentences that close a plan without one answer.
inline const char kNoSolution[] = "無解";
inline const char kEveryNumber[] = "任何數都是這個方程式的解";

}  // namespace questions
