// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/render/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using render::OutputFile;

namespace {

// Checks that an output's earlier content survives until commit, and that failures carry the
// system's reason. The tests drive OutputFile directly or through the one-call
// render::writeOutput, then read back real files and the listing of a temporary directory. Reading
// a file that cannot be opened gives a marker text, so a missing file is not mistaken for an empty
// one.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Only the named files: no temporary file left beside them.
QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

TEST(OutputFile, ReplacesARegularFileOnlyAtCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.json"));
    ASSERT_TRUE(render::writeOutput(path, "old\n", nullptr));

    OutputFile out(path);
    ASSERT_TRUE(out.open());
    EXPECT_TRUE(out.replacesTarget());
    // Far more than the device's buffer, so that some of it reaches the temporary file early.
    const QByteArray big(300 * 1024, 'x');
    ASSERT_TRUE(out.write(big));
    EXPECT_EQ(contents(path), QByteArray("old\n"));
    // Two entries: q.json with its old bytes, and the temporary file that commit puts in its
    // place.
    EXPECT_EQ(entries(dir).size(), 2);
    ASSERT_TRUE(out.commit()) << out.errorString().toStdString();
    EXPECT_EQ(contents(path), big);
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("q.json")});
}

TEST(OutputFile, AnAbandonedOutputLeavesTheEarlierFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.pdf"));
    ASSERT_TRUE(render::writeOutput(path, "old\n", nullptr));
    {
        // The inner scope ends without a commit, so the destructor is what abandons the output;
        // the checks have to come after it.
        OutputFile out(path);
        ASSERT_TRUE(out.open());
        ASSERT_TRUE(out.write(QByteArray(100 * 1024, 'x')));
    }
    EXPECT_EQ(contents(path), QByteArray("old\n"));
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("q.pdf")});
}

// A writer that ignores a failed write (QPdfWriter does) still ends in a failed commit, with the
// system's reason.
TEST(OutputFile, AFailureThroughTheDeviceIsReportedAtCommit)
{
    // On Linux this device opens normally and then refuses each write for lack of space, so the
    // failure can only show up after open.
    OutputFile out(QStringLiteral("/dev/full"));
    ASSERT_TRUE(out.open());
    EXPECT_FALSE(out.replacesTarget());
    {
        // The painter is destroyed before the writer, and both before commit, so the end of the
        // PDF has also been sent to the device by then.
        QPdfWriter pdf(out.device());
        QPainter painter(&pdf);
        for (int page = 0; page < 3; ++page) {
            if (page > 0)
                pdf.newPage();
            painter.drawText(100, 100, QStringLiteral("page %1").arg(page));
        }
    }
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(out.errorString(), QStringLiteral("cannot write /dev/full: No space left on device"));
}

TEST(OutputFile, OpeningFailsWithTheSystemsReason)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(render::writeOutput(dir.filePath(QStringLiteral("missing/q.json")), "x", &error));
    EXPECT_EQ(error, QStringLiteral("cannot write %1: No such file or directory")
                         .arg(dir.filePath(QStringLiteral("missing/q.json"))));
    // Here the target itself is a directory, so its parent exists and the reason differs.
    EXPECT_FALSE(render::writeOutput(dir.path(), "x", &error));
    EXPECT_TRUE(error.endsWith(QLatin1String(": Is a directory"))) << error.toStdString();
}
