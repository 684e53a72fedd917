// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's view on the offscreen platform: the whole solution, sharp at its own scale, the
// tint over what the class cannot see yet and the next step's edge, the strip, and a pen, keys
// and buttons that act on the one board.

#include "app/EquationEntry.h"
#include "app/Swatch.h"
#include "app/TeacherView.h"
#include "lesson/BoardLayout.h"
#include "lesson/FreshQuestion.h"
#include "questions/QuestionTable.h"
#include "worksheet/Board.h"
#include "worksheet/BoardImage.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"
#include "worksheet/RevealSteps.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using lesson::KeyAction;

// The action a spy on TeacherView::action caught, the `i`th.
lesson::Action caught(const QSignalSpy& spy, int i) { return spy.at(i).at(0).value<lesson::Action>(); }

// The kinds of the actions a spy caught, in order.
std::vector<KeyAction> kinds(const QSignalSpy& spy)
{
    std::vector<KeyAction> all;
    for (int i = 0; i < spy.count(); ++i)
        all.push_back(caught(spy, i).kind);
    return all;
}

// Records the keys that reach it.
class KeySink final : public QWidget {
public:
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

QImage flat(QImage image)
{
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TeacherViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theWholeSolutionShowsSharpWithWhatTheClassCannotSeeTinted();
    void theStripReadsTheStepsAndFollowsTheBoard();
    void theStripReadsThePlanOnOneLineAndAPressAsksForItsWarning();
    void aStrokeHereIsAStrokeOnTheBoardInTheSamePlace();
    void keysGoToTheWindowAndButtonsAskForQuestions();
    void theEdgeOfWhatTheClassSeesIsABar();
    void theTeachersDeskAsksForWhatTheBoardsButtonsDo();
    void theEntryOpensHereWithItsRefusalsAndKeepsTheKeys();
    void theDeskFitsBesideTheWorksheetOnSmallAndLargeScreens();

private:
    std::unique_ptr<worksheet::Board> board_;
    std::unique_ptr<worksheet::BoardCanvas> canvas_;
    std::unique_ptr<app::TeacherView> view_;
    std::vector<int> steps_;
    qint64 now_ = 0;  // the time spent on the question, as the lesson's clock reads it
};

void TeacherViewTest::init()
{
    board_ = std::make_unique<worksheet::Board>();
    static worksheet::FontMetrics metrics;
    canvas_ = std::make_unique<worksheet::BoardCanvas>(*board_, metrics);
    worksheet::SeededRandom random(7);
    {
        const worksheet::Board::Batch batch(*board_);
        questions::drawQuestion(*canvas_, lesson::freshQuestion(*questions::findByCaption(QStringLiteral("Q04")), random));
    }
    steps_ = worksheet::revealSteps(board_->sheet(), board_->visibleHeight());
    view_ = std::make_unique<app::TeacherView>(*board_);
    view_->setGeometry(0, 0, 1280, 984);  // a laptop's 1280 x 1024 less its panel
    now_ = 0;
    view_->questionTime = [this] { return now_; };
    view_->setQuestion(QStringLiteral("Q04"), steps_);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
}

void TeacherViewTest::cleanup()
{
    view_.reset();
    canvas_.reset();
    board_.reset();
}

void TeacherViewTest::theWholeSolutionShowsSharpWithWhatTheClassCannotSeeTinted()
{
    const QImage shot = flat(view_->grab().toImage());
    const QRectF sheet = view_->sheetRect();
    // It fits beside the buttons and under the strip, larger than the board's own 1x.
    QVERIFY(sheet.right() <= 1280 - 120 && sheet.bottom() <= 984);
    QVERIFY(sheet.width() > 775 * 1.4);
    const qreal scale = view_->sheetScale();
    QCOMPARE(view_->shownImage(), board_->render(scale));

    const QImage expected = flat(board_->render(scale));
    const QPoint at = sheet.topLeft().toPoint();
    const int shownRows = static_cast<int>(board_->visibleHeight() * scale);
    // What the class sees is the worksheet itself, pixel for pixel, painted at this scale.
    QCOMPARE(shot.copy(at.x(), at.y(), expected.width(), shownRows - 1), expected.copy(0, 0, expected.width(), shownRows - 1));
    // Below it every row of the solution is there, under the tint: the same ink, no white left.
    const int last = static_cast<int>(steps_.back() * scale) - 2;
    int ink = 0;
    for (int y = shownRows + 2; y < last; ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = shot.pixel(at.x() + x, at.y() + y);
            QVERIFY2(got != qRgb(255, 255, 255), qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
            if (qGray(want) < 100) {
                ++ink;
                QVERIFY(qGray(got) < 110);
            }
        }
    QVERIFY2(ink > 2000, qPrintable(QString::number(ink)));
    // The next step's edge, in red across the sheet.
    const int next = worksheet::nextStep(steps_, board_->visibleHeight());
    const QRgb edge = shot.pixel(at.x() + 2, at.y() + static_cast<int>(next * scale));
    QVERIFY2(qRed(edge) > 150 && qGreen(edge) < 80, qPrintable(QColor(edge).name()));
}

void TeacherViewTest::theStripReadsTheStepsAndFollowsTheBoard()
{
    const int n = static_cast<int>(steps_.size());
    QVERIFY(n >= 4);
    QCOMPARE(view_->stepText(), QStringLiteral("第 1 步／共 %1 步").arg(n));
    QCOMPARE(view_->clockText(), QStringLiteral("00:00"));
    // The class's view uncovers two steps, then a drag leaves the bar between two.
    board_->setVisibleHeight(steps_[2]);
    QCOMPARE(view_->stepText(), QStringLiteral("第 3 步／共 %1 步").arg(n));
    board_->setVisibleHeight(steps_[2] + 1);
    QCOMPARE(view_->stepText(), QStringLiteral("第 3 步／共 %1 步").arg(n));
    board_->setVisibleHeight(0);
    QCOMPARE(view_->stepText(), QStringLiteral("第 0 步／共 %1 步").arg(n));
    board_->setVisibleHeight(800);
    QCOMPARE(view_->stepText(), QStringLiteral("第 %1 步／共 %1 步").arg(n));
    // Everything shows to the class: nothing is tinted and no edge is marked.
    const QImage shot = flat(view_->grab().toImage());
    const QImage expected = flat(board_->render(view_->sheetScale()));
    const QPoint at = view_->sheetRect().topLeft().toPoint();
    QCOMPARE(shot.copy(QRect(at, expected.size() - QSize(1, 1))), expected.copy(QRect(QPoint(0, 0), expected.size() - QSize(1, 1))));
    now_ = 1999;
    QCOMPARE(view_->clockText(), QStringLiteral("00:01"));
    now_ = 61'000;
    QCOMPARE(view_->clockText(), QStringLiteral("01:01"));
}

// The plan's sentence after the question's place, step and clock, fitted left of "離開" by the
// board's rule; a press on the strip asks for the left-out lines and draws nothing.
void TeacherViewTest::theStripReadsThePlanOnOneLineAndAPressAsksForItsWarning()
{
    const QString question = QStringLiteral("Q04　第 1 步／共 %1 步　00:00").arg(steps_.size());
    QCOMPARE(view_->stripText(), question);
    const lesson::StripLine plan = {{QStringLiteral(" week3-fractions-and-percentages-class-7B.txt"), 1},
                                    {QStringLiteral("　第 1 題／共 9 題"), 0},
                                    {QStringLiteral("　略去"), 0},
                                    {QStringLiteral("第 4 行「"), 0},
                                    {QStringLiteral("2x + 3(x - 1) + 0.25x - 12%x + 1/4(x + 2) = = 5 + 0.5x"), 2},
                                    {QStringLiteral("」："), 0},
                                    {QStringLiteral("「=」放在這裡讀不懂。"), 3}};
    const QFontMetrics metrics(lesson::titleFont(), view_.get());
    for (const int width : {1280, 1024, 1920}) {
        view_->resize(width, 900);
        view_->setPlan(plan);
        const QString text = view_->stripText();
        const QString at = QString::number(width) + QLatin1Char(' ') + text;
        // The place whole, however narrow; from a laptop's width up, the name's and the quoted
        // line's two ends too.
        QVERIFY2(text.startsWith(question + QStringLiteral("　")), qPrintable(at));
        QVERIFY2(text.contains(QStringLiteral("　第 1 題／共 9 題　略去第 4 行「")) && text.endsWith(QStringLiteral("。")),
                 qPrintable(at));
        if (width >= 1280)
            QVERIFY2(text.startsWith(question + QStringLiteral("　 we")) && text.contains(QStringLiteral("行「2x")) &&
                         text.contains(QStringLiteral("5x」：「")),
                     qPrintable(at));
        QVERIFY2(metrics.horizontalAdvance(text) <= view_->exitButton()->x() - 12 - 12 + 4, qPrintable(at));
    }
    // Wide enough, nothing is shortened.
    view_->resize(2560, 900);
    QCOMPARE(view_->stripText(), question + QStringLiteral("　") + lesson::joined(plan));
    // The strip's ink: one line, left of "離開".
    view_->resize(1280, 900);
    const QImage shot = flat(view_->grab().toImage());
    int top = shot.height(), bottom = -1, right = -1;
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < view_->exitButton()->x(); ++x)
            if (qGreen(shot.pixel(x, y)) > 96) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    QVERIFY2(bottom - top < 28 && right > view_->exitButton()->x() - 120,
             qPrintable(QStringLiteral("%1 to %2, right %3").arg(top).arg(bottom).arg(right)));
    QSignalSpy asked(view_.get(), &app::TeacherView::action);
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, QPoint(300, 20));
    QVERIFY(kinds(asked) == std::vector<KeyAction>{KeyAction::PlanWarning});
    QVERIFY(board_->strokes().empty());
    view_->setPlan({});
    QCOMPARE(view_->stripText(), question);
}

