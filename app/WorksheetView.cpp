// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WorksheetView.h"

#include "worksheet/Board.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace app {

namespace {

// A scale the worksheet can be painted at, however small the board is shown.
qreal tidyScale(qreal scale) { return std::max(1.0 / 16, scale); }

}  // namespace

WorksheetView::WorksheetView(QWidget* parent) : QWidget(parent) {}

void WorksheetView::setBoard(worksheet::Board* board)
{
    board_ = board;
    picture_.reset();
    pen_.reset();
    if (board_) {
        pen_ = std::make_unique<worksheet::Pen>(*board_);
        picture_ = std::make_unique<worksheet::BoardImage>(*board_);
        // The picture's rectangles are in worksheet pixels, which are this control's own.
        picture_->onChanged = [this](const QRect& rect) { update(rect); };
    }
    update();
}

const QImage& WorksheetView::shownImage() const
{
    static const QImage none;
    return picture_ ? picture_->image() : none;
}

void WorksheetView::paintEvent(QPaintEvent* event)
{
    if (!picture_)
        return;
    QPainter painter(this);
    shownScale_ = tidyScale(scaleSource ? scaleSource() : devicePixelRatio());
    // A plain white sheet (the board as the program opens) is painted as such: its picture, a
    // few megabytes to fill, is made when the first question or stroke comes.
    if (picture_->image().isNull() && board_ && board_->blank()) {
        painter.fillRect(event->rect() & QRect(0, 0, worksheet::kImageWidth, worksheet::kImageHeight), Qt::white);
        return;
    }
    const QImage& image = picture_->at(shownScale_);
    const QRect r = event->rect() & QRect(0, 0, image.width(), image.height());
    const QRectF shown = QRectF(event->rect()) & QRectF(0, 0, image.width() / shownScale_, image.height() / shownScale_);
    if (shown.isEmpty())
        return;
    if (shownScale_ == 1.0) {
        painter.drawImage(r.topLeft(), image, r);
        return;
    }
    // One image pixel to one device pixel: no filtering, which would blur it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF source(shown.x() * shownScale_, shown.y() * shownScale_, shown.width() * shownScale_,
                        shown.height() * shownScale_);
    painter.drawImage(shown, image, source);
}

void WorksheetView::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button(), event->position().toPoint());
}

void WorksheetView::mouseMoveEvent(QMouseEvent* event)
{
    // Only while a button is held: the control does not track the mouse otherwise.
    emit mouseMove(event->position().toPoint());
}

void WorksheetView::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(event->button(), event->position().toPoint());
}

}  // namespace app
