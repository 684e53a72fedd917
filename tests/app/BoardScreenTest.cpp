// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The board on screens other than the 1280 x 1024 it was laid out for: where it goes and how
// large, that clicks and strokes land where they are shown, and that the worksheet is painted
// at the resolution it is shown at.
//
// ctest runs this binary once per screen of the classroom table (a platform configuration and
// scale factor each); SOLVERBOARD_EXPECT then says where that screen puts the board:
// "scale x y width height", the window's geometry in logical pixels.

#include "app/BoardFit.h"
#include "app/BoardHost.h"
#include "app/TfSolverBoard.h"
#include "questions/QuestionTable.h"
#include "tools/render/Render.h"
#include "worksheet/Fonts.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QScreen>
#include <QTest>

using app::BoardPlacement;

namespace {

const QSize kBoard(1024, 768);

QPushButton* buttonOf(const TfSolverBoard& w, const char* caption)
{
    const auto* binding = questions::findByCaption(QLatin1String(caption));
    return w.findChild<QPushButton*>(QStringLiteral("btnQ%1").arg(binding->handlerNumber, 2, 10, QLatin1Char('0')));
}

// Where a point of a board widget is shown in the host's viewport.
QPoint shownAt(const app::BoardHost& host, const QWidget* widget, QPointF at)
{
    const QPointF onBoard = widget->mapTo(widget->window(), at);
    return host.mapFromScene(onBoard);
}

}  // namespace

class BoardScreenTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void placementOnScreensAnywhere_data();
    void placementOnScreensAnywhere();
    void theBoardOnThisScreen();
    void pressesLandWhereTheyAreShown();
    void theWorksheetIsShownAtItsOwnResolution();
    void fullScreenAndBackKeepTheQuestionAndInk();
};

void BoardScreenTest::placement_data()
{
    QTest::addColumn<QRect>("screen");  // logical, after the platform's scale
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("window");
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << false << 1.0 << QRect(128, 42, 1024, 768);
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << false << 1.0 << QRect(0, 0, 1024, 768);
    QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << false << 1.0 << QRect(171, 0, 1024, 768);
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << false << 0.78125 << QRect(0, 0, 800, 600);
    QTest::newRow("1920 x 1080 at 150 %") << QRect(0, 0, 1280, 720) << false << 0.9375 << QRect(160, 0, 960, 720);
    QTest::newRow("2560 x 1600 at 200 %") << QRect(0, 0, 1280, 800) << false << 1.0 << QRect(128, 5, 1024, 768);
    QTest::newRow("a second screen") << QRect(1280, 0, 1024, 600) << false << 0.78125 << QRect(1392, 0, 800, 600);
    QTest::newRow("full screen 1920 x 1080") << QRect(0, 0, 1920, 1080) << true << 1.40625 << QRect(0, 0, 1920, 1080);
    QTest::newRow("full screen 1280 x 1024") << QRect(0, 0, 1280, 1024) << true << 1.25 << QRect(0, 0, 1280, 1024);
}

void BoardScreenTest::placement()
{
    QFETCH(QRect, screen);
    QFETCH(bool, fullScreen);
    QFETCH(double, scale);
    QFETCH(QRect, window);
    const BoardPlacement p = fullScreen ? app::placeFullScreen(kBoard, screen) : app::placeWindow(kBoard, screen, screen);
    QCOMPARE(p.scale, scale);
    QCOMPARE(p.rect, window);
    QVERIFY(screen.contains(p.rect));
    // The board as shown lies inside the window.
    QVERIFY(kBoard.width() * p.scale <= p.rect.width() + 1e-9);
    QVERIFY(kBoard.height() * p.scale <= p.rect.height() + 1e-9);
}

// A screen anywhere on the desktop, a panel along any edge: the window is centred across the
// screen a sixth of the spare height from the top, moved off a panel that would cover it, and is
// wholly in the available area.
void BoardScreenTest::placementOnScreensAnywhere_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("window");
    const QRect laptop(0, 0, 1280, 1024);
    QTest::newRow("at the origin") << laptop << laptop << QRect(128, 42, 1024, 768);
    QTest::newRow("the only screen at +1280+0") << laptop.translated(1280, 0) << laptop.translated(1280, 0)
                                                << QRect(1408, 42, 1024, 768);
    QTest::newRow("below another") << laptop.translated(0, 1080) << laptop.translated(0, 1080)
                                   << QRect(128, 1122, 1024, 768);
    const QRect left(-1920, -200, 1920, 1080);
    QTest::newRow("left of and above the primary") << left << left << QRect(-1472, -148, 1024, 768);
    QTest::newRow("left of and below the primary") << left.translated(0, 400) << left.translated(0, 400)
                                                   << QRect(-1472, 252, 1024, 768);
    QTest::newRow("a panel along the top") << laptop << laptop.adjusted(0, 100, 0, 0) << QRect(128, 100, 1024, 768);
    QTest::newRow("a panel along the bottom") << laptop << laptop.adjusted(0, 0, 0, -240)
                                              << QRect(128, 16, 1024, 768);
    QTest::newRow("a wide panel on the left") << laptop << laptop.adjusted(200, 0, 0, 0) << QRect(200, 42, 1024, 768);
    QTest::newRow("a panel on the left, at -1280+0")
        << laptop.translated(-1280, 0) << laptop.translated(-1280, 0).adjusted(200, 0, 0, 0)
        << QRect(-1080, 42, 1024, 768);
    QTest::newRow("a panel on the right, at +1280+0")
        << laptop.translated(1280, 0) << laptop.translated(1280, 0).adjusted(0, 0, -200, 0)
        << QRect(1336, 42, 1024, 768);
    QTest::newRow("just room, at +0-768") << QRect(0, -768, 1024, 768) << QRect(0, -768, 1024, 768)
                                          << QRect(0, -768, 1024, 768);
}

