// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TfSolverBoard.h"

#include "app/BlankScreen.h"
#include "app/BoardFit.h"
#include "app/BoardHost.h"
#include "app/BoardShow.h"
#include "app/BoardPicture.h"
#include "app/KeyLegend.h"
#include "app/PresenterMode.h"
#include "lesson/BoardLayout.h"
#include "lesson/LogoLink.h"
#include "lesson/PracticePage.h"
#include "app/TeacherView.h"
#include "app/TitleNote.h"
#include "worksheet/Worksheet.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

using namespace app;
using namespace lesson;

TfSolverBoard::TfSolverBoard(worksheet::RandomSource& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), model_(random)
{
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    connect(&model_, &LessonModel::visibleHeightChanged, this, &TfSolverBoard::showVisibleHeight);
    connect(&model_, &LessonModel::questionShown, this, &TfSolverBoard::showQuestion);
    connect(&model_, &LessonModel::planChanged, this, &TfSolverBoard::showPlan);
    connect(&model_, &LessonModel::note, this, &TfSolverBoard::showNote);
    // A lesson plan dropped on the board opens.
    setAcceptDrops(true);
    // Leaving a question ends a stroke in progress on it.
    connect(&model_, &LessonModel::leavingQuestion, this, [this] { md = false; });
    show_ = std::make_unique<BoardShow>(this, [this] { FormActivate(); }, [this] { return Tag != 0; });
    connect(show_.get(), &BoardShow::pressedWhileBlanked, this, [this] { setBlanked(false); });
    presenter_ = std::make_unique<PresenterMode>(*show_, this);
    presenter_->penColor = [this] { return mColor; };
    connect(presenter_.get(), &PresenterMode::refused, this, &TfSolverBoard::showNote);
    // The teacher's view reads the question's own time from the lesson: P twice, a swap or an
    // unplug go on counting it, and so does a question given back.
    presenter_->questionTime = [this] { return model_.questionTime(); };
    connect(presenter_.get(), &PresenterMode::opened, this, [this] {
        presenter_->showQuestion(model_.caption(), model_.steps());
        presenter_->showPlan(model_.planStrip());
    });
    connect(presenter_.get(), &PresenterMode::action, this, &TfSolverBoard::runAction);
    // Keys reach the window itself: no button ever takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    buildLayout();
}

TfSolverBoard::~TfSolverBoard()
{
    // The teacher's view shows the board, which goes with this window; the host gives the
    // board back before it goes.
    presenter_.reset();
    show_.reset();
}

