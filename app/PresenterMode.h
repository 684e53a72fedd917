// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Presenter mode: the board, as the class sees it, fills one screen, as full screen does, and
// the teacher's view of the same board opens on the desktop's primary screen (see
// PresenterPlacement.h); S, pressed twice, exchanges the two. It needs two screens; with one it
// refuses and nothing changes. Ending it (closing the teacher's view, or unplugging the
// projector) brings the board back where it stood, with its question, steps and ink; unplugging
// the teacher's screen leaves the board full screen on the class's.
//
// The teacher's view shows every row of the solution, the ones the class has not been shown
// too: nothing but a deliberate exchange puts it on a screen it was not on. A screen plugged in,
// moved or made primary leaves each view on the screen it was on, refitted to it.

#include "app/PresenterPlacement.h"
#include "lesson/Action.h"
#include "lesson/StripLine.h"
#include "questions/Question.h"
#include "worksheet/Board.h"
#include "worksheet/Color.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QScreen;
class QTimer;
class QWidget;

namespace app {

class BoardShow;
class TeacherView;

class PresenterMode final : public QObject {
    Q_OBJECT
public:
    // `keys` is the window the teacher's view hands its keys to.
    PresenterMode(BoardShow& show, QWidget* keys);
    ~PresenterMode() override;

    // Starts presenter mode for `board`; false, with refused() said, where it needs a second
    // screen. Ends it, bringing the board back.
    bool start(worksheet::Board& board);
    void end();
    // The teacher's view and the class's board change screens; false where the screens are gone,
    // or where presenter mode is off (refused() then says how to start it, as P would). The next
    // start keeps the exchange.
    bool swapScreens();
    // S: the first press only asks, on the teacher's view, for a second S within
    // kSwapAskTime; that one exchanges the screens. Anything else meanwhile (another key, a
    // press anywhere, a screen coming or going) cancels the question. Out of presenter mode, as
    // swapScreens(). Returns whether the screens changed.
    bool swapKey();
    void cancelSwap();
    bool swapAsked() const { return swapAsked_; }
    // Long enough to read the question and press S again; short enough that an S pressed by
    // accident later on is a first press again.
    static constexpr int kSwapAskTime = 3000;  // ms
    bool on() const { return view_ != nullptr; }
    TeacherView* view() const { return view_.get(); }
    void hideView();
    // The question the teacher's view reads: its type and steps.
    void showQuestion(const QString& caption, const std::vector<int>& steps);
    // The lesson plan's sentence the teacher's view reads, as the board's title strip does.
    void showPlan(const lesson::StripLine& plan);
    // The pen colour the teacher's view draws in.
    std::function<worksheet::TColor()> penColor;
    // The time spent on the question on the board, in milliseconds, that its clock reads.
    std::function<qint64()> questionTime;

    // A screen the desktop took away: presenter mode ends where it needs that screen.
    void screenGone(QScreen* gone);

signals:
    void refused(const QString& note);
    // The teacher's view is open and waits for the question on the board.
    void opened();
    // The teacher's view asks the lesson, as the board's own controls do (TeacherView::action).
    void action(const lesson::Action& action);

protected:
    // While S asks: a press anywhere in the program cancels it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endOn(const QString& boardScreen);
    // Each view back on the screen it was on, at that screen's present size.
    void keepPlaces();
    void watchScreen(QScreen* screen);

    BoardShow& show_;
    QWidget* keys_;
    std::unique_ptr<TeacherView> view_;
    PresenterPlacement place_;  // where presenter mode put the views
    bool fullScreenBefore_ = false;
    bool swapped_ = false;  // the teacher's view on the screen placePresenter gives the board
    bool swapAsked_ = false;
    QTimer* swapAsk_ = nullptr;
};

}  // namespace app
