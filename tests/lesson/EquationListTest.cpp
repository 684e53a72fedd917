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
