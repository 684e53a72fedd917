// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which screen gets which view in presenter mode: the teacher's view opens on the desktop's
// primary screen (the laptop's own panel) and the class's board fills another, wherever the
// window stood, so that the worked answer never reaches the projector by chance. All rectangles
// are the platform's logical pixels on the desktop.
//
// Screens are named as the platform names them ("HDMI-1", "eDP-1"); a name stays the same
// while a screen is plugged in, which is what lets presenter mode tell which of its screens
// went when one is unplugged.

#include <QRect>
#include <QString>
#include <vector>

namespace app {

struct ScreenArea {
    QString name;
    QRect geometry;   // the whole screen
    QRect available;  // without the desktop's panels
};

struct PresenterPlacement {
    QString boardScreen;    // empty: presenter mode needs a second screen
    QRect board;            // the board's window: the whole screen, as full screen
    QString teacherScreen;
    QRect teacher;          // the teacher's view: the screen's available area
    bool possible() const { return !boardScreen.isEmpty(); }
};

// With two or more screens, the teacher's view goes to the primary screen; on a desktop with
// none (or one not listed), to the smallest screen, the leftmost of equals: a laptop's panel is
// seldom larger than a projector. The board goes to the next screen to the right of the
// teacher's (left to right by their left edges, then top to bottom), coming round to the
// leftmost from the rightmost. `swapped` exchanges the two, for a desktop whose primary screen
// is the projector.
PresenterPlacement placePresenter(const std::vector<ScreenArea>& screens, const QString& primaryScreen,
                                  bool swapped = false);

// Where the board goes when the screen `removed` is unplugged during presenter mode: empty
// while both views' screens remain (presenter mode goes on); otherwise presenter mode ends and
// the board comes back on the teacher's screen (where it stood before) if that remains, else
// on the screen it fills, else on the first screen that remains.
QString boardScreenAfterRemoval(const PresenterPlacement& current, const std::vector<QString>& remaining,
                                const QString& removed);

}  // namespace app
