// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window on the offscreen platform: layout, first activation, the reveal bar, the
// pen and palette, the question buttons, "離開" and the logo.

#include "../support/FreshDraw.h"
#include "app/BoardHost.h"
#include "app/ProgramName.h"
#include "app/TfSolverBoard.h"
#include "lesson/BoardLayout.h"
#include "questions/ConstantTerm.h"
#include "questions/FractionBracket.h"
#include "questions/FractionCoefficient.h"
#include "questions/OverDivisor.h"
#include "questions/PercentTimes.h"
#include "questions/QuestionTable.h"
#include "worksheet/Fonts.h"
#include "worksheet/PainterCanvas.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>

using worksheet::TColor;

namespace {

QColor rgb(TColor c) { return worksheet::toQColor(c); }

// Pixels of `image` in `area` that are not white.
int inkIn(const QImage& image, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
    return ink;
}

// Hands out forced values first, then seeded ones, and logs all of them so that a test can
// replay the question a click drew.
class LoggingRandom final : public worksheet::RandomSource {
public:
    explicit LoggingRandom(std::uint32_t seed) : inner_(seed) {}
    int random(int n) override
    {
        int v;
        if (!forced.empty()) {
            v = forced.front();
            forced.erase(forced.begin());
        } else {
            v = inner_.random(n);
        }
        log.push_back(v);
        return v;
    }
    std::vector<int> forced;
    std::vector<int> log;

private:
    worksheet::SeededRandom inner_;
};

// The question types by bag item, written out here rather than read from the program's table.
struct BagItem {
    int item;
    const char* caption;
    int type;
};
const BagItem kBagItems[] = {
    {1, "Q04", 4},  {2, "Q05", 5},  {3, "Q07", 7},
    {4, "Q08", 8},  {5, "Q02", 2},  {6, "Q03", 3},
    {7, "Q01", 1},  {8, "Q06", 6},  {9, "Q09", 9},
    {10, "Q10", 10}, {11, "Q11", 11}, {12, "Q12", 12},
};

// The worksheet a question of `type` draws from exactly these values, on a fresh bitmap; a null
// image when the values do not fit the type's draws.
QImage drawnBy(int type, const std::vector<int>& values)
{
    QImage image(775, 577, QImage::Format_RGB32);
    image.fill(Qt::white);
    worksheet::FontMetrics metrics;
    worksheet::PainterCanvas canvas(image, metrics);
    worksheet::ScriptedRandom random(values);
    try {
        testsupport::drawFresh(type, canvas, random);
    } catch (const std::logic_error&) {
        return QImage();
    }
    return random.exhausted() ? image : QImage();
}

QStringList bagOf(TfSolverBoard& w)
{
    QStringList items;
    for (const int item : w.QList()->items())
        items << QString::number(item);
    return items;
}

}  // namespace

class TfSolverBoardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void componentGeometry_data();
    void componentGeometry();
    void coloursFontsAndCaptions();
    void firstActivation();
    void laterActivationsChangeNothing();
    void q01DrawsAndShrinksTheWorksheet();
    void everyBuiltButtonReachesItsQuestionType();
    void revealBar_data();
    void revealBar();
    void revealBarReopensFromZero();
    void revealBarIgnoresOtherButtons();
    void revealBarShowsTheLineOnPress_data();
    void revealBarShowsTheLineOnPress();
    void theGripTakesTheBar();
    void theRestOfTheCoverTakesNothing();
    void aNearMissLandsOnTheStep();
    void penDrawsInThePaletteColour();
    void penStrokesStayUntilTheNextQuestion();
    void theOpeningSheetShowsWhiteAndTheFirstStrokeAtOnce();
    void randomFillsTheBagOnItsFirstClick();
    void randomBagItemsReachTheirTypes_data();
    void randomBagItemsReachTheirTypes();
    void randomDrawsEveryTypeOnceACycle();
    void exitCloses();
    void exitClosesTheHostedBoardToo();
    void theDesktopsCloseOfTheHostEndsTheProgram();
    void logoOpensOnlyWebAddresses_data();
    void logoOpensOnlyWebAddresses();

private:
    worksheet::SeededRandom random_{12345};
    TfSolverBoard* w_ = nullptr;
};

void TfSolverBoardTest::init()
{
    w_ = new TfSolverBoard(random_);
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->FormActivate();  // the offscreen platform need not activate the window
}

void TfSolverBoardTest::cleanup()
{
    delete w_;
    w_ = nullptr;
    qunsetenv("SOLVERBOARD_LOGO_URL");
}

