// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramName.h"

namespace app {

QString programName(const QLocale& locale)
{
    if (locale.language() == QLocale::Chinese && locale.territory() == QLocale::Taiwan)
        return QStringLiteral("方程式解題板");
    return QStringLiteral("Solverboard");
}

}  // namespace app
