// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Presenter mode in the window on the offscreen platform: run once with two screens (the
// laptop's and a projector) and once with one. One board, two views: whatever is done on either
// acts on the board and shows on both.

#include "app/BoardHost.h"
#include "app/EquationEntry.h"
#include "app/PresenterMode.h"
#include "app/Swatch.h"
#include "app/TeacherView.h"
#include "app/TfSolverBoard.h"
#include "worksheet/BoardImage.h"
#include "worksheet/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

// Each run has the screens for some of the tests; QSKIP must stand in the test itself.
#define NEED_SCREENS(n)                                   \
    if (QGuiApplication::screens().size() != (n))        \
    QSKIP("another run has the screens for this")

class PresenterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theBoardGoesToTheProjectorAndComesBackWithItsInk();
    void eitherViewActsOnTheOneBoard();
    void escapeAndFullScreenKeysLeaveTheProjectorAlone();
    void closingTheTeachersViewEndsPresenterMode();
    void exitEndsTheProgramInPresenterMode();
    void withOneScreenOnlyTheTitleStripSaysSo();
    void theEntryAndTheLegendOpenOnTheTeachersView();
    void theTeachersDeskActsOnTheBoard();
    void sSwapsTheScreensAndTheQuestionsTimeGoesOn();
    void oneStrayKeyNeverMovesTheTeachersView();
    void theTeachersViewReadsThePlanAndEachQuestionsOwnTime();

private:
    worksheet::SeededRandom random_{5};
    TfSolverBoard* w_ = nullptr;
};

void PresenterTest::init()
{
    w_ = new TfSolverBoard(random_);
    w_->showBoard(false);
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->FormActivate();
}

void PresenterTest::cleanup()
{
    delete w_;
    w_ = nullptr;
}

void PresenterTest::theBoardGoesToTheProjectorAndComesBackWithItsInk()
{
    NEED_SCREENS(2);
    const QRect place = w_->geometry();
    w_->btnQ04->click();
    w_->imgMouseDown(Qt::LeftButton, {100, 60});
    w_->imgMouseMove({300, 90});
    w_->imgMouseUp(Qt::LeftButton, {300, 90});
    QTest::keyClick(w_, Qt::Key_PageDown);
    const int height = w_->visibleHeight();
    const QImage before = *w_->worksheetImage();

    QTest::keyClick(w_, Qt::Key_P);
    QVERIFY(w_->presenter());
    app::BoardHost* host = w_->host();
    QVERIFY(host && host->isVisible());
    QCOMPARE(host->screen()->name(), QStringLiteral("projector"));
    QCOMPARE(host->geometry(), QRect(1280, 0, 1920, 1080));
    QCOMPARE(host->boardScale(), 1.40625);
    app::TeacherView* teacher = w_->teacherView();
    QVERIFY(teacher && teacher->isVisible());
    QCOMPARE(teacher->screen()->name(), QStringLiteral("laptop"));
    QCOMPARE(teacher->geometry(), QRect(0, 0, 1280, 1024));
    QCOMPARE(teacher->stepText(), QStringLiteral("第 2 步／共 %1 步").arg(w_->revealSteps().size()));
    // The board's own view paints at the projector's scale, the teacher's at its own.
    host->grab();
    QCOMPARE(w_->img->shownScale(), 1.40625);
    QCOMPARE(w_->img->shownImage(), w_->board()->render(1.40625));
    teacher->grab();
    QCOMPARE(teacher->shownImage(), w_->board()->render(teacher->sheetScale()));

    // Presenter mode ends in the middle of a stroke on the teacher's view: the stroke is kept,
    // and is the last step of the ink's history.
    const auto onTeacher = [&](QPoint p) { return (teacher->sheetRect().topLeft() + QPointF(p) * teacher->sheetScale()).toPoint(); };
    QTest::mousePress(teacher, Qt::LeftButton, {}, onTeacher({500, 300}));
    QTest::mouseMove(teacher, onTeacher({600, 310}));
    QTest::keyClick(teacher, Qt::Key_P);
    QVERIFY(!w_->presenter());
    QCOMPARE(w_->board()->strokes().size(), 2u);
    QVERIFY(!w_->board()->strokes().back().segments.empty());
    w_->btnUndoClick();
    QVERIFY(!w_->teacherView());
    QVERIFY(w_->host()->isVisible());
    QCOMPARE(w_->host()->screen()->name(), QStringLiteral("laptop"));
    QCOMPARE(w_->host()->geometry(), place);
    QVERIFY(!w_->isFullScreenShown());
    QCOMPARE(*w_->worksheetImage(), before);
    QCOMPARE(w_->visibleHeight(), height);
    QCOMPARE(w_->board()->strokes().size(), 1u);
}

