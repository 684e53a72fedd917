// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet image control: shows the top rows of the worksheet, as many as the control is
// high, at its top-left. Below the worksheet the parent's background shows.
//
// The worksheet is painted at the resolution the control is shown at (the screen's device
// pixel ratio times any scale the board is shown at), from what the board holds, so its digits
// and strokes are as sharp as the buttons around it. The control keeps that picture itself and
// follows the board's changes, updating only what each one touched; another view of the same
// board keeps its own at its own scale.

#include "worksheet/BoardImage.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace app {

class WorksheetView final : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetView(QWidget* parent = nullptr);
    // The worksheet to show; it belongs to the window and outlives this control.
    void setBoard(worksheet::Board* board);
    // Device pixels to a worksheet pixel at the last paint.
    qreal shownScale() const { return shownScale_; }
    // The picture of the worksheet as last shown; null before the first paint.
    const QImage& shownImage() const;
    // This view's pen on the board: its own stroke in progress, whatever another view of the
    // same board draws meanwhile. Null without a board.
    worksheet::Pen* pen() const { return pen_.get(); }
    // Tells the device pixels to a worksheet pixel where the control is shown; without it, the
    // control's own device pixel ratio.
    std::function<qreal()> scaleSource;

signals:
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseMove(QPoint pos);
    void mouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    worksheet::Board* board_ = nullptr;
    std::unique_ptr<worksheet::BoardImage> picture_;
    std::unique_ptr<worksheet::Pen> pen_;
    qreal shownScale_ = 1.0;
};

}  // namespace app