app::EquationEntry* TfSolverBoard::equationEntry()
{
    if (!equationEntry_) {
        equationEntry_ = new EquationEntry(Panel2, paneBase, kEquationRefusal);
        equationEntry_->setGeometry(kEquationEntry);
        connect(equationEntry_, &EquationEntry::accepted, this,
                [this](const questions::Question& q) { runAction({KeyAction::TypedEquation, 0, q}); });
        // Closed, the keys are the board's again.
        connect(equationEntry_, &EquationEntry::closed, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    return equationEntry_;
}

QLabel* TfSolverBoard::keyLegend()
{
    if (!legend_) {
        legend_ = makeKeyLegend(Panel4, "keyLegend");
        legend_->setGeometry(kKeyLegendArea);
    }
    return legend_;
}

void TfSolverBoard::toggleLegend()
{
    // While presenter mode is on the legend is the teacher's: the class's screen stays the board.
    if (TeacherView* view = teacherView())
        view->toggleLegend();
    else
        toggleShown(keyLegend());
}

bool TfSolverBoard::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TfSolverBoard::FormActivate()
{
    if (Tag != 0)
        return;
    Tag = 1;
    mColor = FinalColor->color();
    // A hosted board is placed by its host; its own window goes where it would be shown on the
    // screen it belongs to, wherever that screen stands on the desktop.
    if (const QScreen* s = screen(); s && !host())
        move(placeWindow(size(), s->geometry(), s->availableGeometry()).rect.topLeft());
    // The worksheet, a white sheet, and an empty question bag; fSize 18 until the first question.
    model_.start();
    takeFields();
    img->setBoard(model_.board());
    connect(qApp, &QGuiApplication::screenRemoved, presenter_.get(), &PresenterMode::screenGone);
}

void TfSolverBoard::showBoard(bool fullScreen) { show_->show(fullScreen); }

bool TfSolverBoard::isFullScreenShown() const { return show_->fullScreen(); }

BoardHost* TfSolverBoard::host() const { return show_ ? show_->host() : nullptr; }

qreal TfSolverBoard::boardScale() const { return show_->scale(); }

void TfSolverBoard::keyPressEvent(QKeyEvent* event)
{
    const lesson::KeyEntry* entry = lesson::findKey(event->key(), event->modifiers(), event->text());
    const bool isSwapKey = entry && entry->action == lesson::KeyAction::SwapScreens;
    // A second S answers the question the first one asked; any other key cancels it, and then
    // does what it does.
    if (!isSwapKey && presenter_)
        presenter_->cancelSwap();
    // Any key brings the board back from the black screen, and does nothing else.
    if (isBlanked()) {
        setBlanked(false);
        return;
    }
    // While the equation entry is open every key is its own, also where a scaled board's host
    // hands the keys to the board: the step keys must not move the reveal meanwhile.
    // In presenter mode the entry is the teacher's view's.
    EquationEntry* openEntry = equationEntry_ && equationEntry_->isOpen() ? equationEntry_ : nullptr;
    if (TeacherView* view = teacherView(); view && view->equationEntry()->isOpen())
        openEntry = view->equationEntry();
    if (openEntry) {
        QCoreApplication::sendEvent(event->key() == Qt::Key_Escape ? static_cast<QObject*>(openEntry)
                                                                    : openEntry->edit(),
                                    event);
        event->accept();
        return;
    }
    // The class's screen stays full in presenter mode: the full-screen keys, with any modifier,
    // do nothing; P or the teacher's view ends it.
    const int key = event->key();
    if (presenter() && (key == Qt::Key_F11 || key == Qt::Key_F5 || key == Qt::Key_Escape))
        return;
    // A held S repeats: that is still one press, which only asks. X sends each repeat as a
    // release and a press at the same time, which Qt does not always mark as a repeat.
    if (isSwapKey && (event->isAutoRepeat() || (event->timestamp() != 0 && event->timestamp() == sReleasedAt_)))
        return;
    if (!entry) {
        QWidget::keyPressEvent(event);
        return;
    }
    runAction(keyAction(*entry));
}

void TfSolverBoard::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_S)
        sReleasedAt_ = event->timestamp();
    QWidget::keyReleaseEvent(event);
}

void TfSolverBoard::runAction(const lesson::Action& action)
{
    switch (action.kind) {
    // A question is drawn by its button's handler, and RANDOM's too.
    case KeyAction::Question: callHandler(action.number); return;
    case KeyAction::Random: btnQallClick(); return;
    case KeyAction::TypedEquation: prepareQuestion(); break;
    case KeyAction::Equation: btnEquationClick(); return;
    case KeyAction::OpenPlan: openPlanDialog(); return;
    case KeyAction::NextStep:
    case KeyAction::PreviousStep:
    case KeyAction::FirstStep:
    case KeyAction::LastStep:
        // The step key may draw the lesson's next question: the board must exist.
        FormActivate();
        break;
    case KeyAction::Undo:
    case KeyAction::Redo:
    case KeyAction::ClearInk:
        // Not while a stroke is being drawn; the view shows the ink as it changes.
        if (!md && model_.run(action))
            img->update();
        return;
    case KeyAction::ToggleFullScreen: toggleFullScreen(); return;
    // A presenter remote's start button: full screen, as a slide program starts its show.
    case KeyAction::EnterFullScreen:
        if (!isFullScreenShown())
            showBoard(true);
        return;
    // Escape never ends the lesson; it only leaves full screen.
    case KeyAction::LeaveFullScreen:
        if (isFullScreenShown())
            showBoard(false);
        return;
    case KeyAction::Presenter: setPresenter(!presenter()); return;
    case KeyAction::SwapScreens: presenter_->swapKey(); return;
    case KeyAction::Blank: setBlanked(true); return;
    case KeyAction::SaveBoard: saveBoard(); return;
    case KeyAction::SavePractice: savePractice(); return;
    case KeyAction::Legend: toggleLegend(); return;
    case KeyAction::Pen:
        mColor = static_cast<worksheet::TColor>(action.number);
        FinalColor->setColor(mColor);
        return;
    case KeyAction::Exit: btnExitClick(); return;
    default: break;
    }
    model_.run(action);
}

