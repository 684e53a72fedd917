// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing questions for the renderer: one question on a recording canvas, and its ops as
// JSON, a PNG image or a PDF page.

#include "questions/QuestionTable.h"
#include "worksheet/RecordingCanvas.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

namespace render {

struct RenderedQuestion {
    QString caption;
    std::uint32_t seed = 0;
    QString letter;
    int revealHeight = 0;
    std::vector<worksheet::DrawOp> ops;
};

// Draws the question with a generator seeded with `seed`.
RenderedQuestion renderQuestion(const questions::QuestionBinding& binding, std::uint32_t seed,
                                worksheet::TextMetrics& metrics);

// One line of JSON, without the newline.
QString toJson(const RenderedQuestion& q);

// The whole worksheet, every row of it, with `scale` pixels to a worksheet pixel (the image
// carries the scale as its device pixel ratio).
QImage toImage(const RenderedQuestion& q, qreal scale = 1.0);

// Paints the ops onto a painter whose units are worksheet pixels.
void paintQuestion(QPainter& painter, const RenderedQuestion& q);

}  // namespace render
