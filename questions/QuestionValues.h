// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A question as data: the letter and the numbers its worked solution is drawn with. A random
// question's picker fills one of these from the random source; a typed equation's reader fills
// the same struct; the drawing is a pure function of it. Decimals are held as whole numbers of
// hundredths, so every number written on the sheet is exact.
//
// `letter` is the variable's 1-based position in the letter alphabet (vvPosition, 1..24).

#include "questions/algebra/Values.h"

#include <QString>
#include <memory>
#include <variant>

namespace questions {

struct LinearPlan;

// Any other linear equation a teacher types: the equation as the reader wrote it back and its
// worked solution (planned once, when it was read). Drawn by the general layout; no button and
// no random picker makes one.
struct GeneralValues {
    int letter = 1;
    QString equation;  // in the reader's syntax: "3(x + 1) - 2(x - 1) = 6"
    std::shared_ptr<const LinearPlan> plan;
    // 驗算 drawn under the answer: the lesson's setting, not part of which question it is.
    bool check = true;
    bool operator==(const GeneralValues& o) const { return letter == o.letter && equation == o.equation; }
};

using QuestionValues = std::variant<PercentTimesValues, ConstantTermValues, FractionValues, FractionConstantValues,
                                    OverDivisorValues, BracketValues, GeneralValues>;

// A question of one type: the caption's number (1 for "Q01" .. 12 for "Q12") and its values.
struct Question {
    int type = 0;
    QuestionValues values;
    bool operator==(const Question& o) const { return type == o.type && values == o.values; }
    bool operator!=(const Question& o) const { return !(*this == o); }
};

}  // namespace questions
