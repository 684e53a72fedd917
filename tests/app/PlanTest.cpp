// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson plan in the window, on the offscreen platform: a file dropped on the board opens
// (its name and place in the title strip, PageDown drawing its lines in order); a drop of
// anything else is refused; a file with nothing to draw is not opened and the title strip says
// why, the plan before staying.

#include "app/TfSolverBoard.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

class PlanTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aDroppedFileOpensAndPageDownWalksIt();
    void aDropOfNoFileIsRefused();
    void aFileWithNothingToDrawIsNotOpened();

private:
    QString write(const QString& name, const QByteArray& text);
    // Drops `mime` on the middle of the board; returns whether the board took it.
    bool drop(QMimeData* mime);
    void pageDown() { QTest::keyClick(w_, Qt::Key_PageDown); }

    TfSolverBoard* w_ = nullptr;
    worksheet::SeededRandom* random_ = nullptr;
    QTemporaryDir dir_;
};

void PlanTest::init()
{
    random_ = new worksheet::SeededRandom(12);
    w_ = new TfSolverBoard(*random_);
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->FormActivate();
}

void PlanTest::cleanup()
{
    delete w_;
    delete random_;
}

QString PlanTest::write(const QString& name, const QByteArray& text)
{
    QFile f(dir_.filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(text);
    return f.fileName();
}

bool PlanTest::drop(QMimeData* mime)
{
    const QPoint at(512, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w_, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w_, &dropped);
    return dropped.isAccepted();
}

void PlanTest::aDroppedFileOpensAndPageDownWalksIt()
{
    const QString path = write(QStringLiteral("week3.txt"), "3/4x = 12\n# then\n0.5x = 2\n");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QVERIFY(drop(&mime));
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" week3.txt　共 2 題，下一題是第 1 題"));
    pageDown();  // the opening sheet: the plan's first line
    QCOMPARE(w_->lessonModel().planItem(), 1);
    QCOMPARE(w_->lessonModel().caption(), QStringLiteral("自訂"));  // drawn as typed, not as a Q06
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" week3.txt　第 1 題／共 2 題"));
    QTest::keyClick(w_, Qt::Key_End);
    pageDown();
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" week3.txt　第 2 題／共 2 題"));
    QTest::keyClick(w_, Qt::Key_End);
    pageDown();
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" week3.txt　第 2 題／共 2 題　2 題都出完了，沒有下一題"));
    QTest::keyClick(w_, Qt::Key_Home);
    QTest::keyClick(w_, Qt::Key_PageUp);
    QCOMPARE(w_->txtTitle->text(), QStringLiteral(" week3.txt　第 1 題／共 2 題"));
}

void PlanTest::aDropOfNoFileIsRefused()
{
    const QString before = w_->txtTitle->text();
    QMimeData text;
    text.setText(QStringLiteral("3/4x = 12"));
    QVERIFY(!drop(&text));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/plan.txt"))});
    QVERIFY(!drop(&web));
    QCOMPARE(w_->txtTitle->text(), before);
    QVERIFY(!w_->lessonModel().hasPlan());
}

void PlanTest::aFileWithNothingToDrawIsNotOpened()
{
    QVERIFY(w_->openPlan(write(QStringLiteral("good.txt"), "3/4x = 12\n")));
    QString why;
    QVERIFY(!w_->openPlan(write(QStringLiteral("bad.txt"), "# only\nx + y = 3\n"), &why));
    QVERIFY2(why.startsWith(QStringLiteral("bad.txt 沒有可出的方程式，未開啟。第 2 行「x + y = 3」：")), qPrintable(why));
    QVERIFY(w_->txtTitle->text().contains(QStringLiteral("bad.txt")));
    // The plan before stays.
    QCOMPARE(w_->lessonModel().planSize(), 1);
    QVERIFY(!w_->openPlan(dir_.filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(w_->lessonModel().planSize(), 1);
}

QTEST_MAIN(PlanTest)
#include "PlanTest.moc"
