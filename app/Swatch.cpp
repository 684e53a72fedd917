// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Swatch.h"

#include <QPainter>

namespace app {

// Paints one colour inside a black edge and reports a press with itself as sender, so that the
// receiver can read the colour from it and need not track which swatch was pressed.
Swatch::Swatch(worksheet::TColor color, QWidget* parent) : QWidget(parent), color_(color) {}

void Swatch::setColor(worksheet::TColor color)
{
    color_ = color;
    update();
}

void Swatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), worksheet::toQColor(color_));
}

void Swatch::mousePressEvent(QMouseEvent*) { emit mouseDown(this); }

}  // namespace app