void PresenterTest::eitherViewActsOnTheOneBoard()
{
    NEED_SCREENS(2);
    QVERIFY(w_->setPresenter(true));
    app::TeacherView* teacher = w_->teacherView();
    // A question button on the teacher's view draws on the board; RANDOM too.
    teacher->questionButtons()[6]->click();  // "Q07"
    QCOMPARE(teacher->stepText(), QStringLiteral("第 1 步／共 %1 步").arg(w_->revealSteps().size()));
    QTest::keyClick(teacher, Qt::Key_End);
    teacher->questionButtons()[12]->click();  // RANDOM
    QCOMPARE(int(w_->QList()->items().size()), 11);
    QCOMPARE(w_->history().size(), 2u);  // Q07 kept as it was left, and the new one
    QCOMPARE(teacher->stepText(), QStringLiteral("第 1 步／共 %1 步").arg(w_->revealSteps().size()));

    // The step keys on the teacher's view uncover the board, and its strip follows.
    QTest::keyClick(teacher, Qt::Key_PageDown);
    QCOMPARE(w_->visibleHeight(), w_->revealSteps().at(1));
    QCOMPARE(w_->board()->visibleHeight(), w_->revealSteps().at(1));
    QCOMPARE(teacher->stepText(), QStringLiteral("第 2 步／共 %1 步").arg(w_->revealSteps().size()));
    // The bar on the board moves the tint as well.
    w_->setVisibleHeight(w_->revealSteps().at(2));
    QCOMPARE(teacher->stepText(), QStringLiteral("第 3 步／共 %1 步").arg(w_->revealSteps().size()));
    // And the edge dragged on the teacher's view moves the board's bar.
    emit teacher->action({lesson::KeyAction::Height, w_->revealSteps().back()});
    QCOMPARE(w_->visibleHeight(), w_->revealSteps().back());
    QCOMPARE(w_->Splitter1->geometry().top(), w_->revealSteps().back());

    // A stroke on the teacher's view, in the window's pen colour, shows on both views.
    w_->Shape7MouseDown(w_->swatches[1]);  // red
    const auto onTeacher = [&](QPoint p) { return (teacher->sheetRect().topLeft() + QPointF(p) * teacher->sheetScale()).toPoint(); };
    QTest::mousePress(teacher, Qt::LeftButton, {}, onTeacher({500, 100}));
    QTest::mouseMove(teacher, onTeacher({600, 110}));
    QTest::mouseRelease(teacher, Qt::LeftButton, {}, onTeacher({600, 110}));
    QCOMPARE(w_->board()->strokes().size(), 1u);
    QCOMPARE(w_->board()->strokes()[0].segments[0].color, w_->swatches[1]->color());
    w_->host()->grab();
    QCOMPARE(w_->img->shownImage(), w_->board()->render(w_->img->shownScale()));
    // And one on the board shows on the teacher's view; Ctrl+Z there takes it back.
    w_->imgMouseDown(Qt::LeftButton, {100, 60});
    w_->imgMouseMove({300, 90});
    w_->imgMouseUp(Qt::LeftButton, {300, 90});
    QCOMPARE(w_->board()->strokes().size(), 2u);
    teacher->grab();
    QCOMPARE(teacher->shownImage(), w_->board()->render(teacher->sheetScale()));
    QTest::keyClick(teacher, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w_->board()->strokes().size(), 1u);
    teacher->grab();
    QCOMPARE(teacher->shownImage(), w_->board()->render(teacher->sheetScale()));
    QCOMPARE(w_->img->shownImage(), w_->board()->render(w_->img->shownScale()));
}

