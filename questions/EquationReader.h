// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a typed equation: the question type its shape is and the values it is drawn with, or
// any other linear equation in one letter with its planned solution (type kGeneralType), or a
// refusal in one Traditional Chinese sentence.
//
// Written as a teacher types it: ASCII or the full-width characters of a Chinese input method,
// ×, *, ·, ÷, the minus signs, spaces anywhere or none, implicit products, brackets ( ) and
// [ ], percentages, decimals up to three places and stacked fractions (3/4x, 3/4 x, (3/4)x, 3x/4,
// (x + 1)/2). One of the twelve shapes, with values in the ranges where the type's worked
// solution stays true, exact and readable (the README lists them), is that type: x × 30% + 0.5
// = 2.6 is Q02 and 0.3x + 0.5 = 2.6 is Q04, although both say the same. Everything else that is
// linear goes to the general layout.

#include "questions/QuestionValues.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace questions {

struct EquationReading {
    std::optional<Question> question;
    QString refusal;  // one sentence when there is no question
    // Where the refusal points in the typed text (UTF-16 positions), so that a caret can be put
    // on the value at fault; -1 when it is about the whole equation.
    int faultStart = -1;
    int faultLength = 0;
};

EquationReading readEquation(const QString& text);

// The longest text read; anything longer is refused before it is looked at.
constexpr int kMaxEquationLength = 120;

// The question row as a teacher would type it back: "x × 30% + 0.5 = 2.6", "3/5 x = 12",
// "(x + 5)/3 = 4", "2/3 (x + 4) = 8". readEquation gives the same question back.
QString equationText(const Question& question);

struct LinearPlan;
// The worked solution of the question's equation: a general question's own plan, or the plan of
// the equation a typed-back row of one of the twelve types says. Null only where that row does
// not read (it always does).
std::shared_ptr<const LinearPlan> planOf(const Question& question);
// The equation rows of the worked solution, top to bottom, each in the reader's own syntax
// ("3(x + 1) - 2(x - 1) = 6", ..., "x = -11/10"), and the answer ("-11/10", "1.8", "none", "all").
QStringList solutionRows(const Question& question);
QString solutionAnswer(const Question& question);

// The question's values by name, each as the sheet writes it: ("letter", "x"), ("p", "30"),
// ("c", "0.5"), ... The letter is a letter; every other value is a plain decimal number.
std::vector<std::pair<QString, QString>> valueFields(const Question& question);

}  // namespace questions
