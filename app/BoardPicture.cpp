// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BoardPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace app {

namespace {

// The path as a person reads it: the home folder as "~".
QString shown(const QString& path)
{
    const QString home = QDir::homePath();
    // The slash after the home folder must match too: with /home/u as home, /home/u/Pictures
    // becomes ~/Pictures, while /home/u2/Pictures stays whole.
    if (!home.isEmpty() && home != QLatin1String("/") &&
        (path == home || path.startsWith(home + QLatin1Char('/'))))
        return QLatin1Char('~') + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

PictureResult cannotWrite(const QString& folder)
{
    return {false, QString(), QStringLiteral("無法存檔：%1 無法寫入").arg(shown(folder))};
}

// Two files of the same name in the same second keep both: the later one gets a number before its
// suffix. Empty when a thousand are taken.
QString freePath(const QDir& dir, const QString& name)
{
    const QString suffix = QLatin1Char('.') + QFileInfo(name).suffix();
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n) {
        // The last name tried ends in -999; if that is taken as well, the empty path tells the
        // callers to give up.
        if (n > 999)
            return QString();
        // Built from the original name each time, so the numbers don't pile up: a.png, then
        // a-2.png, then a-3.png.
        path = dir.filePath(name.chopped(suffix.size()) + QLatin1Char('-') + QString::number(n) + suffix);
    }
    return path;
}

}  // namespace

QString boardPictureFolder()
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::homePath();
    return pictures + QStringLiteral("/solverboard");
}

QString boardPictureName(const QDateTime& when, const QString& caption)
{
    QString type;
    // isLetterOrNumber() also accepts Chinese characters, so the second test keeps the name to
    // ASCII: "Q04 題" gives Q04.
    for (const QChar ch : caption)
        if (ch.isLetterOrNumber() && ch.unicode() < 0x80)
            type += ch;
    QString name = QStringLiteral("solverboard-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    if (!type.isEmpty())
        name += QLatin1Char('-') + type;
    return name + QStringLiteral(".png");
}

PictureResult saveBoardPicture(const QImage& image, const QString& caption, const QDateTime& when,
                               const QString& folder)
{
    // Checked before the folder is made, so a null image leaves the disk untouched.
    if (image.isNull())
        return {false, QString(), QStringLiteral("無法存檔：沒有畫面")};
    QDir dir(folder);
    // mkpath(".") makes the folder itself with its missing parents, and also succeeds when it
    // already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        return cannotWrite(folder);

    const QString path = freePath(dir, boardPictureName(when, caption));
    if (path.isEmpty())
        return cannotWrite(folder);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(folder);
    QImageWriter writer(&file, "png");
    // The order matters: a failed write skips commit(), and a QSaveFile destroyed without commit()
    // drops its data instead of putting a broken picture under the final name.
    if (!writer.write(image) || !file.commit())
        return cannotWrite(folder);
    return {true, path, QStringLiteral("已存到 %1").arg(shown(path))};
}

PictureResult savePracticePage(const QByteArray& page, const QDateTime& when, const QString& folder)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return cannotWrite(folder);
    // chopped(4) takes off the ".png" that boardPictureName() always adds, so the two must change
    // together: solverboard-2026-12-16-143005-practice.png ends in .html instead.
    const QString path = freePath(dir, boardPictureName(when, QStringLiteral("practice")).chopped(4) +
                                           QStringLiteral(".html"));
    if (path.isEmpty())
        return cannotWrite(folder);
    QSaveFile file(path);
    // write() returns the number of bytes taken, so a short write counts as a failure just as -1
    // does, and commit() is not reached.
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit())
        return cannotWrite(folder);
    return {true, path, QStringLiteral("練習頁已存到 %1").arg(shown(path))};
}

}  // namespace app
