// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The keyboard and the presenter remote: the step keys, question keys, RANDOM, taking ink back,
// Escape and the key legend, on the offscreen platform.

#include "../support/FreshDraw.h"
#include "app/BoardHost.h"
#include "app/TfSolverBoard.h"
#include "lesson/PracticePage.h"
#include "app/TitleNote.h"
#include "questions/ConstantTerm.h"
#include "questions/FractionBracket.h"
#include "questions/FractionCoefficient.h"
#include "questions/OverDivisor.h"
#include "questions/PercentTimes.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

// Logs every value it hands out, so a test can draw the same question again.
class LoggingRandom final : public worksheet::RandomSource {
public:
    explicit LoggingRandom(std::uint32_t seed) : inner_(seed) {}
    int random(int n) override
    {
        const int v = inner_.random(n);
        log.push_back(v);
        return v;
    }
    std::vector<int> log;

private:
    worksheet::SeededRandom inner_;
};

// What a question of `type` draws from exactly these values.
std::vector<worksheet::DrawOp> drawnBy(int type, const std::vector<int>& values)
{
    worksheet::FontMetrics metrics;
    worksheet::RecordingCanvas canvas(metrics);
    worksheet::ScriptedRandom random(values);
    testsupport::drawFresh(type, canvas, random);
    return random.exhausted() ? canvas.ops() : std::vector<worksheet::DrawOp>{};
}

bool sameOps(const std::vector<worksheet::DrawOp>& a, const std::vector<worksheet::DrawOp>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].a != b[i].a || a[i].b != b[i].b || a[i].c != b[i].c || a[i].d != b[i].d ||
            a[i].text != b[i].text || a[i].color != b[i].color)
            return false;
    return true;
}

void stroke(TfSolverBoard& w, QPoint from, QPoint to)
{
    QTest::mousePress(w.img, Qt::LeftButton, {}, from);
    QTest::mouseMove(w.img, (from + to) / 2);
    QTest::mouseMove(w.img, to);
    QTest::mouseRelease(w.img, Qt::LeftButton, {}, to);
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepKeys_data();
    void stepKeys();
    void stepKeysFromADraggedHeightAndFromZero();
    void functionKeysDrawByCaption_data();
    void functionKeysDrawByCaption();
    void rDrawsFromTheBag();
    void inkIsTakenBackAndPutBackExactly();
    void aNewQuestionEmptiesTheInkHistory();
    void escapeNeverEndsTheProgram();
    void theLegendShowsAndHides();
    void spaceNeverClicksAButton();
    void ctrlSSavesTheBoardAt2x();
    void lSavesThePracticePageOfTheQuestionsSoFar();
    void ctrlSIntoAFolderThatCannotBeWrittenGivesANote();
    void aLongSavedPathLosesItsMiddleOnlyWhereTheStripCannotHoldIt();
    void theLessonGivesEachQuestionBackAsItWasLeft();
    void deleteIsTakenBackLikeAStroke();
    void remoteKeysNeverLoseTheBoard();
    void theBlackScreenGoesWithAnyKeyOrClick();
    void inkButtonsDoWhatTheirKeysDo();

private:
    LoggingRandom* random_ = nullptr;
    TfSolverBoard* w_ = nullptr;
};

void KeysTest::init()
{
    random_ = new LoggingRandom(2026);
    w_ = new TfSolverBoard(*random_);
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->FormActivate();
}

void KeysTest::cleanup()
{
    delete w_;
    delete random_;
}

void KeysTest::stepKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("step");  // index into the steps; -1 the last
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 1 << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1 << 1;
    QTest::newRow("Right") << int(Qt::Key_Right) << 2 << 2;
    QTest::newRow("Down") << int(Qt::Key_Down) << 1 << 1;
    QTest::newRow("PageDown to the end") << int(Qt::Key_PageDown) << -1 << -1;  // as many as steps
    QTest::newRow("End") << int(Qt::Key_End) << 1 << -1;
    QTest::newRow("PageUp at the question") << int(Qt::Key_PageUp) << 3 << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 1 << 0;
}

