#include "app/WorksheetView.h"

#include <QMouseEvent>
#include <QPainter>

namespace app {

WorksheetView::WorksheetView(QWidget* parent) : QWidget(parent) {}

void WorksheetView::setImage(const QImage* image)
{
    image_ = image;
    update();
}

void WorksheetView::paintEvent(QPaintEvent* event)
{
    if (!image_)
        return;
    QPainter painter(this);
    const QRect r = event->rect() & image_->rect();
    if (!r.isEmpty())
        painter.drawImage(r.topLeft(), *image_, r);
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
