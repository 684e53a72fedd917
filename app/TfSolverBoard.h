// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window. Its naming rule: a component's name starts with its kind (btn… push
// buttons, Shape… coloured rectangles and lines, Panel…/pane… panels, txt… and Label… texts,
// img… pictures), and a handler is its component's name followed by the event (btnQ07Click),
// so that from any handler one finds the component it serves, and from a component its
// handlers, by name alone. A question button's number is its handler number, not the number
// in its caption: the handlers keep their numbers while the captions follow the order the
// teacher reads them in, and questions/QuestionTable.h ties the two together.
//
// The window holds its components, their layout and one-line handlers: the lesson itself (the
// board, the question on it, its steps, the history, RANDOM's bag, the lesson plan) is
// lesson::LessonModel, the keys are lesson/KeyTable.h, where the board shows is BoardShow and
// presenter mode is PresenterMode. Whatever asks something of the lesson (a key, a control, the
// teacher's view) asks it with one lesson::Action through runAction().

#include "app/EquationEntry.h"
#include "app/LogoImage.h"
#include "app/RevealBar.h"
#include "app/Swatch.h"
#include "app/WorksheetView.h"
#include "lesson/Action.h"
#include "lesson/History.h"
#include "lesson/KeyTable.h"
#include "lesson/LessonModel.h"
#include "questions/Question.h"
#include "questions/QuestionBag.h"
#include "questions/QuestionTable.h"
#include "worksheet/Board.h"
#include "worksheet/Color.h"
#include "worksheet/RandomSource.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace app {
class BlankScreen;
class BoardHost;
class BoardShow;
class PresenterMode;
class TitleNote;
class TeacherView;
}

class TfSolverBoard final : public QWidget {
    Q_OBJECT
public:
    // `random` is the program's one generator, seeded before the window exists.
    explicit TfSolverBoard(worksheet::RandomSource& random, QWidget* parent = nullptr);
    ~TfSolverBoard() override;

    // Fields that outlive a handler. The first three are the lesson's, as its model last said.
    int fSize = 0;       // base font size in points and the layout unit in pixels
    int vvPosition = 0;  // 1-based position of the variable's letter
    int N = 0;           // the constant of Q07 and Q08
    worksheet::TColor mColor = 0;  // the pen colour
    bool md = false;     // a mouse button is held on the worksheet
    int Tag = 0;         // 1 once the first activation has run

    // Components, each named by its kind and then what it is (see the head of this file).
    QWidget* Shape1;
    QWidget* Shape2;
    QWidget* Shape3;
    QWidget* Shape4;
    QWidget* paneBase;
    QWidget* Panel2;
    QWidget* Shape6;
    QLabel* txtTitle;
    QPushButton* btnExit;
    QWidget* Panel1;
    QWidget* Shape5;
    QWidget* Panel3;
    QPushButton* btnQ01;
    QPushButton* btnQ02;
    QPushButton* btnQ03;
    QPushButton* btnQ04;
    QPushButton* btnQ05;
    QPushButton* btnQ06;
    QPushButton* btnQ07;
    QPushButton* btnQ08;
    QPushButton* btnQ09;
    QPushButton* btnQ10;
    QPushButton* btnQ11;
    QPushButton* btnQ12;
    QLabel* Label1;
    QPushButton* btnQall;
    QPushButton* btnEquation;  // "自訂": the teacher's own equation
    // The entry for the teacher's own equation, over the title strip: made at its first use,
    // as it has no pixel on the first screen.
    app::EquationEntry* equationEntry();
    app::LogoImage* imgLogo;
    QWidget* Panel4;
    // The question bag of RANDOM: the lesson's own bag, which no widget shows.
    questions::QuestionBag* QList() { return &model_.bag(); }
    QWidget* paneImage;
    app::WorksheetView* img;
    app::RevealBar* Splitter1;
    app::Swatch* FinalColor;
    std::array<app::Swatch*, 8> swatches;  // Shape7, Shape8, Shape13, Shape12, Shape11, Shape9, Shape10, Shape14
    QPushButton* Button15;
    // Ink without a keyboard, for a panel driven by a finger: take back, put back, clear.
    QPushButton* btnUndo;
    QPushButton* btnRedo;
    QPushButton* btnClear;

    // The worksheet bitmap at 1x; null until the first activation creates it.
    const QImage* worksheetImage() const { return board() ? &board()->image() : nullptr; }
    // The worksheet as drawn (the question's operations and the strokes); null until the first
    // activation.
    worksheet::Board* board() const { return model_.board(); }
    // The lesson the window shows: the board, the question on it, its steps, the history and
    // RANDOM's bag. The handlers below are one-line calls into it.
    lesson::LessonModel& lessonModel() { return model_; }

