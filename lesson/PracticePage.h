// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The students' practice page: one self-contained HTML file of the lesson's equations, for a
// phone or a computer without the program. The first equation is a worked example uncovered step
// by step, the student naming each step; the ones after it leave more and more of their last
// rows for the student to write; one in five shows a worked solution with one wrong row to find.
// Every row the student writes is checked by the algebra core, built to WebAssembly and carried
// in the page; the page's script only shows what the core decides.
//
// The renderer writes it (--practice) and so does the window, for the open plan or the lesson's
// questions so far.

#include "questions/QuestionValues.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace lesson {

// Whether this build carries the core module the page checks rows with (Debian's emscripten was
// there when it was built).
bool practiceAvailable();
// Why a practice page cannot be written by this build.
QString practiceUnavailable();

// The fewest and the most equations a practice page holds.
constexpr int kMinPractice = 2;
constexpr int kMaxPractice = 40;

// The page for `equations`, in their order. `command` is the renderer's command that writes the
// same page again (empty from the window). The same equations give the same bytes.
QByteArray practiceHtml(const std::vector<questions::Question>& equations, const QString& command);

}  // namespace lesson
