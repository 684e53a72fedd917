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
// Every row is drawn at 20 points or more, the question at its button's 24 where it fits, the
// notes and the small digits beside struck numbers at 14, the strokes through struck numbers 2
// pixels wide, so that the back row of the classroom reads them; and every row keeps the one
// "=" column. The rows shrink only as far as that (24, 22, 20) to fit the 775 x 577 sheet.
// A row too wide for the sheet goes on under its right side, as a textbook breaks a long row:
//
//        3x + 5 − 2(x − 1)  =  4x + 7 − 6x + 9x − 2x
//                              + 12 − 3
//
// and a solution too tall for one sheet goes on to a further sheet headed "解下列方程（續）",
// which the step key turns to after the first (QuestionResult::continued draws it), its rows on
// the same "=" column. Fewer sheets come first, before the multiplied and divided rows and before
// the larger sizes: a turned sheet hides the rows the class was reading. The answer stays with
// the rows before it where it fits; the 驗算 that does not fit under it begins a sheet of its own.

#include "questions/Question.h"

namespace questions {

// The least sizes the back row reads, in points: rows, and notes with the digits of cancelling.
constexpr int kMinRowSize = 20;
constexpr int kMinNoteSize = 14;

// Draws the first sheet; the further sheets of a long solution are in the result's `continued`.
QuestionResult drawGeneral(worksheet::Canvas& canvas, const GeneralValues& values);

// Whether the solution can be shown at the sizes above: every line and note within the sheet's
// width, however many sheets it takes. Measured with the canvas's metrics; nothing is drawn.
bool generalFits(worksheet::Canvas& canvas, const GeneralValues& values);

}  // namespace questions
