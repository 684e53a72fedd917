// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson plan's title strip on the offscreen platform, run on a 1024 x 768 screen and on a
// screen at twice the density: the sentence on one line across the strip at the strip's own
// size, quoting the line the file left out, read from the pixels; how long the warning stays,
// a press on the strip bringing it back, and the plan's end said only at the end.

#include "app/TfSolverBoard.h"
#include "lesson/BoardLayout.h"
#include "worksheet/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where the title's ink is in its label, in logical pixels: aqua on navy, found by its green.
QRect titleInk(QLabel* title)
{
    const QImage shot = title->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = shot.devicePixelRatio();
    int left = shot.width(), right = -1, top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGreen(shot.pixel(x, y)) > 96) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return QRectF(QPointF(left / dpr, top / dpr), QPointF((right + 1) / dpr, (bottom + 1) / dpr)).toAlignedRect();
}

}  // namespace

class PlanStripTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theWarningIsOneLineAcrossTheStripQuotingTheLine_data();
    void theWarningIsOneLineAcrossTheStripQuotingTheLine();
    void theWarningStaysWithTheFirstQuestionAndComesBackOnAPress();
    void thePlansEndIsSaidOnlyAtTheEnd();

private:
    QString write(const QString& name, const QByteArray& text);
    void key(int k) { QTest::keyClick(w_, static_cast<Qt::Key>(k)); }

    worksheet::SeededRandom random_{12};
    TfSolverBoard* w_ = nullptr;
    QTemporaryDir dir_;
};

void PlanStripTest::init()
{
    w_ = new TfSolverBoard(random_);
    w_->showBoard(false);
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->FormActivate();
}

void PlanStripTest::cleanup()
{
    delete w_;
    w_ = nullptr;
}

QString PlanStripTest::write(const QString& name, const QByteArray& text)
{
    QFile f(dir_.filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(text);
    return f.fileName();
}

void PlanStripTest::theWarningIsOneLineAcrossTheStripQuotingTheLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");  // the line left out, the file's second
    QTest::addColumn<QStringList>("shown");  // what the strip must show of it
    QTest::addColumn<bool>("whole");
    QTest::newRow("the whole sentence fits")
        << QStringLiteral("week3.txt") << QByteArray("2x = = 5")
        << QStringList{QStringLiteral(" week3.txt　共 2 題，下一題是第 1 題　略去第 2 行「2x = = 5」：")} << true;
    // Too long for the strip: the reason is the reader's longest; it loses its middle, the
    // quoted line stays whole.
    QTest::newRow("a long reason")
        << QStringLiteral("week3.txt") << QByteArray("x + y = 3")
        << QStringList{QStringLiteral(" week3.txt　共 2 題，下一題是第 1 題　略去第 2 行「x + y = 3」：方程"),
                       QStringLiteral("…"), QStringLiteral("數。")}
        << false;
    // The file's name loses its middle first, then the quoted line, whose two ends still show,
    // then the reason; the place stays whole.
    QTest::newRow("a long line in a long file name")
        << QStringLiteral("week3-fractions-and-percentages-class-7B.txt")
        << QByteArray("2x + 3(x - 1) + 0.25x - 12%x + 1/4(x + 2) = = 5 + 0.5x - 3/8(x - 4) + 7%x")
        << QStringList{QStringLiteral(" week"), QStringLiteral("txt　共 2 題，下一題是第 1 題　略去第 2 行「2x + "),
                       QStringLiteral("7%x」：「=」"), QStringLiteral("懂。")}
        << false;
}

