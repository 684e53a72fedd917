// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Q09 and Q10: a sum or difference over a whole divisor equals a whole number,
// (v + 5) / 3 = 4 and (v - 5) / 3 = 4, the left side written as a stacked fraction.

#include "questions/Question.h"

namespace questions {

QuestionResult drawQ09(worksheet::Canvas& canvas, worksheet::RandomSource& random);
QuestionResult drawQ10(worksheet::Canvas& canvas, worksheet::RandomSource& random);

}  // namespace questions
