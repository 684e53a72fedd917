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
        QRect rect(QPoint(screen.x() + (screen.width() - board.width()) / 2,
                          screen.y() + (screen.height() - board.height()) / 6),
                   board);
        // Off a panel that would cover an edge of it: the whole board inside the available area.
        rect.moveLeft(std::clamp(rect.left(), available.left(), available.right() + 1 - rect.width()));
        rect.moveTop(std::clamp(rect.top(), available.top(), available.bottom() + 1 - rect.height()));
        return {1.0, rect};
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