void PresenterTest::escapeAndFullScreenKeysLeaveTheProjectorAlone()
{
    NEED_SCREENS(2);
    QVERIFY(w_->setPresenter(true));
    for (QWidget* target : {static_cast<QWidget*>(w_->teacherView()), static_cast<QWidget*>(w_->host())})
        for (const int key : {Qt::Key_Escape, Qt::Key_F11, Qt::Key_F5}) {
            QTest::keyClick(target, static_cast<Qt::Key>(key));
            QVERIFY(w_->presenter());
            QCOMPARE(w_->host()->geometry(), QRect(1280, 0, 1920, 1080));
            QVERIFY(w_->host()->isVisible() && w_->teacherView()->isVisible());
        }
}

void PresenterTest::closingTheTeachersViewEndsPresenterMode()
{
    NEED_SCREENS(2);
    const QRect place = w_->geometry();
    QVERIFY(w_->setPresenter(true));
    w_->teacherView()->close();
    QTRY_VERIFY(!w_->presenter());
    QCOMPARE(w_->host()->geometry(), place);
    QVERIFY(w_->host()->isVisible());
    // And it starts again from where the board now stands.
    QVERIFY(w_->setPresenter(true));
    QCOMPARE(w_->host()->screen()->name(), QStringLiteral("projector"));
}

void PresenterTest::exitEndsTheProgramInPresenterMode()
{
    NEED_SCREENS(2);
    QSignalSpy closed(w_, &TfSolverBoard::closed);
    QVERIFY(w_->setPresenter(true));
    QTest::mouseClick(w_->btnExit, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w_->host()->isVisible());
    QVERIFY(!w_->teacherView() || !w_->teacherView()->isVisible());
}

void PresenterTest::withOneScreenOnlyTheTitleStripSaysSo()
{
    NEED_SCREENS(1);
    w_->btnQ02->click();
    const QString title = w_->txtTitle->text();
    const QImage before = *w_->worksheetImage();
    const QRect place = w_->geometry();
    QTest::keyClick(w_, Qt::Key_P);
    QVERIFY(!w_->presenter());
    QVERIFY(!w_->teacherView());
    QVERIFY(!w_->host());
    QCOMPARE(w_->geometry(), place);
    QCOMPARE(*w_->worksheetImage(), before);
    QVERIFY(w_->txtTitle->text() != title);
    QVERIFY(w_->txtTitle->text().contains(QStringLiteral("第二個螢幕")));
    QVERIFY(!w_->setPresenter(true));
}

void PresenterTest::theEntryAndTheLegendOpenOnTheTeachersView()
{
    NEED_SCREENS(2);
    // An entry, or the legend, left open on the board closes when presenter mode starts.
    QTest::keyClick(w_, Qt::Key_Question, Qt::ShiftModifier);
    QVERIFY(w_->keyLegend()->isVisible());
    QTest::keyClick(w_, Qt::Key_E);
    QVERIFY(w_->equationEntry()->isOpen());
    QVERIFY(w_->setPresenter(true));
    QVERIFY(!w_->equationEntry()->isOpen());
    app::TeacherView* teacher = w_->teacherView();
    app::EquationEntry* entry = teacher->equationEntry();
    // E on either view, and "自訂" on the class's board, open the teacher's entry; the board's
    // stays shut.
    const auto pressE = [&](QWidget* target) { QTest::keyClick(target, Qt::Key_E); };
    for (const auto& open : std::vector<std::function<void()>>{
             [&] { pressE(teacher); }, [&] { pressE(w_); }, [&] { w_->btnEquation->click(); }}) {
        open();
        QVERIFY(entry->isOpen());
        QVERIFY(!w_->equationEntry()->isOpen());
        QTest::keyClick(entry->edit(), Qt::Key_Escape);
        QVERIFY(!entry->isOpen());
    }
    // Its refusal on the teacher's view; keys on the class's board reach the open entry, not
    // the reveal.
    pressE(teacher);
    QTest::keyClicks(entry->edit(), QStringLiteral("2x = "));
    QTest::keyClick(w_, Qt::Key_Return);
    QVERIFY(entry->sentence()->isVisible());
    QCOMPARE(entry->sentence()->window(), teacher);
    QVERIFY(!w_->equationEntry()->sentence()->isVisible());
    QTest::keyClick(w_, Qt::Key_PageDown);
    QVERIFY(entry->isOpen());
    QCOMPARE(w_->history().size(), 0u);
    // Enter draws the typed question on the one board.
    entry->edit()->setText(QStringLiteral("2x = 3/5"));
    QTest::keyClick(entry->edit(), Qt::Key_Return);
    QVERIFY(!entry->isOpen());
    QCOMPARE(w_->history().size(), 1u);
    QVERIFY(!w_->revealSteps().empty());
    QVERIFY(teacher->stepText().startsWith(QStringLiteral("第 1 步")));
    // A question button while the entry is open draws instead of it.
    pressE(teacher);
    teacher->questionButtons()[0]->click();
    QVERIFY(!entry->isOpen());
    QCOMPARE(w_->history().size(), 2u);

    // "?" shows the legend on the teacher's view, not on the class's board; one left shown on
    // the board went when presenter mode started.
    QTest::keyClick(w_, Qt::Key_Question, Qt::ShiftModifier);
    QVERIFY(teacher->keyLegend() && teacher->keyLegend()->isVisible());
    QVERIFY(!w_->keyLegend()->isVisible());
    QTest::keyClick(teacher, Qt::Key_Question, Qt::ShiftModifier);
    QVERIFY(!teacher->keyLegend()->isVisible());
}

