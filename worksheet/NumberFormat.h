// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How numbers are written on the worksheet.

#include <QString>

namespace worksheet {

// x rounded to 15 significant digits, in its shortest form: no trailing zeros, no trailing
// separator, "-" before a negative value, "0" for zero, always "." as the separator. Fixed
// notation from 0.00001 up to below 1e15, scientific ("1.5E20", "1E-6") otherwise.
QString FloatToStr(double x);

// Plain decimal, "-" before a negative value.
QString IntToStr(int n);

}  // namespace worksheet