void TfSolverBoardTest::componentGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    const struct {
        const char* name;
        const char* parent;
        QRect geometry;
    } rows[] = {
        {"Shape1", "fSolverBoard", {1023, 0, 1, 768}},
        {"Shape2", "fSolverBoard", {0, 0, 1, 768}},
        {"Shape3", "fSolverBoard", {0, 767, 1024, 1}},
        {"Shape4", "fSolverBoard", {0, 0, 1024, 1}},
        {"paneBase", "fSolverBoard", {1, 1, 1022, 766}},
        {"Panel2", "paneBase", {0, 0, 1022, 41}},
        {"Shape6", "Panel2", {0, 40, 1022, 1}},
        {"txtTitle", "Panel2", {0, 0, 473, 40}},
        {"btnExit", "Panel2", {947, 0, 75, 40}},
        {"Panel1", "paneBase", {0, 41, 127, 725}},
        {"Shape5", "Panel1", {126, 0, 1, 725}},
        {"Panel3", "Panel1", {0, 0, 126, 725}},
        {"btnQ07", "Panel3", {0, 0, 126, 36}},
        {"btnQ05", "Panel3", {0, 36, 126, 36}},
        {"btnQ06", "Panel3", {0, 72, 126, 36}},
        {"btnQ01", "Panel3", {0, 108, 126, 36}},
        {"btnQ02", "Panel3", {0, 144, 126, 36}},
        {"btnQ08", "Panel3", {0, 180, 126, 36}},
        {"btnQ03", "Panel3", {0, 216, 126, 36}},
        {"btnQ04", "Panel3", {0, 252, 126, 36}},
        {"btnQ09", "Panel3", {0, 288, 126, 36}},
        {"btnQ10", "Panel3", {0, 324, 126, 36}},
        {"btnQ11", "Panel3", {0, 360, 126, 36}},
        {"btnQ12", "Panel3", {0, 396, 126, 36}},
        {"Label1", "Panel3", {0, 432, 126, 100}},
        {"btnQall", "Panel3", {0, 532, 126, 48}},
        {"imgLogo", "Panel3", {-1, 648, 67, 81}},
        {"Panel4", "paneBase", {902, 41, 120, 725}},
        {"paneImage", "paneBase", {127, 41, 775, 725}},
        {"img", "paneImage", {0, 0, 775, 577}},
        {"Splitter1", "paneImage", {0, 577, 775, 3}},
        {"revealGrip", "paneImage", {0, 580, 775, 12}},
        {"FinalColor", "paneImage", {625, 634, 137, 14}},
        {"Shape7", "paneImage", {625, 650, 33, 32}},
        {"Shape8", "paneImage", {660, 650, 33, 32}},
        {"Shape13", "paneImage", {695, 650, 33, 32}},
        {"Shape12", "paneImage", {730, 650, 33, 32}},
        {"Shape11", "paneImage", {625, 685, 33, 32}},
        {"Shape9", "paneImage", {660, 685, 33, 32}},
        {"Shape10", "paneImage", {695, 685, 33, 32}},
        {"Shape14", "paneImage", {730, 685, 33, 32}},
        {"Button15", "paneImage", {224, 637, 325, 48}},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.parent) << r.geometry;
}

void TfSolverBoardTest::componentGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const auto* widget = w_->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisible());
}