    // Shows the board on its screen: as its own 1024 x 768 window where that fits the screen's
    // available area, otherwise scaled down to fit; or scaled to fill the screen.
    void showBoard(bool fullScreen);
    void toggleFullScreen() { showBoard(!isFullScreenShown()); }
    bool isFullScreenShown() const;
    // How large the board is shown: 1 as its own window.
    qreal boardScale() const;
    // The window that shows the board scaled; null while the board is its own window.
    app::BoardHost* host() const;
    // The visible heights the step keys move between, for the question on the board.
    const std::vector<int>& revealSteps() const { return model_.steps(); }
    // The key legend over the right-hand strip; hidden until "?" is pressed.
    // Made at its first use: the legend's rich text costs start-up time and memory, and most
    // lessons never show it.
    QLabel* keyLegend();

    // Saves the whole worksheet as it stands, every row and the ink, as a 2x PNG in the
    // pictures folder; the title strip says where for a few seconds. Returns the file written,
    // or an empty string when the folder cannot be written (the note then says so).
    QString saveBoard();
    // L: the students' practice page of the plan or the lesson's questions, beside the pictures;
    // the file's path, or empty when there was none to write.
    QString savePractice();

    const lesson::History& history() const { return model_.history(); }

    // Presenter mode: the board, as the class sees it, fills one screen, as full screen does,
    // and the teacher's view of the same board, the teacher's desk, opens on the desktop's
    // primary screen. It needs two screens; with one, a note in the title strip says so for a few
    // seconds and nothing else changes. Ending it (P again, closing the teacher's view, or
    // unplugging either screen) brings the board back where it stood, with its question,
    // steps and ink. Each returns whether presenter mode is on afterwards.
    bool setPresenter(bool on);
    bool presenter() const;
    // Presenter mode: the teacher's view and the class's board change screens. Out of it a note
    // says that it needs presenter mode. Returns whether they changed.
    bool swapScreens();
    // The teacher's view while presenter mode is on, else null.
    app::TeacherView* teacherView() const;

    // A black screen over the whole board, as a presenter remote's B or "." gives; any key or
    // click takes it away and shows the board as it was.
    void setBlanked(bool blanked);
    bool isBlanked() const;
    int visibleHeight() const;
    // Opens the logo's page; replaceable so that tests see the request.
    std::function<bool(const QUrl&)> openUrl;

    QString vCode() const;
    void imgClear();

    // Opens a lesson plan, a file of equations one a line: its good lines become the lesson's
    // next questions, in order, and the title strip names it. A file with no equation to draw
    // is not opened (the title strip says why, and the plan before stays). Ctrl+O asks for the
    // file with the desktop's dialog; a file dropped on the board opens too.
    // `why`, when given, receives the refusal.
    bool openPlan(const QString& path, QString* why = nullptr);
    void openPlanDialog();

signals:
    // The board has been closed with "離開" or by the desktop: the program ends.
    void closed();

public slots:
    // Runs what a key, a control of the board or the teacher's view asks: the window's own
    // widgets here, the lesson's actions in the lesson model.
    void runAction(const lesson::Action& action);
    void FormActivate();
    void btnExitClick();
    void imgLogoClick();
    void btnQallClick();
    void btnEquationClick();
    void btnQ01Click();
    void btnQ02Click();
    void btnQ03Click();
    void btnQ04Click();
    void btnQ05Click();
    void btnQ06Click();
    void btnQ07Click();
    void btnQ08Click();
    void btnQ09Click();
    void btnQ10Click();
    void btnQ11Click();
    void btnQ12Click();
    void imgMouseDown(Qt::MouseButton button, QPoint pos);
    void imgMouseMove(QPoint pos);
    void imgMouseUp(Qt::MouseButton button, QPoint pos);
    void Shape7MouseDown(app::Swatch* sender);
    // Ink: takes back the last stroke (or clear), puts back the last one taken, clears it all.
    void btnUndoClick() { runAction({lesson::KeyAction::Undo}); }
    void btnRedoClick() { runAction({lesson::KeyAction::Redo}); }
    void btnClearClick() { runAction({lesson::KeyAction::ClearInk}); }
    // Shows the top `pixels` rows of the worksheet, with the bar right under them.
    void setVisibleHeight(int pixels) { runAction({lesson::KeyAction::Height, pixels}); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Where S was let go: a press at the same moment is the key's own repeat.
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildLayout();
    void drawQuestion(int handlerNumber);
    // Before a question is drawn: the board exists and the equation's line is closed.
    void prepareQuestion();
    // The model's news: a question drawn or given back, the visible height.
    void showQuestion();
    void showVisibleHeight(int pixels);
    void showPlan();
    // fSize, vvPosition and N as the lesson has them.
    void takeFields();
    void callHandler(int handlerNumber);
    void toggleLegend();
    void showNote(const QString& note);

    lesson::LessonModel model_;
    std::unique_ptr<app::BoardShow> show_;           // full screen and hosting
    std::unique_ptr<app::PresenterMode> presenter_;  // the class's board and the teacher's view
    quint64 sReleasedAt_ = 0;  // the event time S was last let go
    app::BlankScreen* blank_ = nullptr;
    app::TitleNote* note_ = nullptr;
    QLabel* legend_ = nullptr;
    app::EquationEntry* equationEntry_ = nullptr;
};
