// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Q09 and Q10: a sum or difference over a whole divisor equals a whole number,
// (v + 5) / 3 = 4 and (v - 5) / 3 = 4, the left side written as a stacked fraction.

#include "questions/Question.h"

namespace questions {

// The values as the type picks them, and the drawing of given values.
OverDivisorValues pickQ09(worksheet::RandomSource& random);
OverDivisorValues pickQ10(worksheet::RandomSource& random);
QuestionResult drawQ09Values(worksheet::Canvas& canvas, const OverDivisorValues& values);
QuestionResult drawQ10Values(worksheet::Canvas& canvas, const OverDivisorValues& values);

}  // namespace questions