void KeysTest::stepKeys()
{
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, step);
    QTest::keyClick(w_, Qt::Key_F9);  // Q09: five steps or more
    const std::vector<int> steps = w_->revealSteps();
    QVERIFY(steps.size() >= 4);
    QCOMPARE(w_->visibleHeight(), steps.front());
    // At the end of the newest question PageDown draws the next: to the end and no further.
    const int n = presses < 0 ? static_cast<int>(steps.size()) - 1 : presses;
    for (int i = 0; i < n; ++i)
        QTest::keyClick(w_, Qt::Key(key));
    const int expected = step < 0 ? steps.back() : steps[static_cast<std::size_t>(step)];
    QCOMPARE(w_->visibleHeight(), expected);
    // As if the bar had been dragged there and released.
    QCOMPARE(w_->Splitter1->y(), expected);
    QCOMPARE(w_->img->height(), expected);
}

void KeysTest::stepKeysFromADraggedHeightAndFromZero()
{
    QTest::keyClick(w_, Qt::Key_F1);
    const std::vector<int> steps = w_->revealSteps();
    QVERIFY(steps.size() >= 3);
    const int between = (steps[1] + steps[2]) / 2;
    const struct {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {between, Qt::Key_PageDown, steps[2]},  {between, Qt::Key_PageUp, steps[1]},
        {steps[1], Qt::Key_Backspace, steps[0]}, {steps[1], Qt::Key_Left, steps[0]},
        {steps[1], Qt::Key_Up, steps[0]},        {0, Qt::Key_PageDown, steps[0]},
        {0, Qt::Key_PageUp, steps[0]},           {0, Qt::Key_End, steps.back()},
        {692, Qt::Key_PageUp, steps.back()},
    };
    for (const auto& c : cases) {
        // Dragged there with the bar, as the teacher would.
        w_->setVisibleHeight(c.from == 0 ? 120 : c.from);
        const QPoint grip(300, 1);
        QTest::mousePress(w_->Splitter1, Qt::LeftButton, {}, grip);
        QTest::mouseMove(w_->Splitter1, grip + QPoint(0, c.from == 0 ? -500 : 0));
        QTest::mouseRelease(w_->Splitter1, Qt::LeftButton, {}, grip + QPoint(0, c.from == 0 ? -500 : 0));
        QCOMPARE(w_->visibleHeight(), c.from);
        QTest::keyClick(w_, c.key);
        QVERIFY2(w_->visibleHeight() == c.to,
                 qPrintable(QStringLiteral("from %1 key %2: %3, not %4").arg(c.from).arg(c.key).arg(w_->visibleHeight()).arg(c.to)));
    }
    // Dragged past the last step is the end of the solution: PageDown draws a fresh question of
    // the same type, showing its question alone.
    w_->setVisibleHeight(692);
    const std::size_t kept = w_->history().size();
    QTest::keyClick(w_, Qt::Key_PageDown);
    QCOMPARE(w_->lessonModel().caption(), QStringLiteral("Q01"));
    QCOMPARE(w_->history().size(), kept + 1);
    QCOMPARE(w_->visibleHeight(), w_->revealSteps().front());
}

void KeysTest::functionKeysDrawByCaption_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("type");
    constexpr Qt::KeyboardModifier none = Qt::NoModifier;
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        int type;
    } rows[] = {
        {"F1 Q01", Qt::Key_F1, none, 1},   {"F2 Q02", Qt::Key_F2, none, 2},
        {"F3 Q03", Qt::Key_F3, none, 3},   {"F4 Q04", Qt::Key_F4, none, 4},
        {"Ctrl+F5 Q05", Qt::Key_F5, Qt::ControlModifier, 5},
        {"F6 Q06", Qt::Key_F6, none, 6},
        {"F7 Q07", Qt::Key_F7, none, 7},   {"F8 Q08", Qt::Key_F8, none, 8},
        {"F9 Q09", Qt::Key_F9, none, 9},   {"F10 Q10", Qt::Key_F10, none, 10},
        {"Shift+F11 Q11", Qt::Key_F11, Qt::ShiftModifier, 11},
        {"F12 Q12", Qt::Key_F12, none, 12},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << int(r.key) << int(r.modifier) << r.type;
}

