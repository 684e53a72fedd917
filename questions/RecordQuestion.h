// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One question of a type drawn into a recorded value, for the window, the renderer and the
// lesson page alike.

#include "questions/QuestionTable.h"
#include "questions/QuestionValues.h"
#include "worksheet/RecordedQuestion.h"

namespace questions {

// Draws a question from its values (a typed equation), exactly as its button draws the values
// it picks. The caption is its type's, empty for a type without a button.
worksheet::RecordedQuestion recordQuestion(const Question& question, worksheet::TextMetrics& metrics);

}  // namespace questions
