// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing questions for the renderer: one question on a recording canvas, and its ops as
// JSON, a PNG image or a PDF page.

#include "questions/QuestionTable.h"
#include "questions/QuestionValues.h"
#include "worksheet/RecordedQuestion.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace render {

// A recorded question (its caption, letter, operations, reveal height and steps, exactly as the
// window puts it on the board) with what the renderer writes of where it came from.
struct RenderedQuestion : worksheet::RecordedQuestion {
    std::uint32_t seed = 0;
    QString letter;  // the letter's text, from its position
    // A typed equation's question, drawn from its values rather than from a seed.
    std::optional<questions::Question> typed;
};

// Draws the question with a generator seeded with `seed`.
RenderedQuestion renderQuestion(const questions::QuestionBinding& binding, std::uint32_t seed,
                                worksheet::TextMetrics& metrics);

// Draws a typed equation's question from its values.
RenderedQuestion renderTyped(const questions::Question& question, worksheet::TextMetrics& metrics);

// One line of JSON, without the newline. A typed question's record carries its equation and
// its values by name in place of the seed.
QString toJson(const RenderedQuestion& q);

// The whole worksheet, every row of it, with `scale` pixels to a worksheet pixel (the image
// carries the scale as its device pixel ratio); a solution on further sheets has them under
// the first, one worksheet high each.
QImage toImage(const RenderedQuestion& q, qreal scale = 1.0);

// Paints the first sheet's ops onto a painter whose units are worksheet pixels.
void paintQuestion(QPainter& painter, const RenderedQuestion& q);

}  // namespace render