void KeysTest::functionKeysDrawByCaption()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, type);
    random_->log.clear();
    QTest::keyClick(w_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const auto expected = drawnBy(type, random_->log);
    QVERIFY(!expected.empty());
    QVERIFY(sameOps(w_->board()->sheet(), expected));
    QVERIFY(!w_->isFullScreenShown());
    QCOMPARE(int(w_->QList()->items().size()), 0);  // the bag is RANDOM's alone
}

void KeysTest::rDrawsFromTheBag()
{
    QTest::keyClick(w_, Qt::Key_R);
    QCOMPARE(int(w_->QList()->items().size()), 11);
    QVERIFY(!w_->board()->sheet().empty());
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(w_, Qt::Key_R);
    QCOMPARE(int(w_->QList()->items().size()), 0);
}

void KeysTest::inkIsTakenBackAndPutBackExactly()
{
    QTest::keyClick(w_, Qt::Key_F6);
    w_->setVisibleHeight(577);
    const QImage bare = *w_->worksheetImage();
    stroke(*w_, {150, 60}, {450, 130});
    const QImage one = *w_->worksheetImage();
    QTest::mousePress(w_->swatches[1], Qt::LeftButton);
    stroke(*w_, {160, 130}, {470, 50});
    const QImage two = *w_->worksheetImage();
    stroke(*w_, {300, 20}, {320, 300});
    const QImage three = *w_->worksheetImage();
    QVERIFY(bare != one && one != two && two != three);

    QTest::keyClick(w_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(*w_->worksheetImage(), two);
    QTest::keyClick(w_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(*w_->worksheetImage(), one);
    QTest::keyClick(w_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(*w_->worksheetImage(), bare);
    QTest::keyClick(w_, Qt::Key_Z, Qt::ControlModifier);  // down to the bare question
    QCOMPARE(*w_->worksheetImage(), bare);
    QTest::keyClick(w_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(*w_->worksheetImage(), one);
    QTest::keyClick(w_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(*w_->worksheetImage(), two);
    QTest::keyClick(w_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(*w_->worksheetImage(), three);
    QTest::keyClick(w_, Qt::Key_Delete);
    QCOMPARE(*w_->worksheetImage(), bare);
    QCOMPARE(w_->board()->sheet().empty(), false);  // the question stays
}

void KeysTest::aNewQuestionEmptiesTheInkHistory()
{
    QTest::keyClick(w_, Qt::Key_F2);
    stroke(*w_, {100, 50}, {300, 80});
    QTest::keyClick(w_, Qt::Key_F3);
    const QImage fresh = *w_->worksheetImage();
    QVERIFY(!w_->board()->canUndo());
    QTest::keyClick(w_, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(*w_->worksheetImage(), fresh);
}

void KeysTest::escapeNeverEndsTheProgram()
{
    QTest::keyClick(w_, Qt::Key_Escape);
    QVERIFY(w_->isVisible());
    QTest::keyClick(w_, Qt::Key_F11);
    QVERIFY(w_->isFullScreenShown());
    QTest::keyClick(w_->host(), Qt::Key_Escape);
    QVERIFY(!w_->isFullScreenShown());
    QTest::keyClick(w_->host(), Qt::Key_Escape);
    QVERIFY(w_->host()->isVisible());
}

void KeysTest::theLegendShowsAndHides()
{
    QVERIFY(!w_->keyLegend()->isVisible());
    QTest::keyClick(w_, '?', Qt::ShiftModifier);
    QVERIFY(w_->keyLegend()->isVisible());
    QCOMPARE(w_->keyLegend()->parentWidget(), w_->Panel4);
    QVERIFY(w_->keyLegend()->text().contains(QStringLiteral("顯示下一步")));
    // Every entry shows: the whole legend fits above the ink buttons.
    QLabel* legend = w_->keyLegend();
    QVERIFY2(legend->heightForWidth(legend->width()) <= legend->height(),
             qPrintable(QStringLiteral("the legend needs %1 pixels of %2").arg(legend->heightForWidth(legend->width())).arg(legend->height())));
    QTest::keyClick(w_, '?', Qt::ShiftModifier);
    QVERIFY(!w_->keyLegend()->isVisible());
}

void KeysTest::spaceNeverClicksAButton()
{
    w_->btnQ07->click();
    const QImage before = *w_->worksheetImage();
    const int drawn = static_cast<int>(random_->log.size());
    for (QPushButton* b : w_->findChildren<QPushButton*>())
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(w_, Qt::Key_Space);
    QCOMPARE(static_cast<int>(random_->log.size()), drawn);
    QCOMPARE(*w_->worksheetImage(), before);
}

namespace {

// A home folder of the test's own, with no desktop settings: pictures go to ~/Pictures.
struct TemporaryHome {
    TemporaryHome() : oldHome(qgetenv("HOME")), oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/.config")));
    }
    ~TemporaryHome()
    {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    QTemporaryDir dir;
    QByteArray oldHome, oldConfig;
};

// Lets the title strip's note run out at once.
void endNote(TfSolverBoard& w)
{
    for (QTimer* t : w.findChildren<QTimer*>())
        if (t->isActive())
            t->start(0);
    QTest::qWait(20);
}

}  // namespace

void KeysTest::ctrlSSavesTheBoardAt2x()
{
    const TemporaryHome home;
    const QString title = w_->txtTitle->text();
    QTest::keyClick(w_, Qt::Key_F6);
    stroke(*w_, {150, 60}, {450, 130});
    w_->setVisibleHeight(144);  // what shows does not matter: the whole worksheet is saved
    QTest::keyClick(w_, Qt::Key_S, Qt::ControlModifier);

    const QDir folder(home.dir.path() + QStringLiteral("/Pictures/solverboard"));
    const QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].startsWith(QStringLiteral("solverboard-")) && files[0].endsWith(QStringLiteral("-Q06.png")),
             qPrintable(files[0]));
    QImage saved(folder.filePath(files[0]));
    QCOMPARE(saved.size(), QSize(1550, 1154));
    QImage expected = w_->board()->render(2.0);
    expected.setDevicePixelRatio(1.0);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    // Sharp: not the 1x bitmap enlarged, and the ink is in it.
    QVERIFY(saved.convertToFormat(QImage::Format_RGB32) !=
            w_->worksheetImage()->scaled(1550, 1154).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(QColor(saved.pixel(600, 190)), QColor(0, 0, 255));

    // The note says where, the whole path where the strip holds it, in the strip's width up to
    // "離開"; then the title returns at its own width.
    const QString shownPath = QStringLiteral("~/Pictures/solverboard/") + files[0];
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" 已存到 ") + shownPath);
    QCOMPARE(w_->txtTitle->geometry(), QRect(0, 0, w_->btnExit->x(), 40));
    endNote(*w_);
    QCOMPARE(w_->txtTitle->text(), title);
    QCOMPARE(w_->txtTitle->geometry(), QRect(0, 0, 473, 40));
}

void KeysTest::lSavesThePracticePageOfTheQuestionsSoFar()
{
    if (!lesson::practiceAvailable())
        QSKIP("built without emscripten: no practice page");
    const TemporaryHome home;
    const QDir folder(home.dir.path() + QStringLiteral("/Pictures/solverboard"));
    // One question is not a page: the note says what to do, and nothing is written.
    QTest::keyClick(w_, Qt::Key_F6);
    QTest::keyClick(w_, Qt::Key_L);
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" 練習頁至少要兩題：請先出兩題，或按 Ctrl+O 打開題目檔。"));
    QVERIFY(folder.entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty());
    endNote(*w_);

    QTest::keyClick(w_, Qt::Key_F2);
    QTest::keyClick(w_, Qt::Key_R);
    QTest::keyClick(w_, Qt::Key_L);
    const QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].startsWith(QStringLiteral("solverboard-")) && files[0].endsWith(QStringLiteral("-practice.html")),
             qPrintable(files[0]));
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" 練習頁已存到 ~/Pictures/solverboard/") + files[0]);
    // The lesson's three questions, in the order drawn, the first the worked example.
    QFile page(folder.filePath(files[0]));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    QCOMPARE(html, lesson::practiceHtml(w_->lessonModel().questionsSoFar(), QString()));
    QCOMPARE(w_->lessonModel().questionsSoFar().size(), std::size_t(3));
    QCOMPARE(w_->lessonModel().questionsSoFar()[0].type, 6);
    QVERIFY(html.contains("\"mode\":\"worked\""));
    endNote(*w_);

    // With a plan open the page is the plan's: a plan of one equation is not a page however many
    // questions are drawn, and the note asks only for what makes one.
    QFile plan(home.dir.filePath(QStringLiteral("one.txt")));
    QVERIFY(plan.open(QIODevice::WriteOnly));
    plan.write("3/4x = 12\n");
    plan.close();
    QVERIFY(w_->openPlan(plan.fileName()));
    QTest::keyClick(w_, Qt::Key_F2);
    QTest::keyClick(w_, Qt::Key_L);
    QCOMPARE(w_->txtTitle->text(),
             QStringLiteral(" 練習頁至少要兩題：這個題目檔只有一題；請按 Ctrl+O 打開有兩題以上的題目檔。"));
    QCOMPARE(folder.entryList({QStringLiteral("*.html")}, QDir::Files).size(), 1);
    endNote(*w_);
}

