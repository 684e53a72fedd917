// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The binding of the window's question buttons to question types. The window, RANDOM and the
// renderer all read this one table.
//
// A button's name and its handler carry the handler number (btnQ07 / btnQ07Click for "Q01"),
// which is not the number in its caption.

#include "questions/Question.h"

#include <QString>
#include <array>

namespace questions {

struct QuestionBinding {
    const char* caption;   // "Q01" .. "Q12"
    int handlerNumber;     // 1 .. 12: btnQ<nn> and btnQ<nn>Click
    QuestionPicker pick = nullptr;  // nullptr while the type is not built yet; pick, then drawValues
    QuestionDrawer drawValues = nullptr;
};

// In caption order.
const std::array<QuestionBinding, 12>& questionTable();

// The binding of a caption ("Q01"), or nullptr.
const QuestionBinding* findByCaption(const QString& caption);
// The binding of a handler number (1..12), or nullptr.
const QuestionBinding* findByHandler(int handlerNumber);

// The binding of a question's type (1 for "Q01"), or nullptr.
const QuestionBinding* findByType(int type);

// Draws a question from its values, exactly as its button draws the values it picks.
QuestionResult drawQuestion(worksheet::Canvas& canvas, const Question& question);

// The captions whose question types are built, comma separated: "Q01, Q02".
QString builtCaptions();

}  // namespace questions
