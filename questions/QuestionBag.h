// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RANDOM's bag: the question types not yet drawn in the current cycle of twelve.
//
// Holds handler numbers (1..12, see QuestionTable), as the window's invisible list box does.
// Each draw takes one at random and removes it; an empty bag is first refilled with 1..12 in
// that order. So twelve draws in a row give every question type once, in a random order, and
// the thirteenth starts a new cycle.

#include "worksheet/RandomSource.h"

#include <vector>

namespace questions {

class QuestionBag {
public:
    // The handler number of the next question type: refills the bag with 1, 2, ..., 12 when it
    // is empty, takes the item at index random(number of items) and removes it (later items
    // move down by one).
    int draw(worksheet::RandomSource& random);

    // The handler numbers left in this cycle, in their order in the bag.
    const std::vector<int>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<int> items_;
};

}  // namespace questions
