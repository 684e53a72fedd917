// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The typed equations the benchmarks draw: Enter's costs and the floor of painting their sheets
// are measured on the same lines.

#include <QString>
#include <vector>

namespace bench {

// The textbook's equations that no question type draws: read and planned, then drawn by the
// general layout.
inline const std::vector<QString>& generalRows()
{
    static const std::vector<QString> rows{
        QStringLiteral("x + 7 = 15"),          QStringLiteral("5 - 2x = 11"),
        QStringLiteral("3x + 5 = 2x - 1"),     QStringLiteral("1.5x - 2 = 0.5x + 3"),
        QStringLiteral("3(x - 1) = 2(x + 1)"), QStringLiteral("(x + 1)/2 = (x - 1)/3"),
        QStringLiteral("x/2 + x/3 = 5"),       QStringLiteral("x + 25%x = 50"),
        QStringLiteral("2[3(x - 1) - 4] = 5x"), QStringLiteral("(2x - 1)/3 - (x + 2)/4 = 1"),
    };
    return rows;
}

// The longest general solutions: many rows, shrunk to fit the sheet, with multiplied and divided
// rows, where the layout tries the most sizes.
inline const std::vector<QString>& longestRows()
{
    static const std::vector<QString> rows{
        QStringLiteral("(x + 3)/4 + (x - 2)/6 + (x + 1)/8 = (x - 5)/12 + 7"),
        QStringLiteral("(2x - 1)/3 - (5x + 1)/6 = 1"),
        QStringLiteral("3/4(x - 2) + 1/6 = 5/12 x"),
        QStringLiteral("[2(x - 1) + 3]/5 = x - 2"),
        QStringLiteral("12x/35 + 7/18 = 5/42 - x/9"),
        QStringLiteral("1.25x - 0.125 = 3.5 - x"),
    };
    return rows;
}

}  // namespace bench
