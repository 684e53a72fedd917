// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Saving a picture of the board: the folder from the desktop's settings, the file name, the PNG
// itself, and the note when the folder cannot be written. Each test gets a home folder of its own.

#include "app/BoardPicture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using app::boardPictureFolder;
using app::boardPictureName;
using app::saveBoardPicture;

namespace {

const QDateTime kWhen(QDate(2026, 12, 16), QTime(14, 30, 5));

// Sets an environment variable for the test's life and puts back what was there.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvVar()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// A picture worth comparing: every pixel's colour depends on where it is.
QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
    return image;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

class BoardPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        home = tmp.filePath(QStringLiteral("home"));
        config = tmp.filePath(QStringLiteral("config"));
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(config));
    }

    QTemporaryDir tmp;
    QString home;
    QString config;
    EnvVar homeVar{"HOME", QByteArray()};
    EnvVar configVar{"XDG_CONFIG_HOME", QByteArray()};
    void useHome()
    {
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    }
};

}  // namespace

TEST(BoardPictureName, DateTimeAndQuestionType)
{
    const struct {
        QDateTime when;
        const char* caption;
        const char* name;
    } cases[] = {
        {kWhen, "Q04", "solverboard-2026-12-16-143005-Q04.png"},
        {QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)), "Q12", "solverboard-2027-01-02-030405-Q12.png"},
        {QDateTime(QDate(2027, 1, 2), QTime(23, 59, 59)), "", "solverboard-2027-01-02-235959.png"},
        {kWhen, "../Q0 1", "solverboard-2026-12-16-143005-Q01.png"},  // only letters and digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardPictureName(c.when, QString::fromUtf8(c.caption)), QString::fromUtf8(c.name)) << c.caption;
}

// The desktop's pictures folder as its user-dirs file names it, else ~/Pictures.
TEST_F(BoardPicture, FolderIsTheDesktopsPicturesFolder)
{
    useHome();
    EXPECT_EQ(boardPictureFolder(), home + QStringLiteral("/Pictures/solverboard"));

    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/\xe5\x9c\x96\xe7\x89\x87\"\n");  // $HOME/圖片
    dirs.close();
    EXPECT_EQ(boardPictureFolder(), home + QStringLiteral("/圖片/solverboard"));
}

// The folder is made, the PNG holds exactly the picture (a 2x board here), nothing else is left
// in the folder, and the note says where it went with the home folder as "~".
TEST_F(BoardPicture, WritesThePictureIntoANewFolder)
{
    useHome();
    const QString folder = boardPictureFolder();
    ASSERT_FALSE(QFileInfo::exists(folder));

    const QImage image = pattern(1550, 1154);
    const app::PictureResult r = saveBoardPicture(image, QStringLiteral("Q04"), kWhen);
    ASSERT_TRUE(r.saved) << r.note.toStdString();
    EXPECT_EQ(r.path, folder + QStringLiteral("/solverboard-2026-12-16-143005-Q04.png"));
    EXPECT_EQ(r.note, QStringLiteral("已存到 ~/Pictures/solverboard/solverboard-2026-12-16-143005-Q04.png"));
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("solverboard-2026-12-16-143005-Q04.png")});

    QImage back(r.path, "PNG");
    ASSERT_FALSE(back.isNull());
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
}

// A second picture in the same second keeps the first and gets a number.
TEST_F(BoardPicture, ATakenNameGetsANumber)
{
    useHome();
    const QImage first = pattern(40, 30);
    const QImage second = pattern(30, 40);
    const auto a = saveBoardPicture(first, QStringLiteral("Q07"), kWhen);
    const auto b = saveBoardPicture(second, QStringLiteral("Q07"), kWhen);
    const auto c = saveBoardPicture(second, QStringLiteral("Q07"), kWhen);
    ASSERT_TRUE(a.saved && b.saved && c.saved);
    EXPECT_TRUE(a.path.endsWith(QStringLiteral("/solverboard-2026-12-16-143005-Q07.png")));
    EXPECT_TRUE(b.path.endsWith(QStringLiteral("/solverboard-2026-12-16-143005-Q07-2.png")));
    EXPECT_TRUE(c.path.endsWith(QStringLiteral("/solverboard-2026-12-16-143005-Q07-3.png")));
    EXPECT_EQ(QImage(a.path).size(), first.size());
    EXPECT_EQ(QImage(b.path).size(), second.size());
}

// A folder that cannot be made (its parent is a file, or it is a file itself): no crash,
// nothing written, and a note that says so, naming the folder.
TEST_F(BoardPicture, AFolderThatCannotBeWrittenGivesTheNote)
{
    useHome();
    QFile file(home + QStringLiteral("/x"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList before = filesIn(home);

    const auto r = saveBoardPicture(pattern(20, 20), QStringLiteral("Q01"), kWhen, home + QStringLiteral("/x/y"));
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(r.path.isEmpty());
    EXPECT_EQ(r.note, QStringLiteral("無法存檔：~/x/y 無法寫入"));
    EXPECT_EQ(filesIn(home), before);
    EXPECT_EQ(QFileInfo(home + QStringLiteral("/x")).size(), 0);

    // The pictures folder itself is a file.
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Pictures")));
    QFile blocker(boardPictureFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto blocked = saveBoardPicture(pattern(20, 20), QStringLiteral("Q01"), kWhen);
    EXPECT_FALSE(blocked.saved);
    EXPECT_EQ(blocked.note, QStringLiteral("無法存檔：~/Pictures/solverboard 無法寫入"));

}

TEST_F(BoardPicture, NoPictureNoFile)
{
    useHome();
    const auto r = saveBoardPicture(QImage(), QStringLiteral("Q01"), kWhen);
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(r.note.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(boardPictureFolder()));
}