void PresenterTest::theTeachersDeskActsOnTheBoard()
{
    NEED_SCREENS(2);
    w_->btnQ03->click();
    QVERIFY(w_->setPresenter(true));
    app::TeacherView* teacher = w_->teacherView();
    // A colour chosen here is the window's pen colour, shown by FinalColor.
    QTest::mouseClick(teacher->swatches()[7], Qt::LeftButton);
    QCOMPARE(w_->mColor, w_->swatches[7]->color());
    QCOMPARE(w_->FinalColor->color(), w_->swatches[7]->color());
    const auto onTeacher = [&](QPoint p) { return (teacher->sheetRect().topLeft() + QPointF(p) * teacher->sheetScale()).toPoint(); };
    QTest::mousePress(teacher, Qt::LeftButton, {}, onTeacher({500, 100}));
    QTest::mouseMove(teacher, onTeacher({600, 110}));
    QTest::mouseRelease(teacher, Qt::LeftButton, {}, onTeacher({600, 110}));
    QCOMPARE(w_->board()->strokes().size(), 1u);
    QCOMPARE(w_->board()->strokes()[0].segments[0].color, w_->swatches[7]->color());
    const QImage inked = *w_->worksheetImage();
    // 收回, 畫回 and 清除 as on the board.
    teacher->undoButton()->click();
    QCOMPARE(w_->board()->strokes().size(), 0u);
    teacher->redoButton()->click();
    QCOMPARE(w_->board()->strokes().size(), 1u);
    QCOMPARE(*w_->worksheetImage(), inked);
    teacher->clearButton()->click();
    QVERIFY(*w_->worksheetImage() != inked);
    teacher->undoButton()->click();
    QCOMPARE(*w_->worksheetImage(), inked);
    // 離開 ends the program, as on the board.
    QSignalSpy closed(w_, &TfSolverBoard::closed);
    teacher->exitButton()->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w_->host()->isVisible());
}

