// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/QuestionBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

using questions::QuestionBag;

// Scripted indices show the bag's exact mechanics: refilled 1..12 in order, the item at the
// drawn index taken out, later items moving down.
TEST(QuestionBag, TakesTheItemAtTheDrawnIndexAndRefillsInOrder)
{
    QuestionBag bag;
    EXPECT_TRUE(bag.items().empty());

    worksheet::ScriptedRandom first({11, 0, 9});
    EXPECT_EQ(bag.draw(first), 12);  // index 11 of 1..12
    EXPECT_EQ(bag.items(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(bag.draw(first), 1);  // Random(11) = 0
    EXPECT_EQ(bag.draw(first), 11);  // index 9 of 2..11
    EXPECT_EQ(bag.items(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Always the first item: the remaining ones in order, then a fresh cycle from 1.
    worksheet::ScriptedRandom front(std::vector<int>(10, 0));
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i)
        drawn.push_back(bag.draw(front));
    EXPECT_EQ(drawn, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
    EXPECT_EQ(bag.items().size(), 11u);
}

// The bag asks for exactly Random(number of items): 12, 11, ..., 1, then 12 again. A scripted
// value that is out of range for the count asked throws, so a wrong count shows.
TEST(QuestionBag, AsksForOneIndexAmongTheItemsLeft)
{
    QuestionBag bag;
    worksheet::ScriptedRandom last({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11});
    std::vector<int> drawn;
    for (int i = 0; i < 13; ++i)
        drawn.push_back(bag.draw(last));
    EXPECT_EQ(drawn, (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12}));

    QuestionBag other;
    worksheet::ScriptedRandom tooFar({0, 11});
    other.draw(tooFar);
    EXPECT_THROW(other.draw(tooFar), std::logic_error);  // 11 items left: Random(11) cannot be 11
}

// Whatever the generator, every run of twelve draws from an empty bag is 1..12 in some order.
TEST(QuestionBag, EveryCycleOfTwelveHoldsEachHandlerOnce)
{
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        worksheet::SeededRandom random(seed);
        QuestionBag bag;
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::vector<int> drawn;
            for (int i = 0; i < 12; ++i)
                drawn.push_back(bag.draw(random));
            EXPECT_TRUE(bag.items().empty());
            std::sort(drawn.begin(), drawn.end());
            std::vector<int> all(12);
            std::iota(all.begin(), all.end(), 1);
            ASSERT_EQ(drawn, all) << "seed " << seed << " cycle " << cycle;
        }
    }
}
