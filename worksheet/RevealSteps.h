// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The steps of the reveal: the visible heights at which the worksheet comes to rest when the
// teacher uncovers the worked solution one row band at a time from the keyboard.
//
// A row band is a run of drawn cells and lines that overlap or touch vertically: a plain row, a
// fraction row with its small quotients, remainders, cancel strokes and the notes that touch
// it, or a note line on its own. Bands are read from what the question drew, never from a list
// of rows, so they follow a row or a note that moves. The first step is the question's own reveal height; each
// further step ends in the blank space under one band (Q01, 0.3x = 1.5, letter x):
//
//    24 +--------------------+  解下列方程
//    59 +--------------------+
//    72 +--------------------+  x × 30% = 1.5
//   108 +--------------------+
//       ....................... 120   step 1: the question (its reveal height)
//   132 +--------------------+  把百分數30%化為小數0.3
//   149 +--------------------+
//       ....................... 158   step 2: half the gap under the band
//   168 +--------------------+  0.3x = 1.5
//   204 +--------------------+
//       ....................... 216   step 3: half the gap, here a whole half row
//   ...
//
// A step b shows the pixel rows [0, b) of the worksheet, exactly like a visible height set with
// the bar. The keys that move between steps are the functions at the end of this file:
//
//   | keys                                  | what they do                                  |
//   |---------------------------------------|-----------------------------------------------|
//   | PageDown, Space, Right, Down          | uncover the next step (nextStep)              |
//   | PageUp, Left, Up, Backspace           | cover the last uncovered step (previousStep)  |
//   | Home                                  | the question alone (firstStep)                |
//   | End                                   | the whole worked solution (lastStep)          |

#include "worksheet/Canvas.h"

#include <vector>

namespace worksheet {

// The bar under the worksheet: its rows start at the visible height, and the cover that hides
// the rest of the sheet starts with it.
constexpr int kBarHeight = 3;

// The visible heights the bar under the worksheet can hold: a drag leaves at least `min` (and
// snaps to 0 there) and at most the pane's height less 30 less the bar's 3 pixels. The window's
// geometry keeps the same two numbers for the bar itself.
struct RevealLimits {
    int min;
    int max;
};
constexpr RevealLimits kBarLimits{30, kPaneHeight - 30 - kBarHeight};

// The grip: a band of the cover right under the bar, drawn so that it can be seen, where a
// press takes the bar as a press on the bar does. 12 rows make the bar and its grip 15 rows,
// which, with the board filling the screen's height in full screen, is 16 mm on a 65-inch
// touch panel, 18 mm on a 75-inch one and 24 mm on an 80-inch projection: a finger's 7-10 mm
// fits with room for where a touch frame places it. A band much taller would take strokes
// begun just under the rows the class sees for a grab of the bar.
constexpr int kBarGrip = 12;

// Whether a press `y` pixels below the top of the bar takes the bar: on the bar or on its grip.
// Above the bar is the worksheet, which the pen writes on. The rest of the cover takes nothing:
// a stroke or a tap that begins there moves nothing and uncovers nothing, so that writing
// under the question never shows the answer.
constexpr bool pressTakesBar(int y) { return y >= 0 && y < kBarHeight + kBarGrip; }

// Pixel rows [top, bottom) of the worksheet.
struct RowBand {
    int top = 0;
    int bottom = 0;
};

// The row bands of a drawn question, top to bottom, disjoint and in order. Only what the last
// whole-sheet fill (the wipe that starts every question) left standing counts, and that fill is
// background, not a band. A text covers its cell [y, y + cell height), a line its rows widened
// by half its pen width to each side, any other fill its rectangle; all of it clipped to the
// worksheet bitmap, since what lies outside it is never seen. Runs that touch, with no blank
// row between them, are one band: a stacked fraction's numerator, bar and denominator often
// just touch, and a step needs blank space to rest in.
std::vector<RowBand> rowBands(const std::vector<DrawOp>& ops);

// The steps of a drawn question: strictly increasing visible heights, the first the question's
// reveal height, each further one in the blank space under one band below it, the last under
// every drawn cell and line.
//
// Where in the blank gap: half way down it, but never more than half a row (fSize / 2) under
// the band. Half way leaves a margin on both sides for ink that may reach past a cell (another
// stand-in face, Chinese characters from the fallback face, antialiased text), and it puts the
// bar where the questions put their own reveal heights (Q01's 120 lies half way between its
// question row and its note). The cap keeps the bar with the row it has just uncovered where
// the gap is wide, and makes the last step end just under the answer rather than at the foot of
// the sheet; the foot of the bitmap stands for the next band under the last one.
//
// The bar's limits: a question's reveal height outside limits.min..limits.max is brought into
// that range (a step of 0 would hide the question, and 0 is the height every key reopens from);
// further steps are at most limits.max, and a step that would not lie below the one before it
// is left out. With the worksheet 577 high and the bar reaching 692, neither happens to the
// questions this program draws.
std::vector<int> revealSteps(const std::vector<DrawOp>& ops, int revealHeight,
                             RevealLimits limits = kBarLimits);

// Moving between steps from the visible height as it is now, which a drag may have left
// between two steps, short of the first, or at 0 (hidden). Each returns the new visible height;
// with no steps (no question drawn yet) each returns the height unchanged.
//
// Uncovers the next step: the least step greater than the height, so from 0, or from a height
// short of the question's reveal height, it is the question. From the last step or beyond it
// there is nothing more to uncover and the height stays as it is: a key never covers what a
// drag has uncovered.
int nextStep(const std::vector<int>& steps, int visibleHeight);

// Covers the last uncovered step: the greatest step less than the height. The question is the
// floor: from the question itself, from a height short of it and from 0 the result is the
// question, since a teacher who presses the key once too often wants the question on the board,
// not a blank worksheet.
int previousStep(const std::vector<int>& steps, int visibleHeight);

// The question alone, and the whole worked solution.
int firstStep(const std::vector<int>& steps, int visibleHeight);
int lastStep(const std::vector<int>& steps, int visibleHeight);

// Where a drag of the bar that stops within `reach` pixels of a step comes to rest: on that
// step (the nearer one, the upper on a tie), so that a near miss does not leave a row cut in
// half. A stop further from every step, and 0 (the worksheet closed), stay as they are.
constexpr int kStepSnapReach = 8;
int snapToStep(const std::vector<int>& steps, int height, int reach = kStepSnapReach);

// The visible height a drag of the bar by dy pixels from `start` proposes: held within the
// limits, and 0 (the worksheet closed) at the least of them.
int proposedHeight(int start, int dy, RevealLimits limits = kBarLimits);

}  // namespace worksheet
