// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PresenterPlacement.h"

#include <algorithm>

namespace app {

// Decides from plain screen rectangles which screen shows the class's board and which the
// teacher's view, and where the board goes once a screen is unplugged. Neither function keeps
// state or touches a window: PresenterMode passes in the screens, stores the placement and moves
// the views.
PresenterPlacement placePresenter(const std::vector<ScreenArea>& screens, const QString& primaryScreen,
                                  bool swapped)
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
    // Multiplied as qint64, so that a very large desktop cannot overflow int.
    const auto area = [](const ScreenArea* s) { return qint64(s->geometry.width()) * s->geometry.height(); };
    auto teacher = std::find_if(order.begin(), order.end(), [&](const ScreenArea* s) { return s->name == primaryScreen; });
    if (primaryScreen.isEmpty() || teacher == order.end())
        teacher = std::min_element(order.begin(), order.end(),
                                   [&](const ScreenArea* a, const ScreenArea* b) { return area(a) < area(b); });
    const ScreenArea* teacherArea = *teacher;
    // The modulo wraps round: of three screens with the teacher's at index 2, (2 + 1) % 3 gives 0,
    // the leftmost. With at least two screens the result is never the teacher's own.
    const ScreenArea* boardArea = order[static_cast<std::size_t>(teacher - order.begin() + 1) % order.size()];
    if (swapped)
        std::swap(teacherArea, boardArea);
    return {boardArea->name, boardArea->geometry, teacherArea->name, teacherArea->available};
}

QString boardScreenAfterRemoval(const PresenterPlacement& current, const std::vector<QString>& remaining,
                                const QString& removed)
{
    if (removed != current.boardScreen && removed != current.teacherScreen)
        return {};
    const auto remains = [&](const QString& name) {
        return std::find(remaining.begin(), remaining.end(), name) != remaining.end();
    };
    // The order is the preference: the teacher's screen is tried before the one the board fills.
    for (const QString& name : {current.teacherScreen, current.boardScreen})
        if (name != removed && remains(name))
            return name;
    return remaining.empty() ? QString() : remaining.front();
}

}  // namespace app
