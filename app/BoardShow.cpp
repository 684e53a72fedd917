// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BoardShow.h"

#include "app/BoardFit.h"
#include "app/BoardHost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace app {

// Shows the board as its own window while it fits unscaled, and inside a BoardHost from the first
// time it must be scaled or fill a screen. show() works out the placement on the current screen
// and embeds the board if needed. fillScreen() takes the host to a given screen; comeBack() relies
// on a host being there already, then ends in show(). windowPos_ carries the window's place across
// these moves, and a null point means that no place is known.
BoardShow::BoardShow(QWidget* board, std::function<void()> activate, std::function<bool()> activated)
    : board_(board), activate_(std::move(activate)), activated_(std::move(activated))
{
}

BoardShow::~BoardShow()
{
    // The host's scene would delete the board with itself.
    if (host_)
        host_->release();
}

QScreen* BoardShow::screen() const { return host_ ? host_->screen() : board_->screen(); }

qreal BoardShow::scale() const { return host_ ? host_->boardScale() : 1.0; }

void BoardShow::show(bool fullScreen)
{
    const QScreen* s = screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    fullScreen_ = fullScreen;
    BoardPlacement placement = fullScreen ? placeFullScreen(board_->size(), s->geometry())
                                          : placeWindow(board_->size(), s->geometry(), s->availableGeometry());
    // placeWindow() returns exactly 1.0 when the board fits, so comparing for equality works here.
    if (!host_ && !fullScreen && placement.scale == 1.0) {
        board_->show();  // its own window, placed at its first activation
        return;
    }
    if (!host_)
        embed();
    if (fullScreen) {
        host_->setGeometry(placement.rect);
        host_->showFullScreen();
    } else {
        if (placement.scale == 1.0 && !windowPos_.isNull())
            placement.rect.moveTopLeft(windowPos_);  // back where the window stood
        host_->showNormal();
        host_->setGeometry(placement.rect);
        host_->show();
    }
    host_->activateWindow();
    host_->setFocus();
    activate_();
}

void BoardShow::embed()
{
    // Read while the board is still a window of its own; before the first activation windowPos_
    // stays null.
    if (activated_())
        windowPos_ = board_->pos();
    // Off the screen as a window of its own, then shown again inside the host.
    board_->hide();
    host_ = std::make_unique<BoardHost>(board_);
    connect(host_.get(), &BoardHost::pressedWhileBlanked, this, &BoardShow::pressedWhileBlanked);
    board_->show();
}

void BoardShow::setBlanked(bool blanked)
{
    if (host_)
        host_->setBlanked(blanked);
}

void BoardShow::hide()
{
    if (host_)
        host_->hide();
}

void BoardShow::fillScreen(QScreen* screen, const QRect& rect)
{
    // A host already in full screen leaves windowPos_ alone, as its position then is not the
    // window's.
    if (!host_)
        embed();
    else if (!fullScreen_)
        windowPos_ = host_->pos();
    fullScreen_ = true;
    host_->showNormal();
    host_->setScreen(screen);
    host_->setGeometry(rect);
    host_->showFullScreen();
}

void BoardShow::comeBack(QScreen* back, bool forgetPosition, bool fullScreen)
{
    if (!back)
        back = QGuiApplication::primaryScreen();
    if (forgetPosition)
        windowPos_ = QPoint();
    host_->showNormal();
    // Moved before show(), which takes the screen to place the board on from the host.
    if (back)
        host_->setScreen(back);
    fullScreen_ = false;
    show(fullScreen);
}

}  // namespace app