void PresenterTest::sSwapsTheScreensAndTheQuestionsTimeGoesOn()
{
    NEED_SCREENS(2);
    // Out of presenter mode S only says what it needs.
    QVERIFY(!w_->swapScreens());
    QVERIFY(w_->txtTitle->text().contains(QStringLiteral("請先按 P")));
    QVERIFY(!w_->presenter());

    w_->btnQ06->click();
    QTest::qWait(1100);
    QVERIFY(w_->setPresenter(true));
    app::TeacherView* teacher = w_->teacherView();
    QCOMPARE(teacher->clockText(), QStringLiteral("00:01"));
    // P twice: the question's time goes on.
    QTest::keyClick(teacher, Qt::Key_P);
    QTest::keyClick(w_, Qt::Key_P);
    teacher = w_->teacherView();
    QVERIFY(teacher);
    QCOMPARE(teacher->clockText(), QStringLiteral("00:01"));
    // S twice: the teacher's view on the projector, the board full on the laptop; S twice again
    // back.
    QTest::keyClick(teacher, Qt::Key_S);
    QTest::keyClick(teacher, Qt::Key_S);
    QVERIFY(w_->presenter());
    QCOMPARE(w_->teacherView(), teacher);
    QCOMPARE(teacher->screen()->name(), QStringLiteral("projector"));
    QCOMPARE(teacher->geometry(), QRect(1280, 0, 1920, 1080));
    QCOMPARE(w_->host()->screen()->name(), QStringLiteral("laptop"));
    QCOMPARE(w_->host()->geometry(), QRect(0, 0, 1280, 1024));
    QCOMPARE(teacher->clockText(), QStringLiteral("00:01"));
    // The exchange holds for the next P.
    QTest::keyClick(w_, Qt::Key_P);
    QTest::keyClick(w_, Qt::Key_P);
    QCOMPARE(w_->teacherView()->screen()->name(), QStringLiteral("projector"));
    QCOMPARE(w_->host()->geometry(), QRect(0, 0, 1280, 1024));
    QTest::keyClick(w_->teacherView(), Qt::Key_S);
    QTest::keyClick(w_, Qt::Key_S);
    teacher = w_->teacherView();
    QCOMPARE(teacher->screen()->name(), QStringLiteral("laptop"));
    QCOMPARE(teacher->geometry(), QRect(0, 0, 1280, 1024));
    QCOMPARE(w_->host()->geometry(), QRect(1280, 0, 1920, 1080));
    // A new question starts its own time.
    teacher->questionButtons()[1]->click();
    QCOMPARE(teacher->clockText(), QStringLiteral("00:00"));
}

