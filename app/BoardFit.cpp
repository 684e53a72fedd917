// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BoardFit.h"

#include <algorithm>
#include <cmath>

namespace app {

qreal fitScale(QSizeF board, QSizeF area)
{
    if (board.isEmpty() || area.isEmpty())
        return 1.0;
    return std::min(area.width() / board.width(), area.height() / board.height());
}

BoardPlacement placeWindow(QSize board, QRect screen, QRect available)
{
    if (board.width() <= available.width() && board.height() <= available.height()) {
        const QPoint at(screen.x() + (screen.width() - board.width()) / 2,
                        screen.y() + (screen.height() - board.height()) / 6);
        return {1.0, QRect(at, board)};
    }
    const qreal scale = fitScale(board, available.size());
    // Rounded down, so that the shown board never spills a pixel past the available area.
    const QSize shown(static_cast<int>(std::floor(board.width() * scale)),
                      static_cast<int>(std::floor(board.height() * scale)));
    const QPoint at(available.x() + (available.width() - shown.width()) / 2,
                    available.y() + (available.height() - shown.height()) / 2);
    return {fitScale(board, shown), QRect(at, shown)};
}

BoardPlacement placeFullScreen(QSize board, QRect screen) { return {fitScale(board, screen.size()), screen}; }

}  // namespace app
