#include "app/WorksheetView.h"

#include "worksheet/Board.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace app {

namespace {

// Device pixels per logical pixel of what `painter` paints: the screen's ratio times the scale
// of a board shown scaled. Rounded to a 64th, so that float noise in the transform does not
// make the worksheet repaint at a scale a hair away from the one it has.
qreal deviceScale(const QPainter& painter)
{
    const QTransform t = painter.combinedTransform();
    const qreal world = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    const qreal scale = world * painter.device()->devicePixelRatio();
    return std::max(1.0 / 64, std::round(scale * 64) / 64);
}

}  // namespace

WorksheetView::WorksheetView(QWidget* parent) : QWidget(parent) {}

void WorksheetView::setBoard(worksheet::Board* board)
{
    board_ = board;
    update();
}

void WorksheetView::paintEvent(QPaintEvent* event)
{
    if (!board_)
        return;
    QPainter painter(this);
    shownScale_ = deviceScale(painter);
    const QImage& image = board_->imageAt(shownScale_);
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
