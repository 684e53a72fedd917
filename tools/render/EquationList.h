// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typed equations of --equation and --equations, read whole before anything is drawn, so
// that a refusal leaves no partial output.

#include "questions/QuestionValues.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace render {

struct EquationList {
    std::vector<questions::Question> questions;
    QString error;  // one line: "FILE:LINE: why" (or the reason the file could not be read)
};

// One equation a line, UTF-8; blank lines and lines starting with "#" are skipped. `name` is
// the file's name as the refusals print it.
EquationList readEquationLines(const QByteArray& bytes, const QString& name);
EquationList readEquationFile(const QString& path);

// The one equation of --equation.
EquationList readOneEquation(const QString& text);

// At most this many equations a file, a handout's worth; and at most this many bytes.
constexpr int kMaxEquations = 1000;
constexpr qint64 kMaxEquationFileBytes = 1 << 20;

// The value as a shell reads it back: quoted when it holds anything but plain name characters.
QString shellQuoted(const QString& value);

}  // namespace render
