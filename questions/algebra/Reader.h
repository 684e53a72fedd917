// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a typed equation, in UTF-8: any linear equation in one letter, with its planned
// solution, or a refusal in one Traditional Chinese sentence.
//
// Written as a teacher types it: ASCII or the full-width characters of a Chinese input method,
// ×, *, ·, ÷, the minus signs, spaces anywhere or none, implicit products, brackets ( ), [ ] and
// { }, percentages, decimals up to three places, stacked fractions (3/4x, 3/4 x, (3/4)x, 3x/4,
// (x + 1)/2), decimal denominators (x/0.2), mixed numbers (1又1/2) and a closing 。. One tokenizer
// and one parser make the equation's tree, kept as typed: a typed equation is drawn as it was
// typed, whatever its shape (12 = 3/4 x stays so), by the general layout. The twelve types'
// sheets are for their buttons and RANDOM alone.

#include "questions/algebra/Plan.h"
#include "questions/algebra/Values.h"

#include <memory>
#include <string>

namespace questions {

struct Reading {
    // kGeneralType for an equation read (its row written back in `equation`, its solution in
    // `plan`), 0 for a refusal.
    int type = 0;
    int letter = 0;  // vvPosition
    std::string equation;
    std::shared_ptr<const LinearPlan> plan;
    std::string refusal;  // one sentence when there is no question
    // Where the refusal points in the typed text, in UTF-16 units, so that a caret can be put on
    // the value at fault; -1 when it is about the whole equation.
    int faultStart = -1;
    int faultLength = 0;
};

Reading readText(const std::string& utf8);

// The typed text without the white space around it and a closing full stop, which readText
// passes over alike: a row that is a sentence (無解) is compared as this.
std::string trimmedText(const std::string& utf8);

// The worked solution of an equation as typed, whatever its shape; null where it does not read.
std::shared_ptr<const LinearPlan> planOfText(const std::string& utf8);

}  // namespace questions
