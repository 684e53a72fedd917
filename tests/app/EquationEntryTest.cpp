// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's own equation in the window, on the offscreen platform: "自訂" and E open the
// entry, Enter draws the typed equation as a question button draws (the same operations, the
// steps, the lesson, the ink gone, the bag untouched), a refusal leaves the board as it was and
// points at the value, Escape restores, no key reaches the board meanwhile, and an input
// method's composition and commit are read as typed.

#include "app/BoardHost.h"
#include "lesson/BoardLayout.h"
#include "app/TfSolverBoard.h"
#include "questions/EquationReader.h"
#include "questions/QuestionTable.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/RevealSteps.h"

#include <QInputMethodEvent>
#include <QTest>

namespace {

// What drawing the question from its values puts on a fresh canvas.
std::vector<worksheet::DrawOp> drawnFrom(const questions::Question& q)
{
    worksheet::FontMetrics metrics;
    worksheet::RecordingCanvas canvas(metrics);
    questions::drawQuestion(canvas, q);
    return canvas.ops();
}

// A typed equation's question: drawn as typed, whatever its shape.
questions::Question typed(const QString& text) { return *questions::readEquation(text).question; }

// The height its sheet opens at: the heading and the question.
int revealOf(const questions::Question& q)
{
    worksheet::FontMetrics metrics;
    worksheet::RecordingCanvas canvas(metrics);
    questions::drawQuestion(canvas, q);
    return canvas.visibleHeight();
}

bool sameOps(const std::vector<worksheet::DrawOp>& a, const std::vector<worksheet::DrawOp>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].a != b[i].a || a[i].b != b[i].b || a[i].c != b[i].c || a[i].d != b[i].d ||
            a[i].text != b[i].text || a[i].color != b[i].color || a[i].size != b[i].size)
            return false;
    return true;
}

void stroke(TfSolverBoard& w, QPoint from, QPoint to)
{
    QTest::mousePress(w.img, Qt::LeftButton, {}, from);
    QTest::mouseMove(w.img, to);
    QTest::mouseRelease(w.img, Qt::LeftButton, {}, to);
}

}  // namespace

class EquationEntryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theButtonStandsInTheSpacerAndMovesNothing();
    void buttonAndKeyOpenTheEntryOverTheTitle();
    void enterDrawsAsAButtonDraws();
    void aRefusalLeavesTheBoardAndPointsAtTheValue();
    void escapeRestoresAndNoKeyReachesTheBoard();
    void aQuestionButtonClosesTheEntry();
    void theKeysOfAScaledBoardGoToTheEntry();
    void anInputMethodsTextIsRead();

private:
    TfSolverBoard* w_ = nullptr;
    worksheet::SeededRandom* random_ = nullptr;
};

void EquationEntryTest::init()
{
    random_ = new worksheet::SeededRandom(2026);
    w_ = new TfSolverBoard(*random_);
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->FormActivate();
}

void EquationEntryTest::cleanup()
{
    delete w_;
    delete random_;
}

void EquationEntryTest::theButtonStandsInTheSpacerAndMovesNothing()
{
    QCOMPARE(w_->btnEquation->text(), QStringLiteral("自訂"));
    QCOMPARE(w_->btnEquation->parentWidget(), w_->Panel3);
    QCOMPARE(w_->btnEquation->geometry(), lesson::kBtnEquation);
    QVERIFY(lesson::kLabel1.contains(lesson::kBtnEquation));
    // Sized and styled like the question buttons.
    QCOMPARE(w_->btnEquation->size(), w_->btnQ12->size());
    QCOMPARE(w_->btnEquation->font(), w_->btnQ12->font());
    QCOMPARE(w_->btnEquation->focusPolicy(), Qt::NoFocus);
    // The column as it was.
    QCOMPARE(w_->btnQ12->geometry(), QRect(0, 396, 126, 36));
    QCOMPARE(w_->Label1->geometry(), QRect(0, 432, 126, 100));
    QCOMPARE(w_->btnQall->geometry(), QRect(0, 532, 126, 48));
    QVERIFY(!w_->btnEquation->geometry().intersects(w_->btnQ12->geometry()));
    QVERIFY(!w_->btnEquation->geometry().intersects(w_->btnQall->geometry()));
}

