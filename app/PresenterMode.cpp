// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PresenterMode.h"

#include "app/DesktopPrimary.h"

#include "app/BoardShow.h"
#include "app/TeacherView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace app {

namespace {

const QString kNeedsSecondScreen = QStringLiteral("教師畫面需要第二個螢幕：請接上投影機再按 P");

QScreen* screenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

}  // namespace

PresenterMode::PresenterMode(BoardShow& show, QWidget* keys) : show_(show), keys_(keys)
{
    swapAsk_ = new QTimer(this);
    swapAsk_->setSingleShot(true);
    swapAsk_->setInterval(kSwapAskTime);
    connect(swapAsk_, &QTimer::timeout, this, &PresenterMode::cancelSwap);
    // A projector plugged in, a screen moved or made primary: the platform may have put either
    // view on another screen meanwhile (a window keeps its place on the desktop, and the
    // screens around it moved).
    for (QScreen* s : QGuiApplication::screens())
        watchScreen(s);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
        watchScreen(s);
        keepPlaces();
    });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &PresenterMode::keepPlaces);
}

void PresenterMode::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &PresenterMode::keepPlaces);
    connect(screen, &QScreen::availableGeometryChanged, this, &PresenterMode::keepPlaces);
}

PresenterMode::~PresenterMode() = default;

bool PresenterMode::start(worksheet::Board& board)
{
    if (on())
        return true;
    std::vector<ScreenArea> screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens.push_back({s->name(), s->geometry(), s->availableGeometry()});
    const PresenterPlacement place = placePresenter(screens, desktopPrimaryScreen(), swapped_);
    QScreen* boardScreen = screenNamed(place.boardScreen);
    QScreen* teacherScreen = screenNamed(place.teacherScreen);
    if (!place.possible() || !boardScreen || !teacherScreen) {
        emit refused(kNeedsSecondScreen);
        return false;
    }
    place_ = place;
    fullScreenBefore_ = show_.fullScreen();
    // The class's board: full screen on the other screen, as F11 shows it.
    show_.fillScreen(boardScreen, place.board);

    view_ = std::make_unique<TeacherView>(board);
    view_->setKeyTarget(keys_);
    view_->penColor = [this] { return penColor ? penColor() : worksheet::TColor{}; };
    view_->questionTime = [this] { return questionTime ? questionTime() : 0; };
    connect(view_.get(), &TeacherView::action, this, &PresenterMode::action);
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

bool PresenterMode::swapScreens()
{
    if (!on()) {
        // Said as P would say it where P cannot start presenter mode.
        emit refused(QGuiApplication::screens().size() < 2 ? kNeedsSecondScreen
                                                           : QStringLiteral("S 只在教師畫面開著時對調兩個螢幕：請先按 P"));
        return false;
    }
    cancelSwap();
    // The two screens presenter mode uses, exchanged, whichever the desktop calls primary now.
    QScreen* boardScreen = screenNamed(place_.teacherScreen);
    QScreen* teacherScreen = screenNamed(place_.boardScreen);
    if (!boardScreen || !teacherScreen)
        return false;
    // Kept for the next P: a desktop whose primary screen is the projector stays so.
    swapped_ = !swapped_;
    place_ = {boardScreen->name(), boardScreen->geometry(), teacherScreen->name(), teacherScreen->availableGeometry()};
    show_.fillScreen(boardScreen, place_.board);
    view_->setScreen(teacherScreen);
    view_->setGeometry(place_.teacher);
    view_->show();
    view_->raise();
    view_->activateWindow();
    view_->setFocus();
    return true;
}

bool PresenterMode::swapKey()
{
    if (!on())
        return swapScreens();
    if (swapAsked_)
        return swapScreens();
    swapAsked_ = true;
    view_->showSwapQuestion(true);
    swapAsk_->start();
    qApp->installEventFilter(this);
    return false;
}

void PresenterMode::cancelSwap()
{
    if (!swapAsked_)
        return;
    swapAsked_ = false;
    swapAsk_->stop();
    qApp->removeEventFilter(this);
    if (view_)
        view_->showSwapQuestion(false);
}

bool PresenterMode::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: cancelSwap(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void PresenterMode::keepPlaces()
{
    if (!on())
        return;
    cancelSwap();
    QScreen* boardScreen = screenNamed(place_.boardScreen);
    QScreen* teacherScreen = screenNamed(place_.teacherScreen);
    // A screen that went is screenGone()'s: presenter mode ends there.
    if (!boardScreen || !teacherScreen)
        return;
    const QRect board = boardScreen->geometry();
    const QRect teacher = teacherScreen->availableGeometry();
    if (board != place_.board || show_.screen() != boardScreen)
        show_.fillScreen(boardScreen, board);
    if (teacher != place_.teacher || view_->screen() != teacherScreen) {
        view_->setScreen(teacherScreen);
        view_->setGeometry(teacher);
    }
    place_.board = board;
    place_.teacher = teacher;
}

void PresenterMode::endOn(const QString& boardScreen)
{
    if (!view_)
        return;
    cancelSwap();
    // Out of the way first: its close must not end presenter mode a second time.
    TeacherView* view = view_.release();
    view->disconnect(this);
    view->hide();
    view->deleteLater();
    // Where the board stood before, when it comes back to the teacher's screen. Where the
    // teacher's screen went, the board stays full screen for the class on the screen it filled.
    const bool staysForTheClass = boardScreen != place_.teacherScreen;
    show_.comeBack(screenNamed(boardScreen), staysForTheClass, fullScreenBefore_ || staysForTheClass);
}

void PresenterMode::hideView()
{
    if (view_)
        view_->hide();
}

void PresenterMode::showQuestion(const QString& caption, const std::vector<int>& steps)
{
    if (view_ && !caption.isEmpty())
        view_->setQuestion(caption, steps);
}

void PresenterMode::showPlan(const lesson::StripLine& plan)
{
    if (view_)
        view_->setPlan(plan);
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
    // Hidden at once: the platform moves what stood on the screen that went to the one left,
    // which may be the class's.
    cancelSwap();
    view_->hide();
    // The board after the platform has moved the windows off the screen that went.
    QTimer::singleShot(0, this, [this, target] { endOn(target); });
}

}  // namespace app
