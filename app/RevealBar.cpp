// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RevealBar.h"

#include "lesson/BoardLayout.h"
#include "worksheet/Color.h"
#include "worksheet/RevealSteps.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace app {

using namespace lesson;

namespace {

class Hatch final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    }
};

// Drawn over the cover's widgets; the bar's filter takes the presses on it.
class Grip final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBarGrip(painter, QPointF(0, 0), width(), 1.0);
    }
};

}  // namespace

void paintBarGrip(QPainter& painter, QPointF at, int width, qreal scale, int shadeAlpha)
{
    // On whole device pixels, every dot the same size, whatever scale the board is shown at:
    // each place is rounded on the device and painted at its logical place there.
    const QTransform toDevice =
        QTransform::fromScale(scale, scale) * QTransform::fromTranslate(at.x(), at.y()) * painter.deviceTransform();
    const QTransform fromDevice = painter.deviceTransform().inverted();
    const auto onDevice = [&toDevice](const QRectF& r) {
        const QRectF d = toDevice.mapRect(r);
        return QRect(QPoint(qRound(d.left()), qRound(d.top())), QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1));
    };
    const auto fill = [&](const QRect& device, const QColor& color) {
        painter.fillRect(fromDevice.mapRect(QRectF(device)), color);
    };
    QColor shade = worksheet::toQColor(kGripShade);
    shade.setAlpha(shadeAlpha);
    fill(onDevice(QRectF(0, 0, width, worksheet::kBarGrip)), shade);
    const QColor dot = worksheet::toQColor(kGripDot);
    const int side = std::max(1, qRound(kGripDotSize * toDevice.m11()));
    for (const QPoint first : {kGripDotFirst, kGripDotSecond})
        for (int x = first.x(); x + kGripDotSize <= width; x += kGripDotPitch)
            fill(QRect(onDevice(QRectF(x, first.y(), kGripDotSize, kGripDotSize)).topLeft(), QSize(side, side)), dot);
}

RevealBar::RevealBar(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SizeVerCursor);
    if (parent) {
        hatch_ = new Hatch(parent);
        hatch_->setObjectName(QStringLiteral("revealHatch"));
        hatch_->setAttribute(Qt::WA_TransparentForMouseEvents);
        hatch_->hide();
        grip_ = new Grip(parent);
        grip_->setObjectName(QStringLiteral("revealGrip"));
        grip_->setCursor(Qt::SizeVerCursor);
    }
}

void RevealBar::takePressesFrom(QWidget* cover)
{
    cover_ = cover;
    if (!cover_)
        return;
    cover_->installEventFilter(this);
    // The palette and the other widgets on the cover keep their presses, but on the grip, which
    // is drawn over them when the bar stands just above them.
    for (QWidget* child : cover_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != this && child != hatch_)
            child->installEventFilter(this);
    if (grip_)
        grip_->raise();
}

void RevealBar::mousePressEvent(QMouseEvent* event) { press(event->button(), qRound(event->position().y())); }

void RevealBar::mouseMoveEvent(QMouseEvent* event) { move(qRound(event->position().y())); }

void RevealBar::mouseReleaseEvent(QMouseEvent* event) { release(event->button()); }

void RevealBar::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placeGrip();
}

void RevealBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeGrip();
}

void RevealBar::placeGrip()
{
    if (grip_)
        grip_->setGeometry(x(), y() + height(), width(), worksheet::kBarGrip);
}

bool RevealBar::eventFilter(QObject* watched, QEvent* event)
{
    if (!cover_ || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != cover_ && widget->parentWidget() != cover_)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // In the bar's coordinates: the cover's, less the bar's place in it.
    const QPointF inCover = widget == cover_ ? mouse->position() : widget->mapTo(cover_, mouse->position());
    const int y = qRound(inCover.y()) - this->y();
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The row under the press, as the grip is drawn, whatever scale the board is shown at.
        if (!worksheet::pressTakesBar(static_cast<int>(std::floor(inCover.y())) - this->y()))
            return false;
        press(mouse->button(), y);
        return true;
    }
    case QEvent::MouseMove:
        if (!dragging_)
            return false;
        move(y);
        return true;
    default:
        if (!dragging_)
            return false;
        release(mouse->button());
        return true;
    }
}

void RevealBar::press(Qt::MouseButton button, int y)
{
    if (button != Qt::LeftButton)
        return;
    dragging_ = true;
    // The bar stays where it is until the release.
    pressY_ = y;
    startHeight_ = currentHeight_;
    prospective_ = currentHeight_;
    // The line belongs to the press: it shows where the bar is before the mouse moves at all.
    showHatch(prospective_);
}

void RevealBar::move(int y)
{
    if (!dragging_)
        return;
    prospective_ = rest(worksheet::proposedHeight(startHeight_, y - pressY_));
    showHatch(prospective_);
}

void RevealBar::release(Qt::MouseButton button)
{
    if (!dragging_ || button != Qt::LeftButton)
        return;
    dragging_ = false;
    if (hatch_)
        hatch_->hide();
    emit heightChosen(prospective_);
}

void RevealBar::showHatch(int height)
{
    if (!hatch_)
        return;
    hatch_->setGeometry(0, height, width(), kSplitterHeight);
    hatch_->raise();
    hatch_->show();
}

}  // namespace app