void TfSolverBoardTest::coloursFontsAndCaptions()
{
    QCOMPARE(w_->size(), QSize(1024, 768));
    QVERIFY(w_->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w_->windowTitle(), app::programName());
    QCOMPARE(w_->font().pixelSize(), 11);
    QCOMPARE(w_->font().family(), QStringLiteral("Tahoma"));

    const struct {
        QWidget* widget;
        TColor color;
    } fills[] = {{w_->Shape1, 0xA00000},  {w_->Shape4, 0xA00000}, {w_->paneBase, 0x80FF80},
                 {w_->Panel2, 0x800000},  {w_->Shape6, 0xA00000}, {w_->Panel1, 0xFFFF80},
                 {w_->Shape5, 0xA00000},  {w_->Panel4, 0xFFFF80}, {w_->paneImage, 0x80FF80}};
    for (const auto& f : fills) {
        QVERIFY2(f.widget->autoFillBackground(), qPrintable(f.widget->objectName()));
        QCOMPARE(f.widget->palette().color(QPalette::Window), rgb(f.color));
    }

    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" 晨星教室　含小數與百分數的方程　(教學版)"));
    QCOMPARE(w_->txtTitle->palette().color(QPalette::WindowText), rgb(0xFFFF00));
    QCOMPARE(w_->txtTitle->font().family(), QStringLiteral("DFKai-SB"));
    QCOMPARE(w_->txtTitle->font().pixelSize(), 21);
    QCOMPARE(w_->txtTitle->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(w_->btnExit->text(), QStringLiteral("離開"));
    QCOMPARE(w_->btnExit->font().pixelSize(), 21);

    const char* captions[] = {"Q01", "Q02", "Q03", "Q04", "Q05", "Q06",
                              "Q07", "Q08", "Q09", "Q10", "Q11", "Q12"};
    const auto buttons = w_->Panel3->findChildren<QPushButton*>(QRegularExpression("^btnQ\\d\\d$"));
    QCOMPARE(buttons.size(), 12);
    for (const QPushButton* b : buttons) {
        const int row = b->y() / 36;
        QCOMPARE(b->text(), QString::fromLatin1(captions[row]));
        QCOMPARE(b->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(b->font().pixelSize(), 27);
    }
    QCOMPARE(w_->btnQall->text(), QStringLiteral("RANDOM"));
    QCOMPARE(w_->btnQall->font().pixelSize(), 24);
    QCOMPARE(w_->Button15->text(), QStringLiteral("RANDOM"));
    QVERIFY(!w_->Button15->isEnabled());
    QCOMPARE(w_->imgLogo->toolTip(), QStringLiteral("各位可點按此處探訪晨星教室"));
    QVERIFY(!w_->imgLogo->pixmap().isNull());
    QVERIFY(w_->imgLogo->pixmap().width() <= 67 && w_->imgLogo->pixmap().height() <= 81);
    QVERIFY(!w_->findChild<QWidget*>(QStringLiteral("QList")));  // the bag is no widget: nothing shows it
    QCOMPARE(w_->Splitter1->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(w_->paneImage->findChild<QWidget*>(QStringLiteral("revealGrip"))->cursor().shape(), Qt::SizeVerCursor);

    const TColor swatchColors[] = {0xFF0000, 0x0000FF, 0xFFFF00, 0x8080FF, 0x00FFFF, 0x80FF00, 0x00FF80, 0x400040};
    for (std::size_t i = 0; i < w_->swatches.size(); ++i)
        QCOMPARE(w_->swatches[i]->color(), swatchColors[i]);
    QCOMPARE(w_->FinalColor->color(), TColor{0xFF0000});
}

void TfSolverBoardTest::firstActivation()
{
    TfSolverBoard fresh(random_);
    QCOMPARE(fresh.Tag, 0);
    QVERIFY(!fresh.worksheetImage());
    fresh.QList()->draw(random_);  // a bag with items in it
    fresh.show();
    fresh.FormActivate();

    QCOMPARE(fresh.Tag, 1);
    QCOMPARE(int(fresh.QList()->items().size()), 0);
    QCOMPARE(fresh.mColor, TColor{0xFF0000});
    QCOMPARE(fresh.fSize, 18);
    QCOMPARE(fresh.md, false);
    const QSize screen = fresh.screen()->size();
    QCOMPARE(screen, QSize(1280, 1024));
    QCOMPARE(fresh.pos(), QPoint((1280 - 1024) / 2, (1024 - 768) / 6));
    const QImage* image = fresh.worksheetImage();
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(775, 577));
    QCOMPARE(inkIn(*image, image->rect()), 0);
}

void TfSolverBoardTest::laterActivationsChangeNothing()
{
    w_->btnQ07->click();
    QTest::mousePress(w_->swatches[1], Qt::LeftButton);  // red
    w_->QList()->draw(random_);
    const std::vector<int> bag = w_->QList()->items();
    const QImage before = *w_->worksheetImage();
    w_->move(3, 4);

    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w_, &activate);

    QCOMPARE(w_->mColor, TColor{0x0000FF});
    QVERIFY(w_->QList()->items() == bag);
    QCOMPARE(w_->fSize, 24);
    QCOMPARE(w_->pos(), QPoint(3, 4));
    QCOMPARE(*w_->worksheetImage(), before);
}

void TfSolverBoardTest::q01DrawsAndShrinksTheWorksheet()
{
    QTest::mouseClick(w_->btnQ07, Qt::LeftButton);
    QCOMPARE(w_->fSize, 24);
    QVERIFY(w_->vvPosition >= 1 && w_->vvPosition <= 24);
    QCOMPARE(w_->visibleHeight(), 120);
    QCOMPARE(w_->img->height(), 120);
    QCOMPARE(w_->Splitter1->y(), 120);
    const QImage& image = *w_->worksheetImage();
    QVERIFY(inkIn(image, QRect(48, 24, 160, 32)) > 100);   // the heading
    QVERIFY(inkIn(image, QRect(200, 72, 300, 36)) > 100);  // the question
    QVERIFY(inkIn(image, QRect(200, 336, 300, 36)) > 20);  // the answer, still hidden
}

