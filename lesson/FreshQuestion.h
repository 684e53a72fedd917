// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fresh question of a button's type, for the board and the renderer alike: its values picked
// from the generator, then drawn from the values as a typed question of the type is.

#include "questions/QuestionTable.h"
#include "questions/QuestionValues.h"
#include "worksheet/RandomSource.h"

namespace lesson {

// The question a button's type picks next from `random`. The binding must be built (its
// picker set).
questions::Question freshQuestion(const questions::QuestionBinding& binding, worksheet::RandomSource& random);

}  // namespace lesson
