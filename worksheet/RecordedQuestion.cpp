// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/RecordedQuestion.h"

#include "worksheet/RecordingCanvas.h"
#include "worksheet/RevealSteps.h"

#include <algorithm>

namespace worksheet {

// Runs a drawing routine to its end on a recording canvas, then derives the reveal steps from the
// operations and the final visible height. The other functions compare two such recordings, or
// carry a reveal position from one list of steps to another by index rather than by pixel height.
RecordedQuestion recordSheet(TextMetrics& metrics, const std::function<void(Canvas&)>& draw)
{
    RecordingCanvas canvas(metrics);
    draw(canvas);
    RecordedQuestion q;
    q.ops = canvas.ops();
    q.revealHeight = canvas.visibleHeight();
    q.steps = revealSteps(q.ops, q.revealHeight);
    return q;
}

RecordedSheet recordFurtherSheet(TextMetrics& metrics, const std::function<void(Canvas&)>& draw)
{
    RecordedQuestion q = recordSheet(metrics, draw);
    return {std::move(q.ops), q.revealHeight, std::move(q.steps)};
}

namespace {

bool sameOp(const DrawOp& x, const DrawOp& y)
{
    return x.kind == y.kind && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.color == y.color &&
           x.text == y.text && x.font == y.font && x.size == y.size && x.width == y.width && x.brush == y.brush;
}

}  // namespace

bool oneLeadsTheOther(const std::vector<DrawOp>& x, const std::vector<DrawOp>& y)
{
    // Only the shared length is compared, so an empty drawing leads every other.
    const std::size_t n = std::min(x.size(), y.size());
    return std::equal(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n), y.begin(), sameOp);
}

int sameStep(const std::vector<int>& from, const std::vector<int>& to, int height)
{
    if (to.empty())
        return height;
    const auto at = std::find(from.begin(), from.end(), height);
    if (at == from.end())
        return std::min(height, to.back());
    // From {120, 158, 216} to {120, 150}, height 216 has index 2, held to 1, and gives 150.
    return to[std::min(static_cast<std::size_t>(at - from.begin()), to.size() - 1)];
}

int stepAfterToggle(const std::vector<int>& from, bool fromCheck, const std::vector<int>& to, bool toCheck, int height)
{
    const auto at = std::find(from.begin(), from.end(), height);
    // Past this test both lists have a step, so the subtractions from their sizes below cannot
    // wrap around.
    if (at == from.end() || to.empty())
        return sameStep(from, to, height);
    const std::size_t i = static_cast<std::size_t>(at - from.begin());
    // The index of the answer's step: the last, or the one before it when the last uncovers the
    // check. A single step counts as the answer even with the flag set.
    const std::size_t lastRowFrom = from.size() - (fromCheck && from.size() > 1 ? 2 : 1);
    const std::size_t lastRowTo = to.size() - (toCheck && to.size() > 1 ? 2 : 1);
    // With four steps ending in a check, indexes 2 and 3 both go to the new answer; earlier ones
    // keep their index, held at the answer so that the check stays covered.
    return to[i >= lastRowFrom ? lastRowTo : std::min(i, lastRowTo)];
}

}  // namespace worksheet
