// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson page: one self-contained HTML file with the board, its pre-drawn questions, their
// steps and a pen, for a classroom that has only a browser.
//
// The file loads nothing from outside itself. Its script reads one JSON block (the questions'
// recorded operations and steps, the board's components, the glyphs) and draws SVG from it; it
// lays nothing out of its own. Every text, on the worksheet and on the buttons, is drawn with
// the outlines of the glyphs the board's own fonts place there, each glyph defined once and
// reused, so the page looks the same on a device without these fonts and is sharp at any zoom.
//
// Which questions: the types --question names (a caption, a list, or RANDOM for all twelve in
// caption order), `perType` questions of each; question i of the file (from 0) is drawn with
// seed + i, so any of them can be drawn again alone with --question and --seed.

#include "tools/render/Handout.h"
#include "tools/render/Render.h"

#include <QByteArray>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <vector>

namespace render {

// The question types of a lesson, each once, in the order the choice names them.
std::vector<const questions::QuestionBinding*> lessonTypes(const QuestionChoice& choice);

// The lesson's questions: `perType` of each type in turn, question i drawn with seed + i.
std::vector<RenderedQuestion> drawLessonQuestions(const QuestionChoice& choice, int perType, std::uint32_t seed,
                                                  worksheet::TextMetrics& metrics);

// SVG path data ("m", "l", "c" and "z", relative, in whole units) of an outline: every point
// rounded to the nearest whole unit, and nothing else lost.
QString svgPathData(const QPainterPath& path);

// The whole page. The same questions give the same bytes.
// `logoAddress` is the logo's address as configured; the page links only to an openable one.
// A `plan` (the teacher's file of equations) is walked in its order: at the end of the newest
// question the next step shows the file's next.
QByteArray lessonHtml(const std::vector<RenderedQuestion>& questions, const QString& logoAddress,
                      const QString& command, bool plan = false);

// The command that writes the same lesson again.
QString lessonCommand(const QuestionChoice& choice, int perType, std::uint32_t seed);

// The file a lesson goes to without -o.
QString defaultLessonName(std::uint32_t seed);

}  // namespace render
