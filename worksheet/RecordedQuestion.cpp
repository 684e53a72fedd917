// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/RecordedQuestion.h"

#include "worksheet/RecordingCanvas.h"
#include "worksheet/RevealSteps.h"

namespace worksheet {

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

}  // namespace worksheet
