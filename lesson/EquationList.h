// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typed equations of --equation and --equations, and the window's lesson plan: read whole
// before anything is drawn. The renderer takes a file only when it is whole, so that a refusal
// leaves no partial output; the window opens a plan with its good lines and says which it left out.

#include "lesson/StripLine.h"
#include "questions/QuestionValues.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace lesson {

// A line the reader left out, with the reason: "FILE:LINE: why".
struct RefusedLine {
    int line = 0;  // 1-based
    QString reason;
    QString why;  // the reason alone, without the file and line
    QString text;  // the line as read (a byte that is not UTF-8 read as "�")
};

// A left-out line as the title strip names it, "第 4 行「2x = = 5」：" and the reason; a narrow
// strip shortens the quoted line before the reason.
StripLine leftOutLine(const RefusedLine& refused);

struct EquationList {
    std::vector<questions::Question> questions;  // the good lines, in the file's order
    std::vector<int> lines;                      // the line of each question, 1-based
    std::vector<RefusedLine> refused;            // every bad line, in the file's order
    QString error;  // the file as a whole: unreadable, too large, too many or no equations
    // Nothing wrong at all: the strict readers (the renderer) take a file only then.
    bool whole() const { return error.isEmpty() && refused.empty(); }
    // What is wrong, one line each: every refused line, then the file's own error.
    QString problems() const;
};

// One equation a line, UTF-8; blank lines and lines starting with "#" are skipped. `name` is
// the file's name as the refusals print it. Every line is read: a bad line is named in
// `refused` and the good ones are kept.
EquationList readEquationLines(const QByteArray& bytes, const QString& name);
EquationList readEquationFile(const QString& path);

// The one equation of --equation.
EquationList readOneEquation(const QString& text);

// At most this many equations a file, a handout's worth; and at most this many bytes.
constexpr int kMaxEquations = 1000;
constexpr qint64 kMaxEquationFileBytes = 1 << 20;

// The value as a shell reads it back: quoted when it holds anything but plain name characters.
QString shellQuoted(const QString& value);

}  // namespace lesson
