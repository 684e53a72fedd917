// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Q01: the variable times a whole percentage equals a decimal, v x 30% = 1.5.

#include "questions/Question.h"

namespace questions {

// Picks the values (the letter, a = 2..9, p = 20, 30, ..., 90).
PercentTimesValues pickQ01(worksheet::RandomSource& random);
QuestionResult drawQ01Values(worksheet::Canvas& canvas, const PercentTimesValues& values);

}  // namespace questions