void PlanStripTest::theWarningIsOneLineAcrossTheStripQuotingTheLine()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    QFETCH(QStringList, shown);
    QFETCH(bool, whole);
    QVERIFY(w_->openPlan(write(name, "3/4x = 12\n" + line + "\n0.5x = 2\n")));
    QLabel* title = w_->txtTitle;
    const QString text = title->text();
    // At the strip's own size, unwrapped, across the strip up to "離開".
    QCOMPARE(title->font().pixelSize(), lesson::titleFont().pixelSize());
    QVERIFY(!title->wordWrap());
    QCOMPARE(title->geometry(), QRect(0, 0, w_->btnExit->x(), lesson::kTxtTitle.height()));
    for (const QString& part : shown)
        QVERIFY2(text.contains(part), qPrintable(text));
    QCOMPARE(text == w_->lessonModel().planTitle(), whole);
    QCOMPARE(title->toolTip(), w_->lessonModel().planTitle());
    QVERIFY2(title->fontMetrics().horizontalAdvance(text) <= title->width(), qPrintable(text));
    // The pixels: one line of ink, as tall as the strip's type, in the strip's middle, reaching
    // past the half the old title had and stopping short of "離開".
    const QRect ink = titleInk(title);
    const int em = lesson::titleFont().pixelSize();
    QVERIFY2(ink.height() >= em * 2 / 3 && ink.height() <= em * 4 / 3,
             qPrintable(QStringLiteral("ink %1 px high").arg(ink.height())));
    QVERIFY2(std::abs(ink.center().y() - title->height() / 2) <= 4, qPrintable(QString::number(ink.center().y())));
    QVERIFY2(ink.left() < 16, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.right() > lesson::kTxtTitle.width() + 150 && ink.right() < w_->btnExit->x(),
             qPrintable(QString::number(ink.right())));
    if (!whole)
        QVERIFY2(ink.right() > w_->btnExit->x() - 3 * em, qPrintable(QString::number(ink.right())));
}

void PlanStripTest::theWarningStaysWithTheFirstQuestionAndComesBackOnAPress()
{
    QVERIFY(w_->openPlan(write(QStringLiteral("week3.txt"), "3/4x = 12\n2x = = 5\n0.5x = 2\n")));
    const QString warning = QStringLiteral("略去第 2 行「2x = = 5」：");
    const auto says = [this](const QString& part) { return w_->txtTitle->text().contains(part); };
    key(Qt::Key_PageDown);  // the plan's first question
    QVERIFY(says(QStringLiteral("第 1 題／共 2 題　") + warning));
    // Read after the first PageDown too: through every step of the first question.
    for (std::size_t i = 1; i < w_->revealSteps().size(); ++i) {
        key(Qt::Key_PageDown);
        QVERIFY2(says(warning), qPrintable(QString::number(i)));
    }
    key(Qt::Key_PageDown);  // the second question
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" week3.txt　第 2 題／共 2 題"));
    key(Qt::Key_PageUp);  // back to the first, as it was left
    QVERIFY(says(QStringLiteral("第 1 題／共 2 題　") + warning));
    key(Qt::Key_PageDown);
    QVERIFY(!says(warning));
    // A press on the strip names it again, until the next question.
    QTest::mouseClick(w_->txtTitle, Qt::LeftButton, {}, QPoint(200, 20));
    QVERIFY(says(QStringLiteral("第 2 題／共 2 題　") + warning));
    key(Qt::Key_End);
    QVERIFY(says(warning));
    w_->btnQ03->click();
    QVERIFY(!says(warning));
}

void PlanStripTest::thePlansEndIsSaidOnlyAtTheEnd()
{
    QVERIFY(w_->openPlan(write(QStringLiteral("week3.txt"), "3/4x = 12\n")));
    const QString end = QStringLiteral("1 題都出完了，沒有下一題");
    key(Qt::Key_PageDown);
    key(Qt::Key_End);
    QVERIFY(!w_->txtTitle->text().contains(end));
    key(Qt::Key_PageDown);
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" week3.txt　第 1 題／共 1 題　") + end);
    // Paging back through the last question takes it away; uncovering it again does not bring
    // it back, the step key at the end does.
    key(Qt::Key_PageUp);
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" week3.txt　第 1 題／共 1 題"));
    key(Qt::Key_End);
    QVERIFY(!w_->txtTitle->text().contains(end));
    key(Qt::Key_PageDown);
    QVERIFY(w_->txtTitle->text().contains(end));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    PlanStripTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlanStripTest.moc"