// Each button reaches the question type of its caption: the reveal height tells the family.
void TfSolverBoardTest::everyBuiltButtonReachesItsQuestionType()
{
    const QHash<QString, int> revealByCaption = {
        {"Q01", 120}, {"Q02", 108}, {"Q03", 108}, {"Q04", 120}, {"Q05", 120}, {"Q06", 144},
        {"Q07", 144}, {"Q08", 144}, {"Q09", 150}, {"Q10", 150}, {"Q11", 150}, {"Q12", 150}};
    for (const auto& binding : questions::questionTable()) {
        const QString caption = QLatin1String(binding.caption);
        const QString name = QStringLiteral("btnQ%1").arg(binding.handlerNumber, 2, 10, QLatin1Char('0'));
        auto* button = w_->findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        if (!binding.pick)
            continue;
        w_->setVisibleHeight(400);
        w_->vvPosition = 0;
        button->click();
        QVERIFY2(w_->vvPosition >= 1, qPrintable(caption));
        QCOMPARE(w_->visibleHeight(), revealByCaption.value(caption));
    }
}

void TfSolverBoardTest::revealBar_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("expected");
    QTest::newRow("down") << 120 << 200 << 320;
    QTest::newRow("up") << 320 << -100 << 220;
    QTest::newRow("to the maximum") << 120 << 1000 << 692;
    QTest::newRow("just below the maximum") << 120 << 571 << 691;
    QTest::newRow("just above the minimum") << 120 << -89 << 31;
    QTest::newRow("the minimum snaps to 0") << 120 << -90 << 0;
    QTest::newRow("past the minimum snaps to 0") << 120 << -500 << 0;
}

void TfSolverBoardTest::revealBar()
{
    QFETCH(int, start);
    QFETCH(int, dy);
    QFETCH(int, expected);
    w_->setVisibleHeight(start);
    const QPoint grip(300, 1);
    QTest::mousePress(w_->Splitter1, Qt::LeftButton, {}, grip);
    QTest::mouseMove(w_->Splitter1, grip + QPoint(0, dy));
    // Nothing moves until the release; a hatched line shows where the bar would go.
    QCOMPARE(w_->visibleHeight(), start);
    QVERIFY(w_->Splitter1->dragging());
    QCOMPARE(w_->Splitter1->prospectiveHeight(), expected);
    const auto* hatch = w_->paneImage->findChild<QWidget*>(QStringLiteral("revealHatch"));
    QVERIFY(hatch && hatch->isVisible());
    QCOMPARE(hatch->y(), expected);
    QTest::mouseRelease(w_->Splitter1, Qt::LeftButton, {}, grip + QPoint(0, dy));
    QCOMPARE(w_->visibleHeight(), expected);
    QCOMPARE(w_->Splitter1->y(), expected);
    QVERIFY(!hatch->isVisible());
}

