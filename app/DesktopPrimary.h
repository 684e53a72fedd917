// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen the desktop itself calls primary: on a laptop, its own panel, the screen the
// teacher faces. Qt always names one of its screens primary, the first listed when the desktop
// chose none; presenter mode needs to know when there is none, and then decides by size.

#include <QString>

namespace app {

// The primary screen's name as QScreen::name() gives it, or empty when the desktop has none.
QString desktopPrimaryScreen();

}  // namespace app
