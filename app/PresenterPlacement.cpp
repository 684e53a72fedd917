// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PresenterPlacement.h"

#include <algorithm>

namespace app {

PresenterPlacement placePresenter(const std::vector<ScreenArea>& screens, const QString& windowScreen)
{
    if (screens.size() < 2)
        return {};
    std::vector<const ScreenArea*> order;
    for (const ScreenArea& s : screens)
        order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const ScreenArea* a, const ScreenArea* b) {
        const QPoint p = a->geometry.topLeft();
        const QPoint q = b->geometry.topLeft();
        return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y();
    });
    const auto byName = [&](const ScreenArea* s) { return s->name == windowScreen; };
    const auto here = std::find_if(order.begin(), order.end(), byName);
    const ScreenArea& teacher = here != order.end() ? **here : screens.front();
    const auto at = std::find(order.begin(), order.end(), &teacher);
    const ScreenArea& board = *order[static_cast<std::size_t>(at - order.begin() + 1) % order.size()];
    return {board.name, board.geometry, teacher.name, teacher.available};
}

QString boardScreenAfterRemoval(const PresenterPlacement& current, const std::vector<QString>& remaining,
                                const QString& removed)
{
    if (removed != current.boardScreen && removed != current.teacherScreen)
        return {};
    const auto remains = [&](const QString& name) {
        return std::find(remaining.begin(), remaining.end(), name) != remaining.end();
    };
    for (const QString& name : {current.teacherScreen, current.boardScreen})
        if (name != removed && remains(name))
            return name;
    return remaining.empty() ? QString() : remaining.front();
}

}  // namespace app
