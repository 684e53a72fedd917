// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Q11 and Q12: a proper fraction times a bracket equals a whole number,
// (b/m)(v + c) = t and (b/m)(v - c) = t, solved by multiplying both sides by m/b.

#include "questions/Question.h"

namespace questions {

// The values as the type picks them, and the drawing of given values.
BracketValues pickQ11(worksheet::RandomSource& random);
BracketValues pickQ12(worksheet::RandomSource& random);
QuestionResult drawQ11Values(worksheet::Canvas& canvas, const BracketValues& values);
QuestionResult drawQ12Values(worksheet::Canvas& canvas, const BracketValues& values);

}  // namespace questions