// The grip, 12 rows of the cover under the bar, is the bar's: a press on it, and a drag, do
// what the same drag of the bar does, also on a swatch the grip is drawn over.
void TfSolverBoardTest::theGripTakesTheBar()
{
    const struct {
        const char* what;
        int start;
        QWidget* target;
        QPoint press;  // in the target
        int dy;
        int expected;
    } cases[] = {
        {"grip, first row", 120, w_->paneImage, {300, 123}, 150, 270},
        {"grip, last row", 120, w_->paneImage, {10, 134}, 80, 200},
        {"grip, upwards", 400, w_->paneImage, {700, 410}, -150, 250},
        {"grip, to the top", 400, w_->paneImage, {50, 405}, -700, 0},
        {"grip, worksheet closed", 0, w_->paneImage, {400, 8}, 200, 200},
        {"swatch, just under the bar", 646, w_->swatches[0], {5, 1}, -300, 346},
        {"swatch, on the grip's last row", 637, w_->swatches[0], {5, 1}, -300, 337},
    };
    const auto* grip = w_->paneImage->findChild<QWidget*>(QStringLiteral("revealGrip"));
    QVERIFY(grip);
    for (const auto& c : cases) {
        w_->setVisibleHeight(c.start);
        QCOMPARE(grip->geometry(), QRect(0, c.start + 3, 775, 12));
        QTest::mousePress(c.target, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(c.target, c.press + QPoint(0, c.dy));
        QVERIFY2(w_->Splitter1->dragging(), c.what);
        QCOMPARE(w_->visibleHeight(), c.start);  // nothing moves until the release
        QTest::mouseRelease(c.target, Qt::LeftButton, {}, c.press + QPoint(0, c.dy));
        QVERIFY2(w_->visibleHeight() == c.expected,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what)).arg(w_->visibleHeight())));
        QCOMPARE(w_->Splitter1->y(), c.expected);
        QCOMPARE(grip->y(), c.expected + 3);
    }
    // Drawn over the palette: the shade and its dots, where the swatch was.
    w_->setVisibleHeight(640);
    const QImage pane = w_->paneImage->grab().toImage();
    QCOMPARE(QColor(pane.pixel(640, 643)), rgb(lesson::kGripShade));
    QCOMPARE(QColor(pane.pixel(625, 643 + 3)), rgb(lesson::kGripDot));  // 625 = 1 + 6 * 104
    QCOMPARE(QColor(pane.pixel(640, 660)), rgb(lesson::kSwatches[0].color));
    // A swatch further under the bar is a swatch: it picks its colour and leaves the bar.
    w_->setVisibleHeight(600);
    QTest::mousePress(w_->swatches[1], Qt::LeftButton, {}, QPoint(5, 20));
    QVERIFY(!w_->Splitter1->dragging());
    QCOMPARE(w_->mColor, w_->swatches[1]->color());
    // And the worksheet above the bar takes ink, not the bar.
    w_->setVisibleHeight(300);
    QTest::mousePress(w_->img, Qt::LeftButton, {}, QPoint(300, 298));
    QVERIFY(!w_->Splitter1->dragging());
    QTest::mouseRelease(w_->img, Qt::LeftButton, {}, QPoint(300, 298));
}

// With the question uncovered, a stroke begun on the cover under the grip, by mouse or by
// finger, down to the cover's foot or up over the worksheet, moves nothing, uncovers nothing
// and draws nothing: the board is as it was, pixel for pixel. From the grip the same drag
// takes the bar to the step under the pointer.
void TfSolverBoardTest::theRestOfTheCoverTakesNothing()
{
    w_->btnQ01->click();
    const std::vector<int> steps = w_->revealSteps();
    QVERIFY(steps.size() >= 3);
    const int shown = steps[0];
    QCOMPARE(w_->visibleHeight(), shown);
    const QImage before = w_->grab().toImage();
    const int middle = (shown + 725) / 2;
    // The test's own device, let go at its end: Qt keeps only a pointer to it.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* finger = device.get();
    const struct {
        const char* what;
        QPoint from;
        QPoint to;
        bool touch;
    } strokes[] = {{"from the middle down to the foot", {300, middle}, {320, 724}, false},
                   {"from the middle up over the worksheet", {300, middle}, {360, 40}, false},
                   {"from the first row under the grip", {300, shown + 15}, {500, 700}, false},
                   {"a finger, from the middle down to the foot", {300, middle}, {320, 724}, true}};
    for (const auto& s : strokes) {
        const QPoint from = s.from;  // on the cover, under the grip
        if (s.touch) {
            QTest::touchEvent(w_, finger).press(0, from, w_->paneImage);
            QTest::touchEvent(w_, finger).move(0, (from + s.to) / 2, w_->paneImage);
            QTest::touchEvent(w_, finger).move(0, s.to, w_->paneImage);
            QVERIFY2(!w_->Splitter1->dragging(), s.what);
            QTest::touchEvent(w_, finger).release(0, s.to, w_->paneImage);
        } else {
            QTest::mousePress(w_->paneImage, Qt::LeftButton, {}, from);
            QTest::mouseMove(w_->paneImage, (from + s.to) / 2);
            QTest::mouseMove(w_->paneImage, s.to);
            QVERIFY2(!w_->Splitter1->dragging(), s.what);
            QTest::mouseRelease(w_->paneImage, Qt::LeftButton, {}, s.to);
        }
        QCoreApplication::processEvents();
        QVERIFY2(w_->visibleHeight() == shown, s.what);
        QCOMPARE(w_->Splitter1->y(), shown);
        QVERIFY2(w_->board()->strokes().empty(), s.what);
        QVERIFY2(w_->grab().toImage() == before, s.what);
    }
    // From the grip, 9 rows under the bar, to 9 rows under the third step, 3 short of it: the
    // bar comes to rest on the step. By finger too, back to the second step.
    const QPoint grip(300, shown + 9);
    QTest::mousePress(w_->paneImage, Qt::LeftButton, {}, grip);
    QTest::mouseMove(w_->paneImage, QPoint(300, steps[2] + 9 - 3));
    QTest::mouseRelease(w_->paneImage, Qt::LeftButton, {}, QPoint(300, steps[2] + 9 - 3));
    QCOMPARE(w_->visibleHeight(), steps[2]);
    QCOMPARE(w_->Splitter1->y(), steps[2]);
    const QPoint gripNow(200, steps[2] + 5);
    QTest::touchEvent(w_, finger).press(0, gripNow, w_->paneImage);
    QTest::touchEvent(w_, finger).move(0, QPoint(200, steps[1] + 5 + 2), w_->paneImage);
    QTest::touchEvent(w_, finger).release(0, QPoint(200, steps[1] + 5 + 2), w_->paneImage);
    QCoreApplication::processEvents();
    QCOMPARE(w_->visibleHeight(), steps[1]);
    QVERIFY(w_->board()->strokes().empty());
}

