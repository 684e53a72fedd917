// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a typed equation, in UTF-8: the question type its shape is and the values it is drawn
// with, or any other linear equation in one letter with its planned solution (kGeneralType), or a
// refusal in one Traditional Chinese sentence.
//
// Written as a teacher types it: ASCII or the full-width characters of a Chinese input method,
// ×, *, ·, ÷, the minus signs, spaces anywhere or none, implicit products, brackets ( ) and
// [ ], percentages, decimals up to three places and stacked fractions (3/4x, 3/4 x, (3/4)x, 3x/4,
// (x + 1)/2). One tokenizer and one parser make the equation's tree; one of the twelve shapes
// on that tree, with values in the ranges where the type's worked solution stays true, exact
// and readable (the README lists them), is that type: x × 30% + 0.5 = 2.6 is Q02 and
// 0.3x + 0.5 = 2.6 is Q04, although both say the same. Everything else that is linear goes to
// the general layout.

#include "questions/algebra/Plan.h"
#include "questions/algebra/Values.h"

#include <memory>
#include <string>

namespace questions {

struct Reading {
    // 1 to 12 for one of the twelve types (its values in `values`), kGeneralType for any other
    // linear equation (its row written back in `equation`, its solution in `plan`), 0 for a
    // refusal.
    int type = 0;
    int letter = 0;  // vvPosition
    TypeValues values;
    std::string equation;
    std::shared_ptr<const LinearPlan> plan;
    std::string refusal;  // one sentence when there is no question
    // Where the refusal points in the typed text, in UTF-16 units, so that a caret can be put on
    // the value at fault; -1 when it is about the whole equation.
    int faultStart = -1;
    int faultLength = 0;
};

Reading readText(const std::string& utf8);

// The worked solution of an equation as typed, whatever its shape; null where it does not read.
std::shared_ptr<const LinearPlan> planOfText(const std::string& utf8);

}  // namespace questions
