// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/Color.h"

namespace worksheet {

// Converts colours between a packed integer and Qt's form, dropping any alpha.
QColor toQColor(TColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

TColor fromQColor(const QColor& c)
{
    // Red takes the low byte: red 1, green 2 and blue 3 pack to 0x030201.
    return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
           static_cast<TColor>(c.blue()) << 16;
}

QString toHex(TColor c) { return toQColor(c).name(QColor::HexRgb); }

}  // namespace worksheet