void EquationEntryTest::buttonAndKeyOpenTheEntryOverTheTitle()
{
    QVERIFY(!w_->equationEntry()->isOpen());
    QTest::mouseClick(w_->btnEquation, Qt::LeftButton);
    QVERIFY(w_->equationEntry()->isOpen());
    QCOMPARE(w_->equationEntry()->parentWidget(), w_->Panel2);
    QVERIFY(w_->equationEntry()->geometry().contains(w_->txtTitle->geometry().adjusted(0, 0, 0, -1)));
    QVERIFY(!w_->equationEntry()->geometry().intersects(w_->btnExit->geometry()));
    QVERIFY(w_->equationEntry()->edit()->hasFocus());
    // Large enough to read from the back: the question buttons' captions.
    QCOMPARE(QFontInfo(w_->equationEntry()->edit()->font()).pixelSize(),
             QFontInfo(w_->btnQ12->font()).pixelSize());
    QTest::keyClick(w_->equationEntry()->edit(), Qt::Key_Escape);
    QVERIFY(!w_->equationEntry()->isOpen());

    QTest::keyClick(w_, Qt::Key_E);
    QVERIFY(w_->equationEntry()->isOpen());
    QVERIFY(w_->equationEntry()->edit()->hasFocus());
}

void EquationEntryTest::enterDrawsAsAButtonDraws()
{
    QTest::keyClick(w_, Qt::Key_F2);
    stroke(*w_, {100, 50}, {300, 80});
    QVERIFY(w_->board()->canUndo());
    const int bagBefore = int(w_->QList()->items().size());
    const int lessonBefore = static_cast<int>(w_->history().size());

    QTest::keyClick(w_, Qt::Key_E);
    QTest::keyClicks(w_->equationEntry()->edit(), QStringLiteral("3/4x = 12"));
    QTest::keyClick(w_->equationEntry()->edit(), Qt::Key_Return);

    QVERIFY(!w_->equationEntry()->isOpen());
    // Drawn as typed in the general layout, not as a Q06 of the button's.
    const questions::Question q06 = typed(QStringLiteral("3/4 x = 12"));
    QCOMPARE(q06.type, questions::kGeneralType);
    QVERIFY(sameOps(w_->board()->sheet(), drawnFrom(q06)));
    QCOMPARE(w_->visibleHeight(), revealOf(q06));  // the heading and the question
    QCOMPARE(w_->revealSteps(), worksheet::revealSteps(drawnFrom(q06), revealOf(q06)));
    QVERIFY(!w_->board()->canUndo());  // the ink went with the old sheet
    QCOMPARE(int(w_->QList()->items().size()), bagBefore);  // RANDOM's bag is not touched
    QCOMPARE(static_cast<int>(w_->history().size()), lessonBefore + 1);
    QCOMPARE(w_->vvPosition, 22);

    // The keys work on it as on any question.
    QTest::keyClick(w_, Qt::Key_PageDown);
    QCOMPARE(w_->visibleHeight(), w_->revealSteps().at(1));
    QTest::keyClick(w_, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(w_, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(sameOps(w_->board()->sheet(), drawnFrom(q06)));
}

void EquationEntryTest::aRefusalLeavesTheBoardAndPointsAtTheValue()
{
    QTest::keyClick(w_, Qt::Key_F6);
    QTest::keyClick(w_, Qt::Key_PageDown);
    const QImage before = *w_->worksheetImage();
    const int height = w_->visibleHeight();

    QTest::mouseClick(w_->btnEquation, Qt::LeftButton);
    QLineEdit* edit = w_->equationEntry()->edit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("3/4 x = 1000000000"));
    QTest::keyClick(edit, Qt::Key_Return);

    QVERIFY(w_->equationEntry()->isOpen());
    QCOMPARE(edit->text(), QStringLiteral("3/4 x = 1000000000"));
    QVERIFY(w_->equationEntry()->sentence()->isVisible());
    QVERIFY(w_->equationEntry()->sentence()->text().contains(QStringLiteral("太大")));
    QCOMPARE(edit->selectedText(), QStringLiteral("1000000000"));
    QCOMPARE(*w_->worksheetImage(), before);
    QCOMPARE(w_->visibleHeight(), height);

    // Typing again takes the sentence away; a good equation then draws.
    QTest::keyClicks(edit, QStringLiteral("12"));
    QVERIFY(!w_->equationEntry()->sentence()->isVisible());
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!w_->equationEntry()->isOpen());
    QVERIFY(sameOps(w_->board()->sheet(), drawnFrom(typed(QStringLiteral("3/4 x = 12")))));
}