// With a question on the board, a drag that stops within 8 pixels of a step's edge lands on it,
// and the hatched line shows that place before the release; further away it stays.
void TfSolverBoardTest::aNearMissLandsOnTheStep()
{
    w_->btnQ07->click();
    const std::vector<int> steps = w_->revealSteps();
    QVERIFY(steps.size() >= 3);
    const int edge = steps[2];
    const int farAway = (steps[1] + steps[2]) / 2;
    QVERIFY(edge - farAway > 8 && farAway - steps[1] > 8);
    const auto* hatch = w_->paneImage->findChild<QWidget*>(QStringLiteral("revealHatch"));
    for (const auto& [stop, rests] : {std::pair{edge + 5, edge}, {edge - 5, edge}, {edge + 8, edge},
                                      {farAway, farAway}}) {
        w_->setVisibleHeight(steps[0]);
        const QPoint press(300, steps[0] + 8);  // on the grip
        QTest::mousePress(w_->paneImage, Qt::LeftButton, {}, press);
        QTest::mouseMove(w_->paneImage, press + QPoint(0, stop - steps[0]));
        QCOMPARE(hatch->y(), rests);
        QTest::mouseRelease(w_->paneImage, Qt::LeftButton, {}, press + QPoint(0, stop - steps[0]));
        QCOMPARE(w_->visibleHeight(), rests);
    }
}

void TfSolverBoardTest::revealBarReopensFromZero()
{
    w_->setVisibleHeight(0);
    QCOMPARE(w_->Splitter1->y(), 0);
    QTest::mousePress(w_->Splitter1, Qt::LeftButton, {}, QPoint(10, 1));
    QTest::mouseMove(w_->Splitter1, QPoint(10, 151));
    QTest::mouseRelease(w_->Splitter1, Qt::LeftButton, {}, QPoint(10, 151));
    QCOMPARE(w_->visibleHeight(), 150);
}

void TfSolverBoardTest::revealBarIgnoresOtherButtons()
{
    w_->setVisibleHeight(120);
    QTest::mousePress(w_->Splitter1, Qt::RightButton, {}, QPoint(10, 1));
    QTest::mouseMove(w_->Splitter1, QPoint(10, 201));
    QTest::mouseRelease(w_->Splitter1, Qt::RightButton, {}, QPoint(10, 201));
    QCOMPARE(w_->visibleHeight(), 120);
}

void TfSolverBoardTest::revealBarShowsTheLineOnPress_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("at the reveal height") << 120;
    QTest::newRow("worksheet hidden") << 0;
    QTest::newRow("at the maximum") << 692;
}