QString TfSolverBoard::saveBoard()
{
    FormActivate();
    const PictureResult result = saveBoardPicture(model_.board()->render(2.0), model_.caption());
    showNote(result.note);
    return result.saved ? result.path : QString();
}

QString TfSolverBoard::savePractice()
{
    FormActivate();
    if (!lesson::practiceAvailable()) {
        showNote(lesson::practiceUnavailable());
        return QString();
    }
    QString why;
    const std::vector<questions::Question> equations = model_.practiceEquations(&why);
    if (equations.empty()) {
        showNote(why);
        return QString();
    }
    const PictureResult result = savePracticePage(lesson::practiceHtml(equations, QString()));
    showNote(result.note);
    return result.saved ? result.path : QString();
}

void TfSolverBoard::showNote(const QString& text) { note_->show(text); }

bool TfSolverBoard::setPresenter(bool on)
{
    if (on == presenter())
        return on;
    if (!on) {
        presenter_->end();
        return false;
    }
    FormActivate();
    // The entry is the teacher's in presenter mode: none stays open on the class's screen.
    if (equationEntry_)
        equationEntry_->close();
    if (!presenter_->start(*model_.board()))
        return false;
    // So is the legend: "?" shows it on the teacher's view meanwhile.
    if (legend_)
        legend_->hide();
    return true;
}

bool TfSolverBoard::swapScreens() { return presenter_->swapScreens(); }

bool TfSolverBoard::presenter() const { return presenter_ && presenter_->on(); }

app::TeacherView* TfSolverBoard::teacherView() const { return presenter_ ? presenter_->view() : nullptr; }

void TfSolverBoard::takeFields()
{
    fSize = model_.fontSize();
    vvPosition = model_.vvPosition();
    N = model_.N();
}

void TfSolverBoard::showQuestion()
{
    takeFields();
    img->update();
    presenter_->showQuestion(model_.caption(), model_.steps());
}

void TfSolverBoard::setBlanked(bool blanked)
{
    blank_->setBlanked(blanked);
    show_->setBlanked(blanked);
}

bool TfSolverBoard::isBlanked() const { return blank_ && blank_->blanked(); }

int TfSolverBoard::visibleHeight() const { return model_.visibleHeight(); }

void TfSolverBoard::showVisibleHeight(int pixels)
{
    img->setGeometry(0, 0, kImgWidth, pixels);
    Splitter1->setGeometry(0, pixels, kImgWidth, kSplitterHeight);
    Splitter1->setCurrentHeight(pixels);
}

bool TfSolverBoard::openPlan(const QString& path, QString* refusal)
{
    // A file refused leaves the plan before; the model says why in the title strip.
    const QString why = model_.openPlanFile(path);
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return false;
    }
    FormActivate();
    return true;
}

void TfSolverBoard::openPlanDialog()
{
    setBlanked(false);
    // A window of its own over the window the teacher looks at: the teacher's view in presenter
    // mode, else the window that shows the board. Given the board inside a host (full screen, or
    // scaled) it would be drawn into the host's scene instead, and shown as an unpainted window.
    QWidget* over = this;
    if (TeacherView* view = teacherView())
        over = view;
    else if (BoardHost* h = host())
        over = h;
    const QString path = QFileDialog::getOpenFileName(over, QStringLiteral("開啟題目檔"), QString(),
                                                      QStringLiteral("題目檔 (*.txt);;所有檔案 (*)"));
    // The keys are the board's again, whether a file was chosen or not.
    setFocus(Qt::OtherFocusReason);
    if (!path.isEmpty())
        openPlan(path);
}

void TfSolverBoard::showPlan()
{
    // One line across the strip up to "離開", at the strip's own size: a sentence too long for
    // it loses the middle of what the teacher needs least first (lesson/StripLine.h). The
    // tooltip holds it whole.
    note_->setTitle(model_.planStrip());
    txtTitle->setToolTip(model_.planTitle());
    presenter_->showPlan(model_.planStrip());
}

static QString droppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().front().isLocalFile())
        return QString();
    return mime->urls().front().toLocalFile();
}

void TfSolverBoard::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfSolverBoard::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openPlan(path);
}