void TeacherViewTest::aStrokeHereIsAStrokeOnTheBoardInTheSamePlace()
{
    worksheet::BoardImage classView(*board_);
    classView.at(1.40625);
    view_->penColor = [] { return worksheet::kRed; };
    const auto onView = [&](QPoint p) {
        return (view_->sheetRect().topLeft() + QPointF(p) * view_->sheetScale()).toPoint();
    };
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, onView({500, 300}));
    QTest::mouseMove(view_.get(), onView({560, 330}));
    QTest::mouseMove(view_.get(), onView({600, 300}));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, onView({600, 300}));
    QCOMPARE(board_->strokes().size(), 1u);
    const auto& segments = board_->strokes()[0].segments;
    QCOMPARE(segments.size(), 2u);
    QVERIFY((QPoint(segments[0].a, segments[0].b) - QPoint(500, 300)).manhattanLength() <= 1);
    QVERIFY((QPoint(segments[1].c, segments[1].d) - QPoint(600, 300)).manhattanLength() <= 1);
    QCOMPARE(segments[0].color, worksheet::kRed);
    // The class's view has it at its own scale, the teacher's at its own.
    QCOMPARE(classView.image(), board_->render(1.40625));
    view_->grab();
    QCOMPARE(view_->shownImage(), board_->render(view_->sheetScale()));
    // A press outside the worksheet draws nothing.
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(view_.get(), onView({100, 100}));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, onView({100, 100}));
    QCOMPARE(board_->strokes().size(), 1u);
}

