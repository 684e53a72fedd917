// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every question routine is: it draws one fresh question with its whole worked solution
// on a canvas, with numbers from a random source, and ends by setting the visible height.

#include "worksheet/Canvas.h"
#include "worksheet/RandomSource.h"

namespace questions {

// What the window keeps after a question.
struct QuestionResult {
    int vvPosition = 0;  // the letter chosen, 1..24
    int N = 0;           // the constant of the whole-number fraction types; 0 for the others
};

using QuestionRoutine = QuestionResult (*)(worksheet::Canvas&, worksheet::RandomSource&);

}  // namespace questions
