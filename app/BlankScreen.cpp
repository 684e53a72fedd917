// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BlankScreen.h"

#include <QPalette>

namespace app {

// Lays a black child widget over the board's rectangle, as measured at construction; it starts
// hidden and is shown and hidden through setBlanked() or a press on it.
BlankScreen::BlankScreen(QWidget* board) : QWidget(board)
{
    setObjectName(QStringLiteral("blankScreen"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setGeometry(board->rect());
    hide();
}

void BlankScreen::setBlanked(bool blanked)
{
    setVisible(blanked);
    // Raised each time, or siblings stacked above would show through.
    if (blanked)
        raise();
}

void BlankScreen::mousePressEvent(QMouseEvent*) { hide(); }

}  // namespace app