// One S asks on the teacher's view and moves nothing; only a second S, within the question's
// time and with nothing else between, exchanges the screens.
void PresenterTest::oneStrayKeyNeverMovesTheTeachersView()
{
    NEED_SCREENS(2);
    w_->btnQ06->click();
    QVERIFY(w_->setPresenter(true));
    app::TeacherView* teacher = w_->teacherView();
    app::BoardHost* host = w_->host();
    const auto placesKept = [&] {
        return w_->teacherView() == teacher && teacher->screen()->name() == QStringLiteral("laptop") &&
               teacher->geometry() == QRect(0, 0, 1280, 1024) && host->screen()->name() == QStringLiteral("projector") &&
               host->geometry() == QRect(1280, 0, 1920, 1080);
    };
    const auto asked = [&] { return teacher->swapQuestion() && teacher->swapQuestion()->isVisible(); };

    // One S: the question on the teacher's view, over the worksheet, nothing on the board.
    QTest::keyClick(teacher, Qt::Key_S);
    QVERIFY(placesKept());
    QVERIFY(asked());
    QCOMPARE(teacher->swapQuestion()->text(), QStringLiteral("再按一次 S 交換螢幕"));
    QVERIFY(teacher->rect().contains(teacher->swapQuestion()->geometry()));
    QVERIFY(QRectF(teacher->swapQuestion()->geometry()).intersects(teacher->sheetRect()));
    QVERIFY(!w_->txtTitle->text().contains(QStringLiteral("交換")));
    QTest::keyClick(w_, Qt::Key_Escape);

    // Anything else between the two presses cancels the question, and does what it does.
    struct Between {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Between> between = {
        {"PageDown", [&] { QTest::keyClick(teacher, Qt::Key_PageDown); }},
        {"Shift+S", [&] { QTest::keyClick(teacher, Qt::Key_S, Qt::ShiftModifier); }},
        {"a key with no meaning", [&] { QTest::keyClick(w_, Qt::Key_X); }},
        {"a press on the teacher's view", [&] { QTest::mouseClick(teacher, Qt::LeftButton, {}, {600, 20}); }},
        {"a click on RANDOM", [&] { QTest::mouseClick(teacher->questionButtons().back(), Qt::LeftButton); }},
        {"a press on the class's board", [&] { QTest::mouseClick(host->viewport(), Qt::LeftButton, {}, {10, 10}); }},
        {"the question's time", [&] { QTest::qWait(app::PresenterMode::kSwapAskTime + 300); }},
    };
    for (const Between& b : between) {
        QTest::keyClick(teacher, Qt::Key_S);
        QVERIFY2(asked(), b.what);
        b.act();
        QVERIFY2(!asked(), b.what);
        QTest::keyClick(teacher, Qt::Key_S);
        QVERIFY2(placesKept(), b.what);
        QVERIFY2(asked(), b.what);
        QTest::keyClick(w_, Qt::Key_Escape);  // cancels, and leaves presenter mode as it is
        QVERIFY2(!asked() && w_->presenter() && placesKept(), b.what);
    }
    // A held S repeats: still one press.
    QTest::keyClick(teacher, Qt::Key_S);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"), true);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendEvent(teacher, &repeat);
    // As X sends a repeat Qt did not mark: a release and a press at the same moment.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    release.setTimestamp(5000);
    press.setTimestamp(5000);
    QCoreApplication::sendEvent(teacher, &release);
    QCoreApplication::sendEvent(teacher, &press);
    QVERIFY(placesKept());
    QVERIFY(asked());
    // The second S, on either view: exchanged, and the question gone.
    QTest::keyClick(w_, Qt::Key_S);
    QCOMPARE(teacher->screen()->name(), QStringLiteral("projector"));
    QCOMPARE(host->geometry(), QRect(0, 0, 1280, 1024));
    QVERIFY(!asked());
    // Ending presenter mode with the question open leaves nothing waiting for an S.
    QTest::keyClick(teacher, Qt::Key_S);
    QVERIFY(asked());
    QTest::keyClick(w_, Qt::Key_P);
    QVERIFY(!w_->presenter());
    QTest::keyClick(w_, Qt::Key_P);
    teacher = w_->teacherView();
    QVERIFY(teacher);
    QTest::keyClick(teacher, Qt::Key_S);
    QCOMPARE(teacher->screen()->name(), QStringLiteral("projector"));
    QVERIFY(teacher->swapQuestion() && teacher->swapQuestion()->isVisible());
}

// The teacher's strip says what the board's says of the plan, the place and the left-out line;
// each question's clock is the time spent on it, going on from there when PageUp gives it back;
// a press on the teacher's strip names the left-out line again on both.
void PresenterTest::theTeachersViewReadsThePlanAndEachQuestionsOwnTime()
{
    NEED_SCREENS(2);
    qint64 now = 0;
    w_->lessonModel().setClock([&now] { return now; });
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("week3.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("3/4x = 12\n2x = = 5\n0.5x = 2\n");
    file.close();
    QVERIFY(w_->openPlan(file.fileName()));
    QTest::keyClick(w_, Qt::Key_PageDown);  // the plan's first question
    now += 42'000;
    QVERIFY(w_->setPresenter(true));
    app::TeacherView* teacher = w_->teacherView();
    const QString warning = QStringLiteral("略去第 2 行「2x = = 5」：");
    const auto both = [&](const QString& part) {
        return teacher->stripText().contains(part) && w_->txtTitle->text().contains(part);
    };
    QVERIFY2(both(QStringLiteral(" week3.txt　第 1 題／共 2 題　") + warning), qPrintable(teacher->stripText()));
    QCOMPARE(teacher->clockText(), QStringLiteral("00:42"));

    QTest::keyClick(teacher, Qt::Key_End);
    QTest::keyClick(teacher, Qt::Key_PageDown);  // the second
    QVERIFY2(both(QStringLiteral(" week3.txt　第 2 題／共 2 題")), qPrintable(teacher->stripText()));
    QVERIFY(!teacher->stripText().contains(warning));
    QCOMPARE(teacher->clockText(), QStringLiteral("00:00"));
    now += 5'000;
    QCOMPARE(teacher->clockText(), QStringLiteral("00:05"));
    // PageUp back to the first: its clock goes on from the time it had.
    QTest::keyClick(teacher, Qt::Key_Home);
    QTest::keyClick(teacher, Qt::Key_PageUp);
    QCOMPARE(w_->lessonModel().planItem(), 1);
    QCOMPARE(teacher->clockText(), QStringLiteral("00:42"));
    QVERIFY(both(warning));
    now += 3'000;
    QCOMPARE(teacher->clockText(), QStringLiteral("00:45"));
    QTest::keyClick(teacher, Qt::Key_PageDown);  // left at its end: forward to the second
    QCOMPARE(teacher->clockText(), QStringLiteral("00:05"));
    // A press on the teacher's strip: named again on both.
    QVERIFY(!both(warning));
    QTest::mouseClick(teacher, Qt::LeftButton, {}, QPoint(200, 20));
    QVERIFY2(both(QStringLiteral("第 2 題／共 2 題　") + warning), qPrintable(teacher->stripText()));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    PresenterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PresenterTest.moc"
