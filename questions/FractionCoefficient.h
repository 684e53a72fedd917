// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fraction-coefficient family: a proper fraction in lowest terms times the variable.
//   Q06: b/c · v = d
//   Q07: b/c · v + n = n + d
//   Q08: b/c · v − n = d − n
// Q07 and Q08 take the constant away first and then finish exactly as Q06 does, a few rows
// further down.

#include "questions/Question.h"

namespace questions {

// The values as the type picks them, and the drawing of given values. Q07's and Q08's
// drawings return the constant n in QuestionResult::N.
FractionValues pickQ06(worksheet::RandomSource& random);
FractionConstantValues pickQ07(worksheet::RandomSource& random);
FractionConstantValues pickQ08(worksheet::RandomSource& random);
QuestionResult drawQ06Values(worksheet::Canvas& canvas, const FractionValues& values);
QuestionResult drawQ07Values(worksheet::Canvas& canvas, const FractionConstantValues& values);
QuestionResult drawQ08Values(worksheet::Canvas& canvas, const FractionConstantValues& values);

}  // namespace questions
