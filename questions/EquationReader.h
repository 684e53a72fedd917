// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a typed equation: the algebra core's reader (questions/algebra/Reader.h says what it
// takes) with the entry's text, the question it is and the refusal with its place in the text.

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

// The question row as a teacher would type it back: "x × 30% + 0.5 = 2.6", "3/5 x = 12",
// "(x + 5)/3 = 4", "2/3 (x + 4) = 8"; a general question's as typed. readEquation reads it as that
// equation, a general question kept as typed, with the same answer.
QString equationText(const Question& question);

struct LinearPlan;
// The worked solution of the question's equation: a general question's own plan, or the plan of
// the equation a typed-back row of one of the twelve types says. Null only where that row does
// not read (it always does).
std::shared_ptr<const LinearPlan> planOf(const Question& question);
// The values of one of the twelve types; none for a general question.
std::optional<TypeValues> typeValuesOf(const Question& question);
// The equation rows of the worked solution, top to bottom, each in the reader's own syntax, and
// the answer ("-11/10", "1.8", "none", "all"). The twelve types give the rows their sheets draw
// ("2/9 c = 8", "2/9 c × 9/2 = 8 × 9/2", "c = 36"); a general question its plan's rows
// ("3(x + 1) - 2(x - 1) = 6", ..., "x = -11/10"), without the multiplied and divided rows its
// sheet adds where they fit (QuestionResult::rows has the rows as drawn).
QStringList solutionRows(const Question& question);
QString solutionAnswer(const Question& question);

// The question's values by name, each as the sheet writes it: ("letter", "x"), ("p", "30"),
// ("c", "0.5"), ... The letter is a letter; every other value is a plain decimal number.
std::vector<std::pair<QString, QString>> valueFields(const Question& question);

}  // namespace questions
