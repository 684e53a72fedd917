// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where and how the board shows: as its own 1024 x 768 window where that fits the screen's
// available area, otherwise scaled down to fit inside a host window; or scaled to fill the
// screen. Once hosted the board stays in its host; the host goes with this object and gives
// the board back first.

#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>

class QScreen;
class QWidget;

namespace app {

class BoardHost;

class BoardShow final : public QObject {
    Q_OBJECT
public:
    // `board` is the window; `activate` runs its first activation, `activated` says whether
    // it has run (a window not yet placed has no position to come back to).
    BoardShow(QWidget* board, std::function<void()> activate, std::function<bool()> activated);
    ~BoardShow() override;

    void show(bool fullScreen);
    bool fullScreen() const { return fullScreen_; }
    // How large the board is shown: 1 as its own window.
    qreal scale() const;
    // The window that shows the board scaled; null while the board is its own window.
    BoardHost* host() const { return host_.get(); }
    // The screen the board is shown on.
    QScreen* screen() const;
    void setBlanked(bool blanked);
    void hide();

    // Presenter mode: the board fills `screen` at `rect`, as full screen does; comeBack()
    // brings it to `back` (the primary screen if null), shown as `fullScreen` says, where the
    // window stood before unless `forgetPosition`.
    void fillScreen(QScreen* screen, const QRect& rect);
    void comeBack(QScreen* back, bool forgetPosition, bool fullScreen);

signals:
    // A press on the host while the board is blanked.
    void pressedWhileBlanked();

private:
    void embed();

    QWidget* board_;
    std::function<void()> activate_;
    std::function<bool()> activated_;
    std::unique_ptr<BoardHost> host_;
    bool fullScreen_ = false;
    QPoint windowPos_;  // where the board stood as its own window before it was hosted
};

}  // namespace app
