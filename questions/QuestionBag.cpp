// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/QuestionBag.h"

namespace questions {

int QuestionBag::draw(worksheet::RandomSource& random)
{
    if (items_.empty())
        for (int n = 1; n <= 12; ++n)
            items_.push_back(n);
    // The result is used directly as an index, so it must lie in 0..size-1. In a fresh bag index 2
    // yields 3, leaving 1, 2, 4, ..., 12.
    const int k1 = random.random(static_cast<int>(items_.size()));
    const int k2 = items_[static_cast<std::size_t>(k1)];
    items_.erase(items_.begin() + k1);
    return k2;
}

}  // namespace questions
