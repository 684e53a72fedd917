// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/EquationList.h"

#include <gtest/gtest.h>

namespace {

// A file with good and bad lines: the good ones are kept with their line numbers, and every
// bad one is named with its own.
TEST(EquationListTest, KeepsTheGoodLinesAndNamesEveryBadOne)
{
    const QByteArray file = "\xEF\xBB\xBF# warm-up\r\n"
                            "3/4 x = 12\r\n"
                            "x + y = 3\n"
                            "\n"
                            "\xff\xfe = 3\n"
                            "  (x - 3)/4 = 5  \n"
                            "x = y\n";
    const lesson::EquationList list = lesson::readEquationLines(file, QStringLiteral("plan.txt"));
    EXPECT_TRUE(list.error.isEmpty()) << list.error.toStdString();
    EXPECT_EQ(list.questions.size(), 2u);
    EXPECT_EQ(list.lines, (std::vector<int>{2, 6}));
    ASSERT_EQ(list.refused.size(), 3u);
    EXPECT_EQ(list.refused[0].line, 3);
    EXPECT_EQ(list.refused[1].line, 5);
    EXPECT_EQ(list.refused[2].line, 7);
    EXPECT_TRUE(list.refused[0].reason.startsWith(QStringLiteral("plan.txt:3: ")));
    EXPECT_EQ(list.refused[1].reason, QStringLiteral("plan.txt:5: not valid UTF-8; save the file as UTF-8"));
    EXPECT_FALSE(list.whole());
    EXPECT_EQ(list.problems().count(QLatin1Char('\n')), 2);
}

// A left-out line is quoted as it was read, nothing trimmed, so that a refusal's count of
// characters points into the quote; what would not show or would turn the strip's text round (a
// tab, a direction mark, a byte that is not UTF-8) shows as "�" in its place.
TEST(EquationListTest, ALeftOutLineIsQuotedAsRead)
{
    const QByteArray file = "x + y = 3\n"
                            "  2x = = 5\n"
                            "\xff\xfe = 3\n"
                            "2x\t= 5\n"
                            "x\xe2\x80\xae = 5\n";  // U+202E, which reverses what follows
    const lesson::EquationList list = lesson::readEquationLines(file, QStringLiteral("plan.txt"));
    ASSERT_EQ(list.refused.size(), 5u);
    const QString quoted[] = {QStringLiteral("x + y = 3"), QStringLiteral("  2x = = 5"),
                              QStringLiteral("\uFFFD\uFFFD = 3"), QStringLiteral("2x\uFFFD= 5"),
                              QStringLiteral("x\uFFFD = 5")};
    for (std::size_t i = 0; i < 5; ++i) {
        const lesson::RefusedLine& r = list.refused[i];
        EXPECT_EQ(lesson::joined(lesson::leftOutLine(r)),
                  QStringLiteral("第 %1 行「%2」：%3").arg(i + 1).arg(quoted[i], r.why))
            << i;
    }
    // The tab's refusal counts it where the quote shows it.
    EXPECT_TRUE(list.refused[3].why.startsWith(QStringLiteral("第 3 個字"))) << list.refused[3].why.toStdString();
}

TEST(EquationListTest, AFileOfNothingButCommentsHasNoEquations)
{
    const lesson::EquationList list = lesson::readEquationLines("# only a note\n\n", QStringLiteral("empty.txt"));
    EXPECT_TRUE(list.questions.empty());
    EXPECT_TRUE(list.refused.empty());
    EXPECT_TRUE(list.error.startsWith(QStringLiteral("empty.txt: no equations")));
    // Bad lines alone are named as bad lines, not as a file of no equations.
    const lesson::EquationList bad = lesson::readEquationLines("x + y = 3\n", QStringLiteral("bad.txt"));
    EXPECT_TRUE(bad.error.isEmpty());
    EXPECT_EQ(bad.refused.size(), 1u);
}

TEST(EquationListTest, StopsAtTheLimitAndSaysWhere)
{
    QByteArray file;
    for (int i = 0; i <= lesson::kMaxEquations; ++i)
        file += "3/4 x = 12\n";
    const lesson::EquationList list = lesson::readEquationLines(file, QStringLiteral("long.txt"));
    EXPECT_EQ(list.questions.size(), static_cast<std::size_t>(lesson::kMaxEquations));
    EXPECT_TRUE(list.error.startsWith(QStringLiteral("long.txt:%1: more than").arg(lesson::kMaxEquations + 1)))
        << list.error.toStdString();
}

}  // namespace
