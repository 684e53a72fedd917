// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/RevealSteps.h"

#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace worksheet {

namespace {

// Pixel rows and columns [top, bottom) x [left, right) that one operation may paint.
struct Box {
    int left, top, right, bottom;
};

// What one operation paints, before clipping. A line's rows reach half its pen width past its
// end points on each side, rounded outward: a 1-pixel line from y1 to y2 covers rows y1..y2, a
// 2-pixel one a row more on each side, which holds however the platform places even widths.
std::optional<Box> paintedBox(const DrawOp& op)
{
    switch (op.kind) {
    case DrawOp::Kind::Text:
        if (op.w <= 0 || op.h <= 0)
            return std::nullopt;  // an empty text paints nothing, not even its cell
        return Box{op.a, op.b, op.a + op.w, op.b + op.h};
    case DrawOp::Kind::Line: {
        const int half = std::max(op.width, 1) / 2;
        return Box{std::min(op.a, op.c) - half, std::min(op.b, op.d) - half, std::max(op.a, op.c) + half + 1,
                   std::max(op.b, op.d) + half + 1};
    }
    case DrawOp::Kind::Fill:
        return Box{op.a, op.b, op.c, op.d};
    }
    return std::nullopt;
}

}  // namespace

std::vector<RowBand> rowBands(const std::vector<DrawOp>& ops)
{
    auto first = ops.begin();
    for (auto it = ops.begin(); it != ops.end(); ++it)
        if (coversSheet(*it))
            first = it + 1;

    std::vector<RowBand> runs;
    for (auto it = first; it != ops.end(); ++it) {
        const std::optional<Box> box = paintedBox(*it);
        if (!box)
            continue;
        const int left = std::max(box->left, 0), right = std::min(box->right, kImageWidth);
        const int top = std::max(box->top, 0), bottom = std::min(box->bottom, kImageHeight);
        if (left < right && top < bottom)
            runs.push_back({top, bottom});
    }
    std::sort(runs.begin(), runs.end(), [](const RowBand& x, const RowBand& y) { return x.top < y.top; });

    std::vector<RowBand> bands;
    for (const RowBand& run : runs) {
        if (!bands.empty() && run.top <= bands.back().bottom)
            bands.back().bottom = std::max(bands.back().bottom, run.bottom);
        else
            bands.push_back(run);
    }
    return bands;
}

std::vector<int> revealSteps(const std::vector<DrawOp>& ops, int revealHeight, RevealLimits limits)
{
    std::vector<int> steps{std::clamp(revealHeight, limits.min, limits.max)};
    const std::vector<RowBand> bands = rowBands(ops);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].bottom <= steps.front())
            continue;  // the question shows it already
        const int nextTop = i + 1 < bands.size() ? bands[i + 1].top : kImageHeight;
        const int gap = nextTop - bands[i].bottom;
        const int step = std::min(bands[i].bottom + std::min(gap / 2, fSize / 2), limits.max);
        if (step > steps.back())
            steps.push_back(step);
    }
    return steps;
}

int nextStep(const std::vector<int>& steps, int visibleHeight)
{
    const auto it = std::upper_bound(steps.begin(), steps.end(), visibleHeight);
    return it == steps.end() ? visibleHeight : *it;
}

int previousStep(const std::vector<int>& steps, int visibleHeight)
{
    if (steps.empty())
        return visibleHeight;
    if (visibleHeight <= steps.front())
        return steps.front();
    return *(std::lower_bound(steps.begin(), steps.end(), visibleHeight) - 1);
}

int firstStep(const std::vector<int>& steps, int visibleHeight)
{
    return steps.empty() ? visibleHeight : steps.front();
}

int lastStep(const std::vector<int>& steps, int visibleHeight)
{
    return steps.empty() ? visibleHeight : steps.back();
}

int snapToStep(const std::vector<int>& steps, int height, int reach)
{
    if (height == 0)
        return 0;
    int best = height;
    int bestDistance = reach + 1;
    for (const int step : steps) {
        const int distance = std::abs(step - height);
        if (distance < bestDistance) {
            best = step;
            bestDistance = distance;
        }
    }
    return best;
}

int proposedHeight(int start, int dy, RevealLimits limits)
{
    const int h = std::clamp(start + dy, limits.min, limits.max);
    return h == limits.min ? 0 : h;
}

}  // namespace worksheet
