// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' name is the menu entry's, in the desktop's language as the menu shows it.

#include "app/ProgramName.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The value of `key` in the desktop file's main group.
QString desktopEntry(const QString& key)
{
    QFile file(QStringLiteral(SOLVERBOARD_DESKTOP_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith('[') && line != "[Desktop Entry]")
            break;
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.toUtf8().size() + 1));
    }
    return {};
}

TEST(ProgramNameTest, TheMenuEntrysNameInTheDesktopsLanguage)
{
    const QString name = desktopEntry(QStringLiteral("Name"));
    const QString taiwan = desktopEntry(QStringLiteral("Name[zh_TW]"));
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(taiwan.isEmpty());
    EXPECT_EQ(app::programName(QLocale(QStringLiteral("zh_TW"))), taiwan);
    for (const char* other : {"C", "en_GB", "de_DE", "zh_CN"})
        EXPECT_EQ(app::programName(QLocale(QString::fromLatin1(other))), name) << other;
}

}  // namespace
