// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Q01: the variable times a whole percentage equals a decimal, v x 30% = 1.5.

#include "questions/Question.h"

namespace questions {

QuestionResult drawQ01(worksheet::Canvas& canvas, worksheet::RandomSource& random);

}  // namespace questions
