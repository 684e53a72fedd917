// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BoardHost.h"

#include "app/BoardFit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>

namespace app {

namespace {

// The margins around a scaled board: dark, so that a projector shows the board and nothing else.
const QColor kMargin(24, 24, 24);

}  // namespace

BoardHost::BoardHost(QWidget* board) : QGraphicsView(static_cast<QWidget*>(nullptr)), board_(board)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(board->windowTitle());
    setObjectName(QStringLiteral("boardHost"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(kMargin);
    setFocusPolicy(Qt::StrongFocus);
    // The whole board repaints at once when it rescales; partial updates would tear it.
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    auto* scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(kMargin);
    proxy_ = scene->addWidget(board);
    // Wherever the board stood as a window, in the scene it starts at the origin.
    proxy_->setPos(0, 0);
    setScene(scene);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(board->size())));
    fit();
}

BoardHost::~BoardHost() { release(); }

void BoardHost::release()
{
    if (proxy_ && proxy_->widget())
        proxy_->setWidget(nullptr);
    proxy_ = nullptr;
}

void BoardHost::fit()
{
    if (!proxy_)
        return;
    scale_ = fitScale(QSizeF(board_->size()), QSizeF(viewport()->size()));
    setTransform(QTransform::fromScale(scale_, scale_));
    centerOn(proxy_->boundingRect().center());
}

void BoardHost::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void BoardHost::keyPressEvent(QKeyEvent* event)
{
    QCoreApplication::sendEvent(board_, event);
}

void BoardHost::keyReleaseEvent(QKeyEvent* event)
{
    QCoreApplication::sendEvent(board_, event);
}

void BoardHost::setBlanked(bool blanked)
{
    blanked_ = blanked;
    const QColor margin = blanked ? QColor(Qt::black) : kMargin;
    setBackgroundBrush(margin);
    scene()->setBackgroundBrush(margin);
}

void BoardHost::mousePressEvent(QMouseEvent* event)
{
    if (blanked_) {
        emit pressedWhileBlanked();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void BoardHost::closeEvent(QCloseEvent* event)
{
    QGraphicsView::closeEvent(event);
    if (board_->isVisible())
        board_->close();
}

}  // namespace app
