// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PresenterMode.h"

#include "app/DesktopPrimary.h"

#include "app/BoardShow.h"
#include "app/TeacherView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace app {

namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

}  // namespace

PresenterMode::PresenterMode(BoardShow& show, QWidget* keys) : show_(show), keys_(keys) {}

PresenterMode::~PresenterMode() = default;

bool PresenterMode::start(worksheet::Board& board)
{
    if (on())
        return true;
    std::vector<ScreenArea> screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens.push_back({s->name(), s->geometry(), s->availableGeometry()});
    const PresenterPlacement place = placePresenter(screens, desktopPrimaryScreen());
    QScreen* boardScreen = screenNamed(place.boardScreen);
    QScreen* teacherScreen = screenNamed(place.teacherScreen);
    if (!place.possible() || !boardScreen || !teacherScreen) {
        emit refused(QStringLiteral("教師畫面需要第二個螢幕：請接上投影機再按 P"));
        return false;
    }
    place_ = place;
    fullScreenBefore_ = show_.fullScreen();
    // The class's board: full screen on the other screen, as F11 shows it.
    show_.fillScreen(boardScreen, place.board);

    view_ = std::make_unique<TeacherView>(board);
    view_->setKeyTarget(keys_);
    view_->penColor = [this] { return penColor ? penColor() : worksheet::TColor{}; };
    connect(view_.get(), &TeacherView::questionChosen, this, &PresenterMode::questionChosen);
    connect(view_.get(), &TeacherView::randomChosen, this, &PresenterMode::randomChosen);
    connect(view_.get(), &TeacherView::heightChosen, this, &PresenterMode::heightChosen);
    // Closed from the desktop: presenter mode ends once the view's own close is through.
    connect(view_.get(), &TeacherView::closed, this, [this] { QTimer::singleShot(0, this, [this] { end(); }); });
    emit opened();
    view_->setScreen(teacherScreen);
    view_->setGeometry(place.teacher);
    view_->show();
    view_->activateWindow();
    view_->setFocus();
    return true;
}

void PresenterMode::end() { endOn(place_.teacherScreen); }

void PresenterMode::endOn(const QString& boardScreen)
{
    if (!view_)
        return;
    // Out of the way first: its close must not end presenter mode a second time.
    TeacherView* view = view_.release();
    view->disconnect(this);
    view->hide();
    view->deleteLater();
    // Where the board stood before, when it comes back to that screen; else centred.
    show_.comeBack(screenNamed(boardScreen), boardScreen != place_.teacherScreen, fullScreenBefore_);
}

void PresenterMode::hideView()
{
    if (view_)
        view_->hide();
}

void PresenterMode::showQuestion(const QString& caption, const std::vector<int>& steps, const QElapsedTimer& drawnAt)
{
    if (view_ && !caption.isEmpty())
        view_->setQuestion(caption, steps, drawnAt);
}

void PresenterMode::screenGone(QScreen* gone)
{
    if (!on())
        return;
    std::vector<QString> remaining;
    for (const QScreen* s : QGuiApplication::screens())
        if (s != gone)
            remaining.push_back(s->name());
    const QString target = boardScreenAfterRemoval(place_, remaining, gone->name());
    if (target.isEmpty())
        return;
    // After the platform has moved the windows off the screen that went.
    QTimer::singleShot(0, this, [this, target] { endOn(target); });
}

}  // namespace app
