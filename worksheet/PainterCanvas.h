// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The canvas that paints into the worksheet bitmap.

#include "worksheet/Canvas.h"

#include <QImage>
#include <functional>

namespace worksheet {

class PainterCanvas final : public BasicCanvas {
public:
    // Paints into `image`, which must outlive the canvas; widths come from `metrics`.
    PainterCanvas(QImage& image, TextMetrics& metrics) : BasicCanvas(metrics), image_(image) {}
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    QSize imageSize() const override { return image_.size(); }
    void setVisibleHeight(int pixels) override;
    // Told of every change of the visible height, so the window can follow it.
    std::function<void(int)> onVisibleHeight;

protected:
    void draw(const DrawOp& op) override;

private:
    QImage& image_;
};

}  // namespace worksheet