void TeacherViewTest::keysGoToTheWindowAndButtonsAskForQuestions()
{
    KeySink window;
    view_->setKeyTarget(&window);
    QTest::keyClick(view_.get(), Qt::Key_PageDown);
    QTest::keyClick(view_.get(), Qt::Key_Escape);
    QTest::keyClick(view_.get(), Qt::Key_F4);
    QCOMPARE(window.keys, (std::vector<int>{Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_F4}));
    QVERIFY(view_->isVisible());  // Escape does not close it

    QSignalSpy chosen(view_.get(), &app::TeacherView::action);
    const auto& buttons = view_->questionButtons();
    QCOMPARE(buttons.size(), 13u);
    for (std::size_t i = 0; i < 12; ++i) {
        const questions::QuestionBinding& b = questions::questionTable()[i];
        QCOMPARE(buttons[i]->text(), QLatin1String(b.caption));
        buttons[i]->click();
        QCOMPARE(chosen.count(), 1);
        QVERIFY(caught(chosen, 0).kind == KeyAction::Question);
        QCOMPARE(caught(chosen, 0).number, b.handlerNumber);
        chosen.clear();
    }
    buttons[12]->click();
    QVERIFY(kinds(chosen) == std::vector<KeyAction>{KeyAction::Random});

    QSignalSpy closed(view_.get(), &app::TeacherView::closed);
    view_->close();
    QCOMPARE(closed.count(), 1);
}

