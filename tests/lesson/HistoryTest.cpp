// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson: every question left is kept as it was left, back and forth, and a new question
// always goes after the newest.

#include "lesson/History.h"

#include <gtest/gtest.h>

using namespace lesson;

namespace {

// A page told apart by its caption and uncovered height.
HistoryEntry page(const std::string& caption, int height)
{
    HistoryEntry p;
    p.caption = caption;
    p.visibleHeight = height;
    p.steps = {120, height};
    return p;
}

}  // namespace

TEST(History, BackAndForthGiveEachPageAsItWasLeft)
{
    History history;
    EXPECT_FALSE(history.canGoBack());
    history.startEntry(HistoryEntry{});  // the blank sheet the program opens with is not a page
    EXPECT_FALSE(history.canGoBack());
    history.startEntry(page("Q01", 300));  // Q01 left at 300 for Q02
    history.startEntry(page("Q02", 400));  // Q02 left at 400 for Q03
    EXPECT_EQ(history.size(), 3u);

    auto back = history.back(page("Q03", 500));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->caption, "Q02");
    EXPECT_EQ(back->visibleHeight, 400);
    back = history.back(page("Q02", 410));  // Q02 changed while shown
    ASSERT_TRUE(back);
    EXPECT_EQ(back->caption, "Q01");
    EXPECT_FALSE(history.back(page("Q01", 300)));  // the oldest: nothing before it

    auto forward = history.forward(page("Q01", 310));
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->visibleHeight, 410);
    forward = history.forward(*forward);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->caption, "Q03");
    EXPECT_FALSE(history.forward(page("Q03", 500)));  // the newest: nothing after it

    // Back at Q01 a new question goes after the newest, and Q02 and Q03 stay.
    history.back(page("Q03", 500));
    history.back(page("Q02", 410));
    history.startEntry(page("Q01", 320));
    EXPECT_EQ(history.size(), 4u);
    EXPECT_EQ(history.current(), 3u);
    EXPECT_EQ(history.back(HistoryEntry{})->caption, "Q03");
    EXPECT_EQ(history.back(HistoryEntry{})->caption, "Q02");
    EXPECT_EQ(history.back(HistoryEntry{})->visibleHeight, 320);
}

TEST(History, TheOpeningSheetIsKeptOnceWrittenOn)
{
    History history;
    HistoryEntry inked;
    inked.board.strokes.push_back({});
    inked.board.done.push_back({});
    history.startEntry(inked);
    ASSERT_TRUE(history.canGoBack());
    EXPECT_EQ(history.back(page("Q04", 200))->board.strokes.size(), 1u);
}

TEST(History, KeepsTheNewestPagesUpToItsCapacity)
{
    History history;
    for (int i = 0; i < 150; ++i)
        history.startEntry(page("Q" + std::to_string(i), i));
    EXPECT_EQ(history.size(), History::kDefaultCapacity);
    int walked = 0;
    std::string oldest;
    while (auto p = history.back(HistoryEntry{})) {
        oldest = p->caption;
        ++walked;
    }
    EXPECT_EQ(walked, 99);
    EXPECT_EQ(oldest, "Q51");  // the page on the board and the 99 before it stay
}

// A further sheet of the newest question goes after it without being shown; a full lesson drops
// its oldest pages for it, never the page on the board.
TEST(History, AFurtherSheetGoesAfterTheNewestAndNeverPushesOutThePageOnTheBoard)
{
    History history(3);
    history.startEntry(page("Q01", 300));
    history.startEntry(page("Q02", 300));  // Q02 left; the newest page is current
    history.addNewest(page("自訂（續）", 200));
    EXPECT_EQ(history.size(), 3u);
    EXPECT_EQ(history.current(), 1u);
    auto forward = history.forward(page("自訂", 400));
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->caption, "自訂（續）");
    EXPECT_EQ(history.back(*forward)->caption, "自訂");

    // Full: the oldest goes, the current page stays current.
    history.addNewest(page("third sheet", 100));
    EXPECT_EQ(history.size(), 3u);
    EXPECT_EQ(history.current(), 0u);
    EXPECT_EQ(history.forward(page("自訂", 400))->caption, "自訂（續）");
    EXPECT_EQ(history.forward(page("自訂（續）", 200))->caption, "third sheet");

    // A lesson of one page never drops the page on the board.
    History one(1);
    one.startEntry(page("Q01", 300));
    one.addNewest(page("sheet 2", 100));
    EXPECT_EQ(one.current(), 0u);
    EXPECT_TRUE(one.canGoForward());
}
