// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/PainterCanvas.h"

#include "worksheet/Fonts.h"

#include <QPainter>

namespace worksheet {

// Stores a new visible height in the base class before telling the listener, if one is set, and
// paints operations straight into the bitmap.
void PainterCanvas::setVisibleHeight(int pixels)
{
    BasicCanvas::setVisibleHeight(pixels);
    if (onVisibleHeight)
        onVisibleHeight(pixels);
}

void PainterCanvas::draw(const DrawOp& op)
{
    // A painter per operation, so no pen, brush or font carries over to the next.
    QPainter painter(&image_);
    paintOp(painter, op);
}

}  // namespace worksheet
