// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson: every question left is kept as it was left, back and forth, and a new question
// always goes after the newest.

#include "worksheet/Lesson.h"

#include <gtest/gtest.h>

using namespace worksheet;

namespace {

// A page told apart by its caption and uncovered height.
LessonPage page(const std::string& caption, int height)
{
    LessonPage p;
    p.caption = caption;
    p.visibleHeight = height;
    p.steps = {120, height};
    return p;
}

}  // namespace

TEST(Lesson, BackAndForthGiveEachPageAsItWasLeft)
{
    Lesson lesson;
    EXPECT_FALSE(lesson.canGoBack());
    lesson.startPage(LessonPage{});  // the blank sheet the program opens with is not a page
    EXPECT_FALSE(lesson.canGoBack());
    lesson.startPage(page("Q01", 300));  // Q01 left at 300 for Q02
    lesson.startPage(page("Q02", 400));  // Q02 left at 400 for Q03
    EXPECT_EQ(lesson.size(), 3u);

    auto back = lesson.back(page("Q03", 500));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->caption, "Q02");
    EXPECT_EQ(back->visibleHeight, 400);
    back = lesson.back(page("Q02", 410));  // Q02 changed while shown
    ASSERT_TRUE(back);
    EXPECT_EQ(back->caption, "Q01");
    EXPECT_FALSE(lesson.back(page("Q01", 300)));  // the oldest: nothing before it

    auto forward = lesson.forward(page("Q01", 310));
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->visibleHeight, 410);
    forward = lesson.forward(*forward);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->caption, "Q03");
    EXPECT_FALSE(lesson.forward(page("Q03", 500)));  // the newest: nothing after it

    // Back at Q01 a new question goes after the newest, and Q02 and Q03 stay.
    lesson.back(page("Q03", 500));
    lesson.back(page("Q02", 410));
    lesson.startPage(page("Q01", 320));
    EXPECT_EQ(lesson.size(), 4u);
    EXPECT_EQ(lesson.current(), 3u);
    EXPECT_EQ(lesson.back(LessonPage{})->caption, "Q03");
    EXPECT_EQ(lesson.back(LessonPage{})->caption, "Q02");
    EXPECT_EQ(lesson.back(LessonPage{})->visibleHeight, 320);
}

TEST(Lesson, TheOpeningSheetIsKeptOnceWrittenOn)
{
    Lesson lesson;
    LessonPage inked;
    inked.board.strokes.push_back({});
    inked.board.done.push_back({});
    lesson.startPage(inked);
    ASSERT_TRUE(lesson.canGoBack());
    EXPECT_EQ(lesson.back(page("Q04", 200))->board.strokes.size(), 1u);
}

TEST(Lesson, KeepsTheNewestPagesUpToItsCapacity)
{
    Lesson lesson;
    for (int i = 0; i < 150; ++i)
        lesson.startPage(page("Q" + std::to_string(i), i));
    EXPECT_EQ(lesson.size(), Lesson::kDefaultCapacity);
    int walked = 0;
    std::string oldest;
    while (auto p = lesson.back(LessonPage{})) {
        oldest = p->caption;
        ++walked;
    }
    EXPECT_EQ(walked, 99);
    EXPECT_EQ(oldest, "Q51");  // the page on the board and the 99 before it stay
}