void KeysTest::aLongSavedPathLosesItsMiddleOnlyWhereTheStripCannotHoldIt()
{
    // As wide as the strip holds, and wider: the path is shortened in the middle, by what the
    // strip's width needs and no more, keeping its start and its end.
    const QString title = w_->txtTitle->text();
    const int room = w_->btnExit->x() - 4;
    app::TitleNote note(w_->txtTitle);
    for (int folders : {1, 8, 40}) {
        QString path = QStringLiteral("/home/teacher");
        for (int i = 0; i < folders; ++i)
            path += QStringLiteral("/第%1單元教材").arg(i);
        path += QStringLiteral("/solverboard-2026-12-16-093015-Q06.png");
        const QString text = QStringLiteral("已存到 ") + path;
        note.show(text);
        const QFontMetrics metrics = w_->txtTitle->fontMetrics();
        const QString shown = w_->txtTitle->text();
        QVERIFY(metrics.horizontalAdvance(shown) <= room);
        if (metrics.horizontalAdvance(QLatin1Char(' ') + text) <= room) {
            QCOMPARE(shown, QLatin1Char(' ') + text);
        } else {
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY(shown.startsWith(QStringLiteral(" 已存到 /home/teacher/")));
            QVERIFY2(shown.endsWith(QStringLiteral("-093015-Q06.png")), qPrintable(shown));
            // The strip is used: no more than two characters' width is left over.
            QVERIFY2(metrics.horizontalAdvance(shown) > room - 2 * metrics.horizontalAdvance(QChar(0x55ae)),
                     qPrintable(shown));
        }
    }
    endNote(*w_);
    QCOMPARE(w_->txtTitle->text(), title);
    QCOMPARE(w_->txtTitle->width(), 473);
}

