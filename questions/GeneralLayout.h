// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's drawing of any planned linear equation: the question row as typed, then for each
// step of the plan its note and the equation after it, every row aligned on its "=", fractions
// stacked, the closing sentence where the equation has no one answer.
//
//     解下列方程
//          x + 1      x - 1
//          -----  =  -----                  the question, full size
//            2          3
//        3 x + 1    2 x - 1
//        6̸ × ---- = 6̸ × ----   兩邊同乘以 6    struck denominators and multipliers, the note beside
//            2̸ 1        3̸ 1
//       3(x + 1)  =  2(x - 1)
//        3x + 3   =  2x - 2    去括號
//     ...
//
// A long solution stays in one column: the rows after the question are drawn at the largest
// size (24 down to 12 points, with roomy gaps between the rows before narrow ones) at which every
// row fits the 775 x 577 sheet, so that the eye reads
// straight down one "=" column and the question keeps the size its button would give it (unless
// the question itself is too wide for the sheet, when it shrinks with them).

#include "questions/Question.h"

namespace questions {

QuestionResult drawGeneral(worksheet::Canvas& canvas, const GeneralValues& values);

// The point size the rows after the question are drawn at.
int generalRowSize(worksheet::Canvas& canvas, const GeneralValues& values);

}  // namespace questions
