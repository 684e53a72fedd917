// The keyboard and the presenter remote: the step keys, question keys, RANDOM, taking ink back,
// Escape and the key legend, on the offscreen platform.

#include "app/BoardHost.h"
#include "app/TfSolverBoard.h"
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

// What `routine` draws from exactly these values.
std::vector<worksheet::DrawOp> drawnBy(questions::QuestionRoutine routine, const std::vector<int>& values)
{
    worksheet::FontMetrics metrics;
    worksheet::RecordingCanvas canvas(metrics);
    worksheet::ScriptedRandom random(values);
    routine(canvas, random);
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
    void ctrlSIntoAFolderThatCannotBeWrittenGivesANote();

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
    QTest::newRow("PageDown past the end") << int(Qt::Key_PageDown) << 30 << -1;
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
    for (int i = 0; i < presses; ++i)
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
        {692, Qt::Key_PageDown, 692},            {692, Qt::Key_PageUp, steps.back()},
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
}

void KeysTest::functionKeysDrawByCaption_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<void*>("routine");
    const struct {
        const char* name;
        Qt::Key key;
        bool shift;
        questions::QuestionRoutine routine;
    } rows[] = {
        {"F1 Q01", Qt::Key_F1, false, &questions::drawQ01},   {"F2 Q02", Qt::Key_F2, false, &questions::drawQ02},
        {"F3 Q03", Qt::Key_F3, false, &questions::drawQ03},   {"F4 Q04", Qt::Key_F4, false, &questions::drawQ04},
        {"F5 Q05", Qt::Key_F5, false, &questions::drawQ05},   {"F6 Q06", Qt::Key_F6, false, &questions::drawQ06},
        {"F7 Q07", Qt::Key_F7, false, &questions::drawQ07},   {"F8 Q08", Qt::Key_F8, false, &questions::drawQ08},
        {"F9 Q09", Qt::Key_F9, false, &questions::drawQ09},   {"F10 Q10", Qt::Key_F10, false, &questions::drawQ10},
        {"Shift+F11 Q11", Qt::Key_F11, true, &questions::drawQ11}, {"F12 Q12", Qt::Key_F12, false, &questions::drawQ12},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << int(r.key) << r.shift << reinterpret_cast<void*>(r.routine);
}

void KeysTest::functionKeysDrawByCaption()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(void*, routine);
    random_->log.clear();
    QTest::keyClick(w_, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    const auto expected = drawnBy(reinterpret_cast<questions::QuestionRoutine>(routine), random_->log);
    QVERIFY(!expected.empty());
    QVERIFY(sameOps(w_->board()->sheet(), expected));
    QVERIFY(!w_->isFullScreenShown());
    QCOMPARE(w_->QList->count(), 0);  // the bag is RANDOM's alone
}

void KeysTest::rDrawsFromTheBag()
{
    QTest::keyClick(w_, Qt::Key_R);
    QCOMPARE(w_->QList->count(), 11);
    QVERIFY(!w_->board()->sheet().empty());
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(w_, Qt::Key_R);
    QCOMPARE(w_->QList->count(), 0);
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

    // The note says where, then the title returns.
    QVERIFY(w_->txtTitle->text().contains(QStringLiteral("已存到")));
    QVERIFY(w_->txtTitle->text().endsWith(QStringLiteral("Q06.png")));
    endNote(*w_);
    QCOMPARE(w_->txtTitle->text(), title);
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    KeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeysTest.moc"