void TfSolverBoard::btnExitClick() { close(); }

void TfSolverBoard::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // A hosted board closes with the window that shows it, and the program ends whichever way
    // the board was shown: a window left on a projector could not be closed from the board.
    show_->hide();
    presenter_->hideView();
    emit closed();
}

void TfSolverBoard::imgLogoClick()
{
    // The result of the request is not examined: a failure leaves the program as it was.
    if (const auto url = openableLogoUrl(configuredLogoAddress()); url && openUrl)
        openUrl(*url);
}

QString TfSolverBoard::vCode() const { return worksheet::vCode(vvPosition); }

void TfSolverBoard::imgClear()
{
    if (!model_.started())
        return;  // nothing to wipe before the first activation
    model_.clearSheet();
    takeFields();
    img->update();
}

void TfSolverBoard::btnQ01Click() { drawQuestion(1); }
void TfSolverBoard::btnQ02Click() { drawQuestion(2); }
void TfSolverBoard::btnQ03Click() { drawQuestion(3); }
void TfSolverBoard::btnQ04Click() { drawQuestion(4); }
void TfSolverBoard::btnQ05Click() { drawQuestion(5); }
void TfSolverBoard::btnQ06Click() { drawQuestion(6); }
void TfSolverBoard::btnQ07Click() { drawQuestion(7); }
void TfSolverBoard::btnQ08Click() { drawQuestion(8); }
void TfSolverBoard::btnQ09Click() { drawQuestion(9); }
void TfSolverBoard::btnQ10Click() { drawQuestion(10); }
void TfSolverBoard::btnQ11Click() { drawQuestion(11); }
void TfSolverBoard::btnQ12Click() { drawQuestion(12); }

void TfSolverBoard::drawQuestion(int handlerNumber)
{
    prepareQuestion();
    model_.drawQuestion(handlerNumber);
}

void TfSolverBoard::prepareQuestion()
{
    // A click reaches a window that is not yet active only where no window manager
    // activates it; the bitmap must exist all the same.
    FormActivate();
    // A question button pressed while the equation's line is open draws instead of it.
    if (equationEntry_)
        equationEntry_->close();
    if (TeacherView* view = teacherView())
        view->closeEntry();
}

void TfSolverBoard::btnEquationClick()
{
    FormActivate();
    setBlanked(false);
    // Its refusals name the answer's rows: in presenter mode it opens on the teacher's view.
    if (TeacherView* view = teacherView()) {
        view->openEntry();
        return;
    }
    equationEntry()->open();
}

// A handler number's handler, as the question table numbers them.
void TfSolverBoard::callHandler(int handlerNumber)
{
    static constexpr void (TfSolverBoard::*kHandlers[])() = {
        &TfSolverBoard::btnQ01Click, &TfSolverBoard::btnQ02Click, &TfSolverBoard::btnQ03Click,
        &TfSolverBoard::btnQ04Click, &TfSolverBoard::btnQ05Click, &TfSolverBoard::btnQ06Click,
        &TfSolverBoard::btnQ07Click, &TfSolverBoard::btnQ08Click, &TfSolverBoard::btnQ09Click,
        &TfSolverBoard::btnQ10Click, &TfSolverBoard::btnQ11Click, &TfSolverBoard::btnQ12Click};
    if (handlerNumber >= 1 && handlerNumber <= 12)
        (this->*kHandlers[handlerNumber - 1])();
}

// RANDOM: the bag gives a handler number, and that handler draws, as its button would.
void TfSolverBoard::btnQallClick() { callHandler(model_.nextFromBag()); }

void TfSolverBoard::imgMouseDown(Qt::MouseButton, QPoint pos)
{
    FormActivate();
    md = true;
    img->pen()->begin(mColor, kPenWidth, pos);
}

void TfSolverBoard::imgMouseMove(QPoint pos)
{
    // The view is told of the rectangle the segment touched, as every other view of the board.
    if (md)
        img->pen()->extend(pos);
}

void TfSolverBoard::imgMouseUp(Qt::MouseButton, QPoint)
{
    md = false;
    if (model_.board())
        img->pen()->end();
}

void TfSolverBoard::Shape7MouseDown(Swatch* sender) { runAction({KeyAction::Pen, static_cast<int>(sender->color())}); }