void KeysTest::ctrlSIntoAFolderThatCannotBeWrittenGivesANote()
{
    const TemporaryHome home;
    const QString title = w_->txtTitle->text();
    QFile blocker(home.dir.path() + QStringLiteral("/Pictures"));  // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTest::keyClick(w_, Qt::Key_F2);
    QCOMPARE(w_->saveBoard(), QString());
    QVERIFY(w_->txtTitle->text().contains(QStringLiteral("無法存檔")));
    QVERIFY(w_->isVisible());
    endNote(*w_);
    QCOMPARE(w_->txtTitle->text(), title);
}

namespace {

// What a question shows: its worksheet with the ink, and how far it is uncovered.
struct Shown {
    QImage sheet;
    int height;
    bool operator==(const Shown& o) const { return sheet == o.sheet && height == o.height; }
};
Shown shown(const TfSolverBoard& w) { return {*w.worksheetImage(), w.visibleHeight()}; }

}  // namespace

void KeysTest::theLessonGivesEachQuestionBackAsItWasLeft()
{
    QTest::keyClick(w_, Qt::Key_F2);
    stroke(*w_, {150, 60}, {450, 130});
    QTest::keyClick(w_, Qt::Key_PageDown);
    QTest::keyClick(w_, Qt::Key_PageDown);
    const Shown first = shown(*w_);
    w_->btnQ07->click();  // Q01 by its button: any new question keeps the one before
    stroke(*w_, {100, 200}, {300, 20});
    const std::vector<int> secondSteps = w_->revealSteps();
    const int drawn = static_cast<int>(random_->log.size());

    // From the question alone PageUp goes back to Q02 as it was left.
    const Shown second = shown(*w_);
    QTest::keyClick(w_, Qt::Key_PageUp);
    QVERIFY(shown(*w_) == first);
    QCOMPARE(w_->board()->strokes().size(), 1u);
    // The oldest question: nothing before it, so the key covers its steps and then stays.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(w_, Qt::Key_Backspace);
    QCOMPARE(w_->visibleHeight(), w_->revealSteps().front());
    QTest::keyClick(w_, Qt::Key_PageUp);
    QCOMPARE(w_->visibleHeight(), w_->revealSteps().front());
    // PageDown at the end of the solution goes forward to Q01, exactly as it was left.
    QTest::keyClick(w_, Qt::Key_End);
    const Shown firstAtEnd = shown(*w_);
    QTest::keyClick(w_, Qt::Key_PageDown);
    QVERIFY(shown(*w_) == second);
    QCOMPARE(w_->revealSteps(), secondSteps);
    // Alt+Left and Alt+Right from anywhere in a solution.
    QTest::keyClick(w_, Qt::Key_Home);
    QTest::keyClick(w_, Qt::Key_PageDown);
    const Shown secondPart = shown(*w_);
    QTest::keyClick(w_, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(shown(*w_) == firstAtEnd);
    QTest::keyClick(w_, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(shown(*w_) == secondPart);
    // No key of the history drew anything new.
    QCOMPARE(static_cast<int>(random_->log.size()), drawn);
    // The ink history came back with its question: Ctrl+Z takes the stroke of Q01 back.
    QTest::keyClick(w_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w_->board()->strokes().size(), 0u);
    // Past the newest, PageDown draws a fresh question of its type; PageUp gives it back as left.
    QTest::keyClick(w_, Qt::Key_End);
    const Shown secondAtEnd = shown(*w_);
    QTest::keyClick(w_, Qt::Key_PageDown);
    QVERIFY(static_cast<int>(random_->log.size()) > drawn);
    QCOMPARE(w_->lessonModel().caption(), QStringLiteral("Q01"));
    QCOMPARE(w_->visibleHeight(), w_->revealSteps().front());
    QTest::keyClick(w_, Qt::Key_PageUp);
    QVERIFY(shown(*w_) == secondAtEnd);
}

void KeysTest::deleteIsTakenBackLikeAStroke()
{
    QTest::keyClick(w_, Qt::Key_F6);
    stroke(*w_, {150, 60}, {450, 130});
    stroke(*w_, {160, 130}, {470, 50});
    const QImage inked = *w_->worksheetImage();
    QTest::keyClick(w_, Qt::Key_Delete);
    QVERIFY(*w_->worksheetImage() != inked);
    QTest::keyClick(w_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(*w_->worksheetImage(), inked);
    QTest::keyClick(w_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w_->board()->strokes().size(), 0u);
}

void KeysTest::remoteKeysNeverLoseTheBoard()
{
    QTest::keyClick(w_, Qt::Key_F4);
    stroke(*w_, {150, 60}, {450, 130});
    QTest::keyClick(w_, Qt::Key_PageDown);
    const Shown before = shown(*w_);
    const auto ops = w_->board()->sheet().size();
    const int drawn = static_cast<int>(random_->log.size());

    // The remote's start button: full screen, the same question and ink.
    QTest::keyClick(w_, Qt::Key_F5);
    QVERIFY(w_->isFullScreenShown());
    QVERIFY(shown(*w_) == before);
    QTest::keyClick(w_->host(), Qt::Key_F5);  // pressed again it stays full screen
    QVERIFY(w_->isFullScreenShown());
    QTest::keyClick(w_->host(), Qt::Key_Escape);
    QVERIFY(!w_->isFullScreenShown());
    QTest::keyClick(w_->host(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(w_->isFullScreenShown());
    QTest::keyClick(w_->host(), Qt::Key_Escape);
    QVERIFY(!w_->isFullScreenShown());
    QVERIFY(shown(*w_) == before);
    QCOMPARE(w_->board()->sheet().size(), ops);
    QCOMPARE(static_cast<int>(random_->log.size()), drawn);
}

void KeysTest::theBlackScreenGoesWithAnyKeyOrClick()
{
    QTest::keyClick(w_, Qt::Key_F9);
    stroke(*w_, {150, 60}, {450, 130});
    const Shown before = shown(*w_);
    const QImage screen = w_->grab().toImage();
    auto allBlack = [](const QImage& image) {
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                if (image.pixel(x, y) != qRgb(0, 0, 0))
                    return false;
        return true;
    };
    // B, then a key that would otherwise uncover a step: it only brings the board back.
    QTest::keyClick(w_, Qt::Key_B);
    QVERIFY(w_->isBlanked());
    QVERIFY(allBlack(w_->grab().toImage()));
    QTest::keyClick(w_, Qt::Key_PageDown);
    QVERIFY(!w_->isBlanked());
    QVERIFY(shown(*w_) == before);
    QCOMPARE(w_->grab().toImage(), screen);
    // ".", then a click anywhere on the black.
    QTest::keyClick(w_, Qt::Key_Period);
    QVERIFY(w_->isBlanked());
    QTest::mouseClick(w_->findChild<QWidget*>(QStringLiteral("blankScreen")), Qt::LeftButton, {}, QPoint(400, 300));
    QVERIFY(!w_->isBlanked());
    QVERIFY(shown(*w_) == before);
    QCOMPARE(w_->grab().toImage(), screen);
    // Shift+B, as a remote sends it with Caps Lock on, blanks as B does, as on the lesson page.
    QTest::keyClick(w_, Qt::Key_B, Qt::ShiftModifier);
    QVERIFY(w_->isBlanked());
    QTest::keyClick(w_, Qt::Key_Space);
    QVERIFY(!w_->isBlanked());
    QVERIFY(shown(*w_) == before);
}

void KeysTest::inkButtonsDoWhatTheirKeysDo()
{
    // Finger-sized, on the right-hand strip, below the key legend and clear of each other.
    QRect taken = w_->keyLegend()->geometry();
    for (QPushButton* b : {w_->btnUndo, w_->btnRedo, w_->btnClear}) {
        QCOMPARE(b->parentWidget(), w_->Panel4);
        QVERIFY(b->width() >= 40 && b->height() >= 40);
        QVERIFY(QRect(QPoint(0, 0), w_->Panel4->size()).contains(b->geometry()));
        QVERIFY(!taken.intersects(b->geometry()));
        taken |= b->geometry();
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->font(), w_->btnQ01->font());
    }
    QCOMPARE(w_->btnUndo->text(), QStringLiteral("收回"));
    QCOMPARE(w_->btnRedo->text(), QStringLiteral("畫回"));
    QCOMPARE(w_->btnClear->text(), QStringLiteral("清除"));

    QTest::keyClick(w_, Qt::Key_F6);
    const QImage bare = *w_->worksheetImage();
    stroke(*w_, {150, 60}, {450, 130});
    const QImage one = *w_->worksheetImage();
    stroke(*w_, {160, 130}, {470, 50});
    const QImage two = *w_->worksheetImage();
    QTest::mouseClick(w_->btnUndo, Qt::LeftButton);
    QCOMPARE(*w_->worksheetImage(), one);
    QTest::mouseClick(w_->btnRedo, Qt::LeftButton);
    QCOMPARE(*w_->worksheetImage(), two);
    QTest::mouseClick(w_->btnClear, Qt::LeftButton);
    QCOMPARE(*w_->worksheetImage(), bare);
    QTest::mouseClick(w_->btnUndo, Qt::LeftButton);
    QCOMPARE(*w_->worksheetImage(), two);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    KeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeysTest.moc"