void TeacherViewTest::theEdgeOfWhatTheClassSeesIsABar()
{
    QSignalSpy chosen(view_.get(), &app::TeacherView::action);
    const qreal s = view_->sheetScale();
    const auto onView = [&](qreal x, qreal y) {
        return (view_->sheetRect().topLeft() + QPointF(x, y) * s).toPoint();
    };
    // The board's grip is drawn under the edge: its shade over the tint, and its dots.
    const int from = board_->visibleHeight();
    const QImage shot = flat(view_->grab().toImage());
    const QPoint dot = onView(1 + 6 * 50 + 1, from + 3 + 3 + 1);
    QCOMPARE(QColor(shot.pixel(dot)), worksheet::toQColor(lesson::kGripDot));
    // Pressed on the grip and dragged to 3 worksheet pixels past the third step: it lands on
    // the step, and nothing is drawn.
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, onView(400, from + 12));
    QTest::mouseMove(view_.get(), onView(400, steps_[2] + 12 + 3));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, onView(400, steps_[2] + 12 + 3));
    QCOMPARE(chosen.count(), 1);
    QVERIFY(caught(chosen, 0).kind == KeyAction::Height);
    QCOMPARE(caught(chosen, 0).number, steps_[2]);
    chosen.clear();
    QVERIFY(board_->strokes().empty());
    QCOMPARE(board_->visibleHeight(), from);  // the window decides, not the view

    // Dragged to the top, the worksheet closes, as with the board's bar.
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, onView(400, from + 3));
    QTest::mouseMove(view_.get(), onView(400, 1));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, onView(400, 1));
    QCOMPARE(chosen.count(), 1);
    QVERIFY(caught(chosen, 0).kind == KeyAction::Height);
    QCOMPARE(caught(chosen, 0).number, 0);
    chosen.clear();

    // Under the grip, on what the class cannot see yet, a stroke is ink waiting for the class,
    // never a drag, down to the sheet's foot; so is one begun just above the edge.
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, onView(400, from + 3 + 12 + 1));
    QTest::mouseMove(view_.get(), onView(450, from + 60));
    QTest::mouseMove(view_.get(), onView(450, 576));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, onView(450, 576));
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, onView(200, from - 1));
    QTest::mouseMove(view_.get(), onView(250, from + 100));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, onView(250, from + 100));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(board_->strokes().size(), 2u);
    QCOMPARE(board_->visibleHeight(), from);
}