// The hatched line belongs to the press: it shows where the bar stands before the mouse has
// moved at all, on screen, and a release without a move leaves the height as it was.
void TfSolverBoardTest::revealBarShowsTheLineOnPress()
{
    QFETCH(int, height);
    w_->setVisibleHeight(height);
    // The bar's own rows, left of the palette; the pane shows only green there until the press.
    const QRect barRows(0, height, 600, 3);
    auto blackIn = [&](const QImage& image) {
        int n = 0;
        for (int y = barRows.top(); y <= barRows.bottom(); ++y)
            for (int x = barRows.left(); x <= barRows.right(); ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    };
    QCOMPARE(blackIn(w_->paneImage->grab().toImage()), 0);

    QTest::mousePress(w_->Splitter1, Qt::LeftButton, {}, QPoint(300, 1));
    const auto* hatch = w_->paneImage->findChild<QWidget*>(QStringLiteral("revealHatch"));
    QVERIFY(hatch && hatch->isVisible());
    QCOMPARE(hatch->geometry(), QRect(0, height, 775, 3));
    QCOMPARE(w_->Splitter1->prospectiveHeight(), height);
    QVERIFY(blackIn(w_->paneImage->grab().toImage()) > 0);

    QTest::mouseRelease(w_->Splitter1, Qt::LeftButton, {}, QPoint(300, 1));
    QVERIFY(!hatch->isVisible());
    QCOMPARE(w_->visibleHeight(), height);
    QCOMPARE(w_->Splitter1->y(), height);
}

void TfSolverBoardTest::penDrawsInThePaletteColour()
{
    const QImage& image = *w_->worksheetImage();
    // The first stroke is blue without a swatch being pressed.
    QTest::mousePress(w_->img, Qt::LeftButton, {}, QPoint(100, 400));
    QVERIFY(w_->md);
    QTest::mouseMove(w_->img, QPoint(200, 400));
    QTest::mouseRelease(w_->img, Qt::LeftButton, {}, QPoint(200, 400));
    QVERIFY(!w_->md);
    QCOMPARE(QColor(image.pixel(150, 400)), rgb(0xFF0000));
    // Width 2: two rows of pixels.
    const int rows = (QColor(image.pixel(150, 399)) == rgb(0xFF0000)) + (QColor(image.pixel(150, 401)) == rgb(0xFF0000));
    QCOMPARE(rows, 1);

    // A swatch pressed with the right button chooses its colour too, and the bar shows it.
    QTest::mousePress(w_->swatches[7], Qt::RightButton);
    QCOMPARE(w_->mColor, TColor{0x400040});
    QCOMPARE(w_->FinalColor->color(), TColor{0x400040});
    // Drawing with the right button works like the left.
    QTest::mousePress(w_->img, Qt::RightButton, {}, QPoint(300, 450));
    QTest::mouseMove(w_->img, QPoint(300, 500));
    QTest::mouseRelease(w_->img, Qt::RightButton, {}, QPoint(300, 500));
    QCOMPARE(QColor(image.pixel(300, 475)), rgb(0x400040));
    // Without a held button the mouse draws nothing.
    QTest::mouseMove(w_->img, QPoint(500, 450));
    QCOMPARE(inkIn(image, QRect(301, 440, 300, 9)), 0);
}

void TfSolverBoardTest::penStrokesStayUntilTheNextQuestion()
{
    w_->btnQ07->click();
    const QImage& image = *w_->worksheetImage();
    QTest::mousePress(w_->img, Qt::LeftButton, {}, QPoint(600, 500));
    QTest::mouseMove(w_->img, QPoint(700, 500));
    QTest::mouseRelease(w_->img, Qt::LeftButton, {}, QPoint(700, 500));
    w_->setVisibleHeight(30);
    w_->setVisibleHeight(600);
    QCOMPARE(QColor(image.pixel(650, 500)), rgb(0xFF0000));
    w_->btnQ07->click();
    QCOMPARE(inkIn(image, QRect(600, 490, 101, 20)), 0);

    // Wiping clears the whole bitmap whatever part of it shows, and leaves the height alone.
    w_->setVisibleHeight(50);
    w_->imgClear();
    QCOMPARE(inkIn(image, image.rect()), 0);
    QCOMPARE(w_->visibleHeight(), 50);
    QCOMPARE(w_->fSize, 24);
}

void TfSolverBoardTest::theOpeningSheetShowsWhiteAndTheFirstStrokeAtOnce()
{
    // The opening sheet shows plain white, without a picture made for it.
    const QImage opening = w_->img->grab().toImage();
    QCOMPARE(inkIn(opening, opening.rect()), 0);
    QVERIFY(w_->img->shownImage().isNull());
    // The first stroke asks for the view to be painted again: the picture is then made, and it
    // is the board's.
    w_->imgMouseDown(Qt::LeftButton, {100, 400});
    w_->imgMouseMove({200, 420});
    w_->imgMouseUp(Qt::LeftButton, {200, 420});
    QTRY_VERIFY(!w_->img->shownImage().isNull());
    QCOMPARE(w_->img->shownImage(), w_->board()->render(1.0));
    const QImage inked = w_->img->grab().toImage();
    QVERIFY(inkIn(inked, QRect(100, 395, 101, 30)) > 0);
}

void TfSolverBoardTest::randomFillsTheBagOnItsFirstClick()
{
    QCOMPARE(int(w_->QList()->items().size()), 0);
    w_->btnQall->click();
    QCOMPARE(int(w_->QList()->items().size()), 11);
    for (int i = 0; i < 11; ++i)
        w_->btnQall->click();
    QCOMPARE(int(w_->QList()->items().size()), 0);
    w_->btnQall->click();
    QCOMPARE(int(w_->QList()->items().size()), 11);
}

void TfSolverBoardTest::randomBagItemsReachTheirTypes_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("type");
    for (const BagItem& b : kBagItems)
        QTest::newRow(qPrintable(QStringLiteral("item %1 draws %2").arg(b.item).arg(QLatin1String(b.caption))))
            << b.item << b.type;
}

