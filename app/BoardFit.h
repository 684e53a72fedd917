// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the 1024 x 768 board goes on a screen, and how large it is shown. All sizes are the
// platform's logical pixels (after its own scale factor).

#include <QRect>
#include <QSize>

namespace app {

struct BoardPlacement {
    qreal scale = 1.0;  // shown size / logical size of the board
    QRect rect;         // the window's geometry on the screen
};

// A normal window, on a screen anywhere on the desktop (its origin may be negative, or not the
// desktop's). Where the board fits the available area it keeps its own size and sits centred
// across the screen, a sixth of the spare height from the top, moved off a panel that would
// cover it; where it does not, it is scaled down uniformly to the largest size that fits and
// centred in the available area. Either way it lies wholly in the available area.
BoardPlacement placeWindow(QSize board, QRect screen, QRect available);

// Full screen: the board scaled uniformly to fill the screen, centred; the window is the
// screen.
BoardPlacement placeFullScreen(QSize board, QRect screen);

// The largest uniform scale at which `board` fits in `area`.
qreal fitScale(QSizeF board, QSizeF area);

}  // namespace app
