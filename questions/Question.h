// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every question routine is: it draws one fresh question with its whole worked solution
// on a canvas, with numbers from a random source, and ends by setting the visible height.
// Each routine is a picker (the letter and the numbers, from the random source) followed by a
// drawing of those values, which a typed equation's values go through as well.

#include "questions/QuestionValues.h"
#include "worksheet/Canvas.h"
#include "worksheet/RandomSource.h"

#include <functional>
#include <string>
#include <vector>

namespace questions {

// What the window keeps after a question.
struct QuestionResult {
    int vvPosition = 0;  // the letter chosen, 1..24
    int N = 0;           // the constant of the whole-number fraction types; 0 for the others
    // The equation rows drawn, top to bottom, in the reader's own syntax: what the record says.
    std::vector<std::string> rows;
    // The further sheets of a solution too tall for one, in order (rows has their rows too):
    // each draws its sheet afresh on the canvas it is given, its wipe, rows and visible height.
    std::vector<std::function<void(worksheet::Canvas&)>> continued;
    // The 驗算 rows drawn under the answer, "左式 = 2 × 3 + 1 = 7"; empty where none is drawn.
    std::vector<std::string> check;
};

// Picks a question's values from the random source, in the order the routine draws them.
using QuestionPicker = QuestionValues (*)(worksheet::RandomSource&);
// Draws a question of the type from its values (which must hold the type's struct).
using QuestionDrawer = QuestionResult (*)(worksheet::Canvas&, const QuestionValues&);

}  // namespace questions
