#pragma once
// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of a lesson, so that none is lost to a key pressed by mistake.
//
// Every question drawn becomes the newest page of the history; the board shows one page at a
// time. Leaving a page (for a new question, or to go back or forward) keeps it as it was left:
// its operations, its ink with the ink's history, how far it was uncovered, its steps and the
// time spent on it, so that its clock goes on from there when it is given back. Going
// back and forward gives those back exactly. A new question is always added after the newest
// page, wherever the teacher has gone back to, so nothing drawn in the lesson is dropped
// except the oldest pages once there are more than the lesson keeps.

#include "questions/QuestionValues.h"
#include "worksheet/Board.h"

#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lesson {

// One question of the lesson as it was left.
struct HistoryEntry {
    worksheet::BoardPage board;
    int visibleHeight = 0;
    std::vector<int> steps;
    std::string caption;  // the question's type, "Q04"; empty for the sheet before any question
    int vvPosition = 0;
    int N = 0;
    int planItem = 0;  // its 1-based place in the lesson plan; 0 when it is not the plan's
    qint64 timeSpent = 0;  // milliseconds the board showed it, up to when it was left
    // Its values, so that it can be drawn again (with or without its 驗算); none for the sheet
    // before any question.
    std::optional<questions::Question> question;
};

class History {
public:
    static constexpr std::size_t kDefaultCapacity = 100;
    explicit History(std::size_t capacity = kDefaultCapacity);

    // Keeps `leaving` (the page on the board) and makes a new, newest page the current one; the
    // caller then draws the question on the board. The oldest page goes when the lesson is full.
    void startEntry(HistoryEntry leaving);
    // Adds a page after the newest without going to it: a further sheet of the solution on the
    // newest page, which the step key turns to after it. The oldest pages go when the lesson is
    // full, never the one on the board.
    void addNewest(HistoryEntry page);
    // Keeps `leaving` and gives the page before it, or nothing (and keeps nothing) at the oldest.
    std::optional<HistoryEntry> back(HistoryEntry leaving);
    // Keeps `leaving` and gives the page after it, or nothing at the newest.
    std::optional<HistoryEntry> forward(HistoryEntry leaving);

    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < pages_.size(); }
    std::size_t size() const { return pages_.size(); }
    std::size_t current() const { return current_; }

private:
    std::size_t capacity_;
    std::vector<HistoryEntry> pages_;  // oldest first; pages_[current_] is stale while shown
    std::size_t current_ = 0;
};

}  // namespace lesson
