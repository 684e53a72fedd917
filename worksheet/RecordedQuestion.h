// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A question as one value: everything a question routine drew, the height it left visible and
// the steps of its reveal. The window shows it, the renderer writes it out as JSON, and the
// lesson page draws exactly it; none of them lays anything out again.

#include "worksheet/Canvas.h"

#include <QString>
#include <functional>
#include <vector>

namespace worksheet {

// One sheet as drawn: its operations, the height it left visible and its reveal's steps.
struct RecordedSheet {
    std::vector<DrawOp> ops;
    int revealHeight = 0;
    std::vector<int> steps;
};

struct RecordedQuestion {
    QString caption;           // "Q01" .. "Q12"
    int vvPosition = 0;        // the letter's position, 1..24
    int N = 0;                 // the constant of the whole-number fraction types; 0 for the others
    std::vector<DrawOp> ops;   // in the order drawn; a text carries its cell colour and ascent
    int revealHeight = 0;      // the visible height the routine set last
    std::vector<int> steps;    // revealSteps(ops, revealHeight): the same steps the window moves by
    std::vector<QString> rows; // the equation rows drawn, top to bottom, in the reader's syntax
    // The further sheets of a solution too tall for one, in order; the step key turns to each
    // after the one before, as a page of the lesson of its own. `rows` holds their rows too.
    std::vector<RecordedSheet> continued;
    std::vector<QString> check; // the 驗算 rows drawn under the answer, if any
};

// Runs `draw` on a recording canvas measured by `metrics` and returns what it drew, the height
// it left visible and the steps computed from those. Caption, letter, N and rows are the caller's.
RecordedQuestion recordSheet(TextMetrics& metrics, const std::function<void(Canvas&)>& draw);
// The same for a further sheet.
RecordedSheet recordFurtherSheet(TextMetrics& metrics, const std::function<void(Canvas&)>& draw);

// Whether one drawing is the other with more drawn after it (or both the same): what was drawn
// first stands where it stood, so ink written over it still fits it.
bool oneLeadsTheOther(const std::vector<DrawOp>& x, const std::vector<DrawOp>& y);

// As far down the steps `to` as `height` is down the steps `from`: the same number of steps
// uncovered wherever the rows went, never past the last. A height off every step (a drag left
// it between two) stays, within the last step.
int sameStep(const std::vector<int>& from, const std::vector<int>& to, int height);

// Where the reveal stands after the 驗算 is turned off or on, `from` the sheet's steps before and
// `to` after, each `...Check` whether its last step uncovers the check: as many rows uncovered as
// before, where the rows may have changed with it (a solution that keeps to one sheet with its
// check leaves out a worked row); at the answer or its check, the answer, the check still covered.
// A height off every step goes as sameStep has it.
int stepAfterToggle(const std::vector<int>& from, bool fromCheck, const std::vector<int>& to, bool toCheck,
                    int height);

}  // namespace worksheet
