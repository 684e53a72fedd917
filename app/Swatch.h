// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A filled rectangle with a 1-pixel black outline: the palette's swatches and the bar that
// shows the current pen colour.

#include "worksheet/Color.h"

#include <QWidget>

namespace app {

class Swatch final : public QWidget {
    Q_OBJECT
public:
    Swatch(worksheet::TColor color, QWidget* parent = nullptr);
    worksheet::TColor color() const { return color_; }
    void setColor(worksheet::TColor color);

signals:
    // Any mouse button.
    void mouseDown(app::Swatch* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    worksheet::TColor color_;
};

}  // namespace app