// What a bag item draws is checked by drawing that question type from the same numbers.
void TfSolverBoardTest::randomBagItemsReachTheirTypes()
{
    QFETCH(int, item);
    QFETCH(int, type);
    LoggingRandom random(item * 101u);
    TfSolverBoard w(random);
    w.FormActivate();
    // The first click fills the bag with "1" .. "12" in order, so item n is at index n - 1.
    random.forced = {item - 1};
    w.btnQall->click();
    QCOMPARE(random.log.front(), item - 1);
    const std::vector<int> values(random.log.begin() + 1, random.log.end());
    QCOMPARE(*w.worksheetImage(), drawnBy(type, values));
    QCOMPARE(int(w.QList()->items().size()), 11);
    QVERIFY(!bagOf(w).contains(QString::number(item)));
}

void TfSolverBoardTest::randomDrawsEveryTypeOnceACycle()
{
    LoggingRandom random(2024);
    TfSolverBoard w(random);
    w.FormActivate();
    QStringList drawn;
    for (int click = 0; click < 12; ++click) {
        const QStringList bag = bagOf(w);
        random.log.clear();
        w.btnQall->click();
        const int k1 = random.log.front();
        const QString item = bag.isEmpty() ? QString::number(k1 + 1) : bag.at(k1);
        const BagItem& expected = kBagItems[item.toInt() - 1];
        const std::vector<int> values(random.log.begin() + 1, random.log.end());
        QVERIFY2(*w.worksheetImage() == drawnBy(expected.type, values), expected.caption);
        drawn << QLatin1String(expected.caption);
        QCOMPARE(int(w.QList()->items().size()), 11 - click);
        if (click % 3 == 1) {  // manual clicks leave the bag alone
            w.btnQ07->click();
            w.btnQ12->click();
            QCOMPARE(int(w.QList()->items().size()), 11 - click);
        }
    }
    drawn.sort();
    QCOMPARE(drawn, QStringList({"Q01", "Q02", "Q03", "Q04", "Q05", "Q06", "Q07", "Q08", "Q09", "Q10", "Q11", "Q12"}));
    // The thirteenth click starts a new cycle of twelve.
    w.btnQall->click();
    QCOMPARE(int(w.QList()->items().size()), 11);
}

void TfSolverBoardTest::exitCloses()
{
    QSignalSpy closed(w_, &TfSolverBoard::closed);
    QVERIFY(w_->isVisible());
    QTest::mouseClick(w_->btnExit, Qt::LeftButton);
    QVERIFY(!w_->isVisible());
    QCOMPARE(closed.count(), 1);
}

void TfSolverBoardTest::exitClosesTheHostedBoardToo()
{
    QSignalSpy closed(w_, &TfSolverBoard::closed);
    w_->showBoard(true);  // full screen: the board is shown in a host window
    QVERIFY(w_->host() && w_->host()->isVisible());
    QTest::mouseClick(w_->btnExit, Qt::LeftButton);
    QVERIFY(!w_->isVisible());
    QVERIFY(!w_->host()->isVisible());
    QCOMPARE(closed.count(), 1);
}

void TfSolverBoardTest::theDesktopsCloseOfTheHostEndsTheProgram()
{
    QSignalSpy closed(w_, &TfSolverBoard::closed);
    w_->showBoard(true);
    w_->showBoard(false);  // back from full screen, still hosted
    QVERIFY(w_->host()->close());
    QVERIFY(!w_->isVisible());
    QCOMPARE(closed.count(), 1);
}

void TfSolverBoardTest::logoOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://example.org/classroom" << "https://example.org/classroom";
    QTest::newRow("http") << "http://example.org/" << "http://example.org/";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("path") << "/usr/bin/xterm" << "";
    QTest::newRow("program") << "xterm -e sh" << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << "";
    QTest::newRow("no host") << "http://" << "";
    QTest::newRow("none") << "" << "";
}

void TfSolverBoardTest::logoOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    qputenv("SOLVERBOARD_LOGO_URL", address.toUtf8());
    QStringList requests;
    w_->openUrl = [&](const QUrl& url) {
        requests << url.toString();
        return false;  // a failed request changes nothing
    };
    QTest::mouseClick(w_->imgLogo, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(requests, opened.isEmpty() ? QStringList() : QStringList{opened});
    QVERIFY(w_->isVisible());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    TfSolverBoardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TfSolverBoardTest.moc"