void BoardScreenTest::placementOnScreensAnywhere()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QRect, window);
    const BoardPlacement p = app::placeWindow(kBoard, screen, available);
    QCOMPARE(p.scale, 1.0);
    QCOMPARE(p.rect, window);
    QVERIFY(available.contains(p.rect));
}

// The real window on the screen this run was given.
void BoardScreenTest::theBoardOnThisScreen()
{
    const QStringList expected = qEnvironmentVariable("SOLVERBOARD_EXPECT").split(QLatin1Char(' '));
    if (expected.size() != 5)
        QSKIP("no screen expectation for this run");
    const bool fullScreen = qEnvironmentVariableIsSet("SOLVERBOARD_FULLSCREEN");
    worksheet::SeededRandom random(7);
    TfSolverBoard w(random);
    w.showBoard(fullScreen);
    QWidget* window = w.host() ? static_cast<QWidget*>(w.host()) : &w;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    w.FormActivate();
    QCoreApplication::processEvents();

    const QScreen* screen = window->screen();
    QCOMPARE(w.boardScale(), expected[0].toDouble());
    QCOMPARE(window->geometry(), QRect(expected[1].toInt(), expected[2].toInt(), expected[3].toInt(), expected[4].toInt()));
    QVERIFY(screen->geometry().contains(window->geometry()));
    if (!fullScreen)
        QVERIFY(screen->availableGeometry().contains(window->geometry()));
    // The worksheet shows at the screen's density times the board's scale.
    w.btnQ07->click();
    QVERIFY(QTest::qWaitFor([&] { return w.img->shownScale() != 1.0 || screen->devicePixelRatio() * w.boardScale() == 1.0; }, 2000));
    QCOMPARE(w.img->shownScale(), screen->devicePixelRatio() * w.boardScale());
}

