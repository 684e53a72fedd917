// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A canvas that keeps every painted operation, for tests and for the renderer's JSON.

#include "worksheet/Canvas.h"

#include <vector>

namespace worksheet {

class RecordingCanvas final : public BasicCanvas {
public:
    explicit RecordingCanvas(TextMetrics& metrics) : BasicCanvas(metrics) {}
    const std::vector<DrawOp>& ops() const { return ops_; }

protected:
    void draw(const DrawOp& op) override { ops_.push_back(op); }

private:
    std::vector<DrawOp> ops_;
};

}  // namespace worksheet
