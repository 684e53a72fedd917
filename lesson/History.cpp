// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/History.h"

#include <algorithm>
#include <utility>

namespace lesson {

// Holds the lesson's pages in one vector, with an index for the page on the board. Each move first
// stores the caller's `leaving` in that page's slot, so it must describe the board as it is at
// that moment. Pages are dropped from the front, and a capacity of 0 is raised to 1 so that the
// newest always fits.
History::History(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void History::startEntry(HistoryEntry leaving)
{
    if (pages_.empty()) {
        // The sheet the program opens with is a page only once something was written on it.
        const worksheet::BoardPage& b = leaving.board;
        if (!leaving.caption.empty() || !b.strokes.empty() || !b.done.empty() || !b.undone.empty())
            pages_.push_back(std::move(leaving));
    } else {
        pages_[current_] = std::move(leaving);
    }
    pages_.emplace_back();
    if (pages_.size() > capacity_)
        pages_.erase(pages_.begin(), pages_.begin() + static_cast<std::ptrdiff_t>(pages_.size() - capacity_));
    current_ = pages_.size() - 1;
}

void History::addNewest(HistoryEntry page)
{
    pages_.push_back(std::move(page));
    // Capped at current_, even if that leaves more pages than the capacity: with capacity 3, four
    // pages and current_ 0, over is min(1, 0) = 0.
    const std::size_t over = std::min(pages_.size() > capacity_ ? pages_.size() - capacity_ : 0, current_);
    pages_.erase(pages_.begin(), pages_.begin() + static_cast<std::ptrdiff_t>(over));
    current_ -= over;
}

std::optional<HistoryEntry> History::back(HistoryEntry leaving)
{
    if (!canGoBack())
        return std::nullopt;
    pages_[current_] = std::move(leaving);
    --current_;
    return pages_[current_];
}

std::optional<HistoryEntry> History::forward(HistoryEntry leaving)
{
    if (!canGoForward())
        return std::nullopt;
    pages_[current_] = std::move(leaving);
    ++current_;
    return pages_[current_];
}

}  // namespace lesson
