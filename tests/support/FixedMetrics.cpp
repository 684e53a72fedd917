// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedMetrics.h"

namespace testsupport {

// Sums integer widths character by character, whatever the face and with no kerning: at 24 pt "2x"
// is 16 + 16 = 32 wide.
int FixedMetrics::charWidth(QChar ch, int points)
{
    const int e = em(points);
    if (ch.unicode() >= 0x2E80)
        return e;
    if (ch == QLatin1Char(' '))
        return e / 4;
    return e / 2;
}

// An empty text is 0 wide but keeps its height.
worksheet::TextBox FixedMetrics::measure(const QString&, int points, const QString& text)
{
    int w = 0;
    for (const QChar ch : text)
        w += charWidth(ch, points);
    const int e = em(points);
    return {w, e + e / 8, e};
}

}  // namespace testsupport
