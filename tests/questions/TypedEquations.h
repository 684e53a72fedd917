// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed general equations that between them reach every step and row form of a general sheet:
// brackets, fractions, decimals, percentages, no answer, every number, a long solution.

namespace testsupport {

inline const char* const kTypedGeneralEquations[] = {
    "3(x + 1) - 2(x - 1) = 6", "(x + 1)/2 = (x - 1)/3", "0.3x + 1.2 = 0.5x - 0.4", "x/4 = 3",
    "2x + 1 = 2x + 3", "2(x + 1) = 2x + 2", "3/4(x - 2) + 1/6 = 5/12 x", "[2(x - 1) + 3]/5 = x - 2",
    "25%x + 1.5 = 0.75x", "x = 2.5", "x = 6/4", "-x + 7 = 2x - 8", "3/4(x - x) = 2",
    "(2x - 1)/3 - (5x + 1)/6 = 1", "1.25x - 0.125 = 3.5 - x", "7 = 3 × 5 - x",
    "12x/35 + 7/18 = 5/42 - x/9", "(x + 3)/4 + (x - 2)/6 + (x + 1)/8 = (x - 5)/12 + 7",
};

}  // namespace testsupport
