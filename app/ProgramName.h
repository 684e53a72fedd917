// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's name as its menu entry gives it (packaging/solverboard.desktop): its
// Name[zh_TW] on a Traditional Chinese desktop of Taiwan, its Name elsewhere, matched as the
// desktop matches an entry's names. The task bar and the windows' titles show it.

#include <QLocale>
#include <QString>

namespace app {

QString programName(const QLocale& locale = QLocale::system());

}  // namespace app
