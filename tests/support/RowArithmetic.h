// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tests' own reading of a worked solution's row in the reader's syntax ("3(x + 1) - 2x = 6",
// "(x + 1)/2 = 5", "x = -11/10"), worked in their own exact arithmetic as lhs - rhs = a x + b,
// independent of the program's reader and planner. The unit tests and the fuzzer both check
// every row with it.

#include "Rational.h"

#include <string>

namespace testsupport {

struct Lin {
    Rational a, b;
};

// Reads `row` into `out`; false where the row is not an equation of one letter, linear.
bool readRow(const std::string& row, Lin& out);

// Whether two equations a x + b = 0 have the same solutions (none, all, or the same one).
bool sameSolutions(const Lin& p, const Lin& q);

// What a row of a worked solution writes that no teacher writes, empty where nothing: a
// coefficient 1 or -1 before the letter ("1x", "-1x") where the question's row `typedRow` has
// none, or a kind of bracket that it has nowhere.
std::string unteacherlyWriting(const std::string& row, const std::string& typedRow);

}  // namespace testsupport
