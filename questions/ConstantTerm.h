// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Equations with a decimal coefficient and a decimal constant term on the left:
//   Q02  v × 30% + 0.5 = 2.6      Q03  v × 30% - 0.7 = 3.2
//   Q04  0.3x + 1.5 = 3.3         Q05  0.4y - 0.7 = 5.3
// The constant is taken away on both sides, then both sides are divided by the coefficient.

#include "questions/Question.h"

#include <QString>

namespace questions {

// The values as the type picks them, and the drawing of given values.
ConstantTermValues pickQ02(worksheet::RandomSource& random);
ConstantTermValues pickQ03(worksheet::RandomSource& random);
ConstantTermValues pickQ04(worksheet::RandomSource& random);
ConstantTermValues pickQ05(worksheet::RandomSource& random);
QuestionResult drawQ02Values(worksheet::Canvas& canvas, const ConstantTermValues& values);
QuestionResult drawQ03Values(worksheet::Canvas& canvas, const ConstantTermValues& values);
QuestionResult drawQ04Values(worksheet::Canvas& canvas, const ConstantTermValues& values);
QuestionResult drawQ05Values(worksheet::Canvas& canvas, const ConstantTermValues& values);

// A number held in whole tenths, written exactly in its shortest form:
// 7 -> "0.7", 10 -> "1", 171 -> "17.1", -1 -> "-0.1", 0 -> "0".
QString tenthsText(int tenths);

}  // namespace questions
