// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers and questions written back in the reader's own syntax.

#include "questions/algebra/Values.h"

#include <string>

namespace questions {

// Hundredths in their shortest exact decimal: 7 -> "0.07", 30 -> "0.3", 100 -> "1", 1710 -> "17.1",
// -10 -> "-0.1", 0 -> "0".
std::string decimalOfHundredths(long long hundredths);

// The question row of type `type` (1 to 12) as a teacher would type it back: "x × 30% + 0.5 = 2.6",
// "3/5 x = 12", "(x + 5)/3 = 4", "2/3 (x + 4) = 8". readText reads it as that equation, kept as
// typed, with the same answer.
std::string typedEquation(int type, const TypeValues& values);

// The letter at vvPosition (1..24, held within them), "x".
std::string letterText(int position);

}  // namespace questions
