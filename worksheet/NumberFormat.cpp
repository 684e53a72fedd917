// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace worksheet {

// Prints the magnitude once in scientific form, splits that text into digits and exponent, and
// lays them out again by hand, so the fixed and scientific forms share one rounding.
QString FloatToStr(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (x == 0.0)
        return QStringLiteral("0");

    // "d.dddddddddddddde+XX": the 15 significant digits and the decimal exponent.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string digits;
    digits += buf[0];
    // Index 1 holds the separator, whatever the locale writes there, and is skipped; index 16 is
    // the 'e', so the signed exponent starts at 17.
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    // The exponent is taken after rounding: 999999999999999.9 rounds to 1.00000000000000e+15 and
    // so comes out as 1E15.
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out += "0.";
            // 0.00012 has digits "12" and exponent -4, so three zeros go between the point and the
            // digits.
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            out += digits;
            // Puts back the zeros stripped above: 1200 has digits "12" and exponent 3, so two are
            // added.
            out.append(static_cast<size_t>(exponent + 1) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exponent) + 1);
            out += '.';
            out += digits.substr(static_cast<size_t>(exponent) + 1);
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return QString::fromStdString(out);
}

QString IntToStr(int n) { return QString::number(n); }

}  // namespace worksheet