void TeacherViewTest::theTeachersDeskAsksForWhatTheBoardsButtonsDo()
{
    // The eight pen colours, in the board's order; the one the pen draws in is ringed.
    QSignalSpy pens(view_.get(), &app::TeacherView::action);
    worksheet::TColor pen = lesson::kFirstPenColor;
    view_->penColor = [&pen] { return pen; };
    QCOMPARE(view_->swatches().size(), std::size(lesson::kSwatches));
    for (std::size_t i = 0; i < view_->swatches().size(); ++i) {
        app::Swatch* swatch = view_->swatches()[i];
        QCOMPARE(swatch->color(), lesson::kSwatches[i].color);
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(pens.count(), static_cast<int>(i) + 1);
        QVERIFY(caught(pens, pens.count() - 1).kind == KeyAction::Pen);
        QCOMPARE(static_cast<worksheet::TColor>(caught(pens, pens.count() - 1).number), lesson::kSwatches[i].color);
        pen = lesson::kSwatches[i].color;
        const QImage shot = flat(view_->grab().toImage());
        const QRect g = swatch->geometry();
        QCOMPARE(QColor(shot.pixel(g.left() - 2, g.center().y())), worksheet::toQColor(lesson::kAqua));
        // The swatch before is no longer ringed.
        if (i > 0) {
            const QRect before = view_->swatches()[i - 1]->geometry();
            QVERIFY(QColor(shot.pixel(before.left() - 2, before.center().y())) != worksheet::toQColor(lesson::kAqua));
        }
    }
    // The ink buttons and "離開", each once per click.
    const struct {
        QPushButton* button;
        const char* caption;
        KeyAction asks;
    } desk[] = {
        {view_->undoButton(), "收回", KeyAction::Undo},
        {view_->redoButton(), "畫回", KeyAction::Redo},
        {view_->clearButton(), "清除", KeyAction::ClearInk},
        {view_->exitButton(), "離開", KeyAction::Exit},
    };
    for (const auto& d : desk) {
        QSignalSpy spy(view_.get(), &app::TeacherView::action);
        QCOMPARE(d.button->text(), QString::fromUtf8(d.caption));
        QVERIFY(d.button->isVisible());
        QCOMPARE(d.button->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(d.button, Qt::LeftButton);
        QVERIFY(kinds(spy) == std::vector<KeyAction>{d.asks});
    }
    // "?" from the window: the legend over the worksheet's left, made from the key table.
    QVERIFY(!view_->keyLegend());
    view_->toggleLegend();
    QLabel* legend = view_->keyLegend();
    QVERIFY(legend && legend->isVisible());
    QVERIFY(legend->text().contains(QStringLiteral("按鍵說明")));
    QVERIFY(legend->text().contains(QStringLiteral("<b>P  S S</b>")));
    QVERIFY(QRectF(legend->geometry()).intersects(view_->sheetRect()));
    QVERIFY(legend->geometry().bottom() < view_->height());
    view_->toggleLegend();
    QVERIFY(!legend->isVisible());
}

void TeacherViewTest::theEntryOpensHereWithItsRefusalsAndKeepsTheKeys()
{
    KeySink window;
    view_->setKeyTarget(&window);
    QSignalSpy typed(view_.get(), &app::TeacherView::action);
    app::EquationEntry* entry = view_->equationEntry();
    QVERIFY(!entry->isOpen());
    QCOMPARE(view_->equationButton()->text(), QStringLiteral("自訂"));
    QTest::mouseClick(view_->equationButton(), Qt::LeftButton);
    QVERIFY(entry->isOpen());
    QCOMPARE(entry->window(), view_.get());
    QCOMPARE(entry->sentence()->window(), view_.get());
    // Over the strip, left of "離開".
    QCOMPARE(entry->geometry().top(), 0);
    QVERIFY(entry->geometry().right() < view_->exitButton()->geometry().left());
    // A refusal shows under the strip, here.
    QTest::keyClicks(entry->edit(), QStringLiteral("x + = 3"));
    QTest::keyClick(entry->edit(), Qt::Key_Return);
    QVERIFY(entry->isOpen());
    QVERIFY(entry->sentence()->isVisible());
    QVERIFY(!entry->sentence()->text().isEmpty());
    QCOMPARE(entry->sentence()->geometry().top(), view_->sheetRect().top() - 8);
    QCOMPARE(typed.count(), 0);
    // While it is open no key reaches the window, whoever has the focus here.
    view_->setFocus();
    QTest::keyClick(view_.get(), Qt::Key_PageDown);
    QTest::keyClick(view_.get(), Qt::Key_P);
    QVERIFY(window.keys.empty());
    QVERIFY(entry->isOpen());
    // Enter hands the question on and closes the entry; then the keys go to the window again.
    entry->edit()->setText(QStringLiteral("3/4 x = 12"));
    QTest::keyClick(entry->edit(), Qt::Key_Return);
    QVERIFY(kinds(typed) == std::vector<KeyAction>{KeyAction::TypedEquation});
    QVERIFY(!entry->isOpen());
    QVERIFY(!entry->sentence()->isVisible());
    QTest::keyClick(view_.get(), Qt::Key_PageDown);
    QCOMPARE(window.keys, std::vector<int>{Qt::Key_PageDown});
    // Escape closes it and hands on nothing.
    view_->openEntry();
    QTest::keyClick(view_.get(), Qt::Key_Escape);
    QVERIFY(!entry->isOpen());
    QCOMPARE(typed.count(), 1);
    QCOMPARE(window.keys, std::vector<int>{Qt::Key_PageDown});
}

void TeacherViewTest::theDeskFitsBesideTheWorksheetOnSmallAndLargeScreens()
{
    for (const QSize size : {QSize(1024, 728), QSize(1280, 984), QSize(1920, 1040), QSize(800, 560)}) {
        view_->resize(size);
        std::vector<QWidget*> desk(view_->questionButtons().begin(), view_->questionButtons().end());
        desk.push_back(view_->equationButton());
        desk.insert(desk.end(), view_->swatches().begin(), view_->swatches().end());
        for (QWidget* w : {static_cast<QWidget*>(view_->undoButton()), static_cast<QWidget*>(view_->redoButton()),
                           static_cast<QWidget*>(view_->clearButton()), static_cast<QWidget*>(view_->exitButton())})
            desk.push_back(w);
        const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        for (std::size_t i = 0; i < desk.size(); ++i) {
            const QRect g = desk[i]->geometry();
            QVERIFY2(view_->rect().contains(g), qPrintable(at + QLatin1Char(' ') + desk[i]->objectName()));
            QVERIFY2(!QRectF(g).intersects(view_->sheetRect()), qPrintable(at + QLatin1Char(' ') + desk[i]->objectName()));
            for (std::size_t j = i + 1; j < desk.size(); ++j)
                QVERIFY2(!g.intersects(desk[j]->geometry()),
                         qPrintable(at + QLatin1Char(' ') + desk[i]->objectName() + QLatin1Char(' ') + desk[j]->objectName()));
        }
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    TeacherViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TeacherViewTest.moc"