void EquationEntryTest::escapeRestoresAndNoKeyReachesTheBoard()
{
    QTest::keyClick(w_, Qt::Key_F9);
    const QImage before = *w_->worksheetImage();
    const int height = w_->visibleHeight();

    QTest::keyClick(w_, Qt::Key_E);
    QLineEdit* edit = w_->equationEntry()->edit();
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End, Qt::Key_Space, Qt::Key_R, Qt::Key_F2,
                              Qt::Key_Delete, Qt::Key_B})
        QTest::keyClick(edit, key);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w_->visibleHeight(), height);
    QCOMPARE(*w_->worksheetImage(), before);
    QVERIFY(!w_->isBlanked());
    QVERIFY(w_->equationEntry()->isOpen());

    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!w_->equationEntry()->isOpen());
    QVERIFY(!w_->equationEntry()->sentence()->isVisible());
    QVERIFY(w_->hasFocus());
    QCOMPARE(*w_->worksheetImage(), before);
    QCOMPARE(w_->visibleHeight(), height);
    // The keys are the board's again.
    QTest::keyClick(w_, Qt::Key_PageDown);
    QVERIFY(w_->visibleHeight() > height);
}

void EquationEntryTest::aQuestionButtonClosesTheEntry()
{
    QTest::keyClick(w_, Qt::Key_E);
    QTest::keyClicks(w_->equationEntry()->edit(), QStringLiteral("3/x = 10"));
    QTest::keyClick(w_->equationEntry()->edit(), Qt::Key_Return);
    QVERIFY(w_->equationEntry()->sentence()->isVisible());
    QTest::mouseClick(w_->btnQ03, Qt::LeftButton);  // "Q07"
    QVERIFY(!w_->equationEntry()->isOpen());
    QVERIFY(!w_->equationEntry()->sentence()->isVisible());
    QCOMPARE(w_->visibleHeight(), 144);
}

void EquationEntryTest::theKeysOfAScaledBoardGoToTheEntry()
{
    // A scaled board's host hands every key to the board; the open entry takes them.
    QTest::keyClick(w_, Qt::Key_F11);
    QVERIFY(w_->host());
    QTest::keyClick(w_->host(), Qt::Key_E);
    QVERIFY(w_->equationEntry()->isOpen());
    QTest::keyClicks(w_->host(), QStringLiteral("(x+3)/4=5"));
    QCOMPARE(w_->equationEntry()->edit()->text(), QStringLiteral("(x+3)/4=5"));
    QTest::keyClick(w_->host(), Qt::Key_PageDown);
    QTest::keyClick(w_->host(), Qt::Key_Return);
    QVERIFY(!w_->equationEntry()->isOpen());
    QVERIFY(sameOps(w_->board()->sheet(), drawnFrom(typed(QStringLiteral("(x + 3)/4 = 5")))));
    QVERIFY(w_->isFullScreenShown());
}

void EquationEntryTest::anInputMethodsTextIsRead()
{
    QTest::keyClick(w_, Qt::Key_E);
    QLineEdit* edit = w_->equationEntry()->edit();
    edit->clear();
    // A Chinese input method composes, then commits full-width text.
    QInputMethodEvent composing(QStringLiteral("ｘ"), {});
    QCoreApplication::sendEvent(edit, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ｘ×３０％＝１．５"));
    QCoreApplication::sendEvent(edit, &commit);
    QCOMPARE(edit->text(), QStringLiteral("ｘ×３０％＝１．５"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!w_->equationEntry()->isOpen());
    QVERIFY(sameOps(w_->board()->sheet(), drawnFrom(typed(QStringLiteral("x × 30% = 1.5")))));
    QCOMPARE(w_->visibleHeight(), revealOf(typed(QStringLiteral("x × 30% = 1.5"))));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    EquationEntryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EquationEntryTest.moc"
