// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the teacher asks of the lesson, whoever asks it: a key, a control of the board, or the
// teacher's view in presenter mode. Each asks with one Action through one function, so that a
// thing asked for does the same from anywhere: the window runs the actions that move its own
// widgets (full screen, presenter mode, the entry, the pen) and the lesson model the others
// (LessonModel::run).

#include "lesson/KeyTable.h"
#include "questions/QuestionValues.h"

#include <QMetaType>

namespace lesson {

struct Action {
    KeyAction kind = KeyAction::NextStep;
    // Question: the handler number (1..12); Height: the visible height in pixels; Pen: the
    // colour (worksheet::TColor).
    int number = 0;
    // TypedEquation: the equation's question.
    questions::Question typed{};
};

// What a key of the key table asks: a question key names its type by the caption's number, the
// action by the handler's (a number no button has gives 0, which draws nothing).
Action keyAction(const KeyEntry& entry);

}  // namespace lesson

Q_DECLARE_METATYPE(lesson::Action)
