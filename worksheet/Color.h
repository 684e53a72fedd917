// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Worksheet colours are 24-bit values written 0x00BBGGRR: red in the low byte.

#include <QColor>
#include <QString>
#include <cstdint>

namespace worksheet {

using TColor = std::uint32_t;

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kNavy = 0x800000;

constexpr int redOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

QColor toQColor(TColor c);
TColor fromQColor(const QColor& c);
QString toHex(TColor c);  // "#RRGGBB"

}  // namespace worksheet
