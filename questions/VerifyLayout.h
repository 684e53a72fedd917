// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 驗算 under a general solution, one more step of the reveal after the answer: a frame in the
// notes' colour holding the heading "驗算" and the check's rows, each side's working on one line
// from the left margin, its fractions stacked:
//
//     ┌───────────────────────────────────────┐
//     │ 驗算                                   │
//     │ 左式 = 3 × (−2) + 1 = −6 + 1 = −5       │
//     │ 右式 = −2 − 3 = −5                      │
//     │ 左式 = 右式                             │
//     └───────────────────────────────────────┘
//
// The frame joins the rows into one band, so the teacher uncovers the whole check with one key.
// A side too long for the sheet goes on under its first "=", as a teacher goes on writing. An
// equation without one answer has its closing sentence as its check, which the solution draws
// already: nothing more is drawn for it.

#include "questions/algebra/Verify.h"
#include "worksheet/Canvas.h"

#include <vector>

namespace questions {

// The frame's heading, drawn on a sheet only with the 驗算.
inline constexpr char kCheckHeading[] = "驗算";

// The height the check takes under the solution's last row, the blank above it included, with
// its rows at `size` points; 0 where nothing is drawn.
int checkHeight(worksheet::Canvas& canvas, const Verification& check, int size);

// Draws the check under the solution, whose last row (with the blank under it) ends at `top`.
// Returns the bottom of what it drew (`top` where it drew nothing).
int drawCheck(worksheet::Canvas& canvas, const Verification& check, int size, int top);

// Whether a sheet's last step uncovers the 驗算: its frame's heading is drawn on it.
bool checkStepOn(const std::vector<worksheet::DrawOp>& sheet);

}  // namespace questions
