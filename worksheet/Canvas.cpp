// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/Canvas.h"

namespace worksheet {

// Turns each painting call into a self-contained operation, filled from the current font, pen,
// brush and point, and hands it to the subclass through draw(). Text and lines move the current
// point afterwards, while a fill leaves it alone.
void BasicCanvas::fillRect(int left, int top, int right, int bottom)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.a = left;
    op.b = top;
    op.c = right;
    op.d = bottom;
    op.color = brush_;
    draw(op);
}

void BasicCanvas::textOut(int x, int y, const QString& text)
{
    const TextBox box = metrics_.measure(face_, size_, text);
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.a = x;
    op.b = y;
    op.color = fontColor_;
    op.text = text;
    op.font = face_;
    op.size = size_;
    op.w = box.w;
    op.h = box.h;
    op.ascent = box.ascent;
    op.brush = brush_;
    draw(op);
    // Text 40 pixels wide at x = 10 leaves the point at 50, so a lineTo that follows starts at the
    // cell's top right.
    penX_ = x + box.w;
    penY_ = y;
}

int BasicCanvas::textWidth(const QString& text) { return metrics_.measure(face_, size_, text).w; }

void BasicCanvas::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void BasicCanvas::lineTo(int x, int y)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.a = penX_;
    op.b = penY_;
    op.c = x;
    op.d = y;
    op.color = penColor_;
    op.width = penWidth_;
    draw(op);
    penX_ = x;
    penY_ = y;
}

}  // namespace worksheet
