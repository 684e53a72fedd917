// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One question of a type drawn into a recorded value, for the window, the renderer and the
// lesson page alike.

#include "questions/QuestionTable.h"
#include "worksheet/RecordedQuestion.h"

namespace questions {

// Draws a fresh question of the binding's type with numbers from `random`. The binding's type
// must be built (binding.draw set).
worksheet::RecordedQuestion recordQuestion(const QuestionBinding& binding, worksheet::RandomSource& random,
                                           worksheet::TextMetrics& metrics);

}  // namespace questions