// At a scale that is not a whole number, every press reaches what is shown under it.
void BoardScreenTest::pressesLandWhereTheyAreShown()
{
    worksheet::SeededRandom random(11);
    TfSolverBoard w(random);
    w.showBoard(true);
    app::BoardHost& host = *w.host();
    host.showNormal();
    host.resize(900, 700);
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    QCOMPARE(host.boardScale(), 900.0 / 1024);
    QWidget* viewport = host.viewport();

    // The shown "Q04" draws Q04: a decimal question, 120 rows uncovered.
    QPushButton* q04 = buttonOf(w, "Q04");
    QTest::mouseClick(viewport, Qt::LeftButton, {}, shownAt(host, q04, q04->rect().center()));
    QCOMPARE(w.visibleHeight(), 120);
    QPushButton* q09 = buttonOf(w, "Q09");
    QTest::mouseClick(viewport, Qt::LeftButton, {}, shownAt(host, q09, q09->rect().center()));
    QCOMPARE(w.visibleHeight(), 150);

    // A stroke is recorded at the worksheet points under the pointer.
    w.setVisibleHeight(500);
    const QPointF from(200.0, 300.0), to(420.0, 360.0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, shownAt(host, w.img, from));
    QTest::mouseMove(viewport, shownAt(host, w.img, (from + to) / 2));
    QTest::mouseMove(viewport, shownAt(host, w.img, to));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, shownAt(host, w.img, to));
    QCOMPARE(w.board()->strokes().size(), 1u);
    const auto& segments = w.board()->strokes().front().segments;
    QCOMPARE(segments.size(), 2u);
    // One shown pixel is a little more than one worksheet pixel: the point under it is within one.
    QVERIFY(std::abs(segments.front().a - 200) <= 1 && std::abs(segments.front().b - 300) <= 1);
    QVERIFY(std::abs(segments.back().c - 420) <= 1 && std::abs(segments.back().d - 360) <= 1);

    // The bar is dragged in worksheet pixels, and its limits are the same.
    w.setVisibleHeight(150);
    const QPointF grip(300, 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, shownAt(host, w.Splitter1, grip));
    QTest::mouseMove(viewport, shownAt(host, w.Splitter1, grip + QPointF(0, 200)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, shownAt(host, w.Splitter1, grip + QPointF(0, 200)));
    QVERIFY(std::abs(w.visibleHeight() - 350) <= 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, shownAt(host, w.Splitter1, grip));
    QTest::mouseMove(viewport, shownAt(host, w.Splitter1, grip + QPointF(0, 1000)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, shownAt(host, w.Splitter1, grip + QPointF(0, 1000)));
    QCOMPARE(w.visibleHeight(), 692);

    // The grip under the bar takes it as the bar does; a stroke begun lower on the cover, down
    // to its foot, moves nothing and draws nothing.
    w.setVisibleHeight(150);
    const QPointF onGrip(300, 3 + 6);  // in the bar's coordinates
    QTest::mousePress(viewport, Qt::LeftButton, {}, shownAt(host, w.Splitter1, onGrip));
    QTest::mouseMove(viewport, shownAt(host, w.Splitter1, onGrip + QPointF(0, 200)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, shownAt(host, w.Splitter1, onGrip + QPointF(0, 200)));
    QVERIFY(std::abs(w.visibleHeight() - 350) <= 1);
    const int shown = w.visibleHeight();
    const QPointF middle(300, (shown + 725) / 2), foot(320, 723);  // in the cover's coordinates
    QTest::mousePress(viewport, Qt::LeftButton, {}, shownAt(host, w.paneImage, middle));
    QTest::mouseMove(viewport, shownAt(host, w.paneImage, (middle + foot) / 2));
    QTest::mouseMove(viewport, shownAt(host, w.paneImage, foot));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, shownAt(host, w.paneImage, foot));
    QCOMPARE(w.visibleHeight(), shown);
    QCOMPARE(w.board()->strokes().size(), 1u);
}

// Shown at 2x, the worksheet is the renderer's 2x picture of the same question, pixel for
// pixel, and not the 1x bitmap doubled.
void BoardScreenTest::theWorksheetIsShownAtItsOwnResolution()
{
    const std::uint32_t seed = 4242;
    worksheet::SeededRandom random(seed);
    TfSolverBoard w(random);
    w.showBoard(true);
    app::BoardHost& host = *w.host();
    host.showNormal();
    host.resize(2048, 1536);
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(host.boardScale(), 2.0);
    buttonOf(w, "Q11")->click();
    w.setVisibleHeight(577);
    const qreal dpr = host.devicePixelRatio();
    QImage shown = host.grab().toImage();
    shown.setDevicePixelRatio(1.0);

    worksheet::FontMetrics metrics;
    const QImage expected = render::toImage(render::renderQuestion(*questions::findByCaption(QStringLiteral("Q11")), seed, metrics), 2.0 * dpr);
    const QPoint origin = shownAt(host, w.img, QPointF(0, 0)) * dpr;
    const QImage sheet = shown.copy(QRect(origin, expected.size()));
    QImage flat = expected;
    flat.setDevicePixelRatio(1.0);
    QCOMPARE(sheet.convertToFormat(QImage::Format_RGB32), flat.convertToFormat(QImage::Format_RGB32));

    QImage doubled = w.worksheetImage()->scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(sheet.convertToFormat(QImage::Format_RGB32) != doubled.convertToFormat(QImage::Format_RGB32));
}

// F11 and back repaint the same question and its ink at each scale.
void BoardScreenTest::fullScreenAndBackKeepTheQuestionAndInk()
{
    worksheet::SeededRandom random(99);
    TfSolverBoard w(random);
    w.showBoard(false);
    // Its own window where the board fits this run's screen, else the host.
    QWidget* window = w.host() ? static_cast<QWidget*>(w.host()) : &w;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    w.FormActivate();
    const QRect place = window->geometry();
    w.btnQ02->click();
    w.imgMouseDown(Qt::LeftButton, {100, 60});
    w.imgMouseMove({300, 90});
    w.imgMouseUp(Qt::LeftButton, {300, 90});
    const QImage before = *w.worksheetImage();
    const auto ops = w.board()->sheet();
    const int height = w.visibleHeight();

    QTest::keyClick(&w, Qt::Key_F11);
    QVERIFY(w.isFullScreenShown());
    QVERIFY(w.host());
    QVERIFY(QTest::qWaitForWindowExposed(w.host()));
    QCOMPARE(w.host()->geometry(), w.host()->screen()->geometry());
    w.host()->grab();  // paints the worksheet at the new scale
    QCOMPARE(w.img->shownScale(), w.boardScale() * w.host()->devicePixelRatio());
    QCOMPARE(w.img->shownImage(), w.board()->render(w.img->shownScale()));

    // Escape leaves full screen; it never ends the program.
    QTest::keyClick(w.host(), Qt::Key_Escape);
    QVERIFY(!w.isFullScreenShown());
    QVERIFY(w.host()->isVisible());
    QCOMPARE(w.host()->geometry(), place);
    QTest::keyClick(w.host(), Qt::Key_Escape);
    QVERIFY(w.host()->isVisible());

    QCOMPARE(*w.worksheetImage(), before);
    QCOMPARE(w.board()->sheet().size(), ops.size());
    QCOMPARE(w.board()->strokes().size(), 1u);
    QCOMPARE(w.visibleHeight(), height);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    BoardScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BoardScreenTest.moc"
