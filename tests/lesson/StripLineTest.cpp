// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A title strip's sentence fitted to a width: whole where it fits; otherwise the parts lose
// their middles in their order, each only as much as the sentence must lose, and the parts that
// never give stay whole.

#include "lesson/BoardLayout.h"
#include "lesson/StripLine.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using lesson::StripLine;

namespace {

const QChar kEllipsis(0x2026);

// The plan's sentence as the board's strip has it, with a long left-out line and reason.
StripLine sentence()
{
    return {{QStringLiteral(" week3-fractions-and-percentages.txt"), 1},
            {QStringLiteral("　第 1 題／共 9 題"), 0},
            {QStringLiteral("　略去"), 0},
            {QStringLiteral("第 4 行「"), 0},
            {QStringLiteral("2x + 3(x - 1) = = 5 + 0.25x - 12%x"), 2},
            {QStringLiteral("」："), 0},
            {QStringLiteral("「=」放在這裡讀不懂。方程式只能有一個等號，請把多的那一個刪掉再存檔。"), 3},
            {QStringLiteral("（另略去 2 行）"), 0}};
}

// Where a fitted sentence has each part: its text, or its two ends around the "…" it lost.
struct Kept {
    bool whole = false;
    bool shortened = false;
    QString shown;
};

// Reads the fitted text back against the parts, left to right: each part is found whole, or as
// a head and tail of itself with "…" between.
std::vector<Kept> readBack(const StripLine& line, const QString& text)
{
    std::vector<Kept> out(line.size());
    int at = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const QString& part = line[i].text;
        if (text.mid(at, part.size()) == part) {
            out[i].whole = true;
            out[i].shown = part;
            at += static_cast<int>(part.size());
            continue;
        }
        const int dots = static_cast<int>(text.indexOf(kEllipsis, at));
        if (dots < 0)
            return out;
        const QString head = text.mid(at, dots - at);
        // The tail runs to where the next part starts, whole (the parts after a shortened one
        // in this sentence are whole or end it).
        int end = static_cast<int>(text.size());
        if (i + 1 < line.size()) {
            const int next = static_cast<int>(text.indexOf(line[i + 1].text, dots + 1));
            if (next >= 0)
                end = next;
        }
        const QString tail = text.mid(dots + 1, end - dots - 1);
        out[i].shortened = part.startsWith(head) && part.endsWith(tail);
        out[i].shown = text.mid(at, end - at);
        at = end;
    }
    return out;
}

}  // namespace

TEST(StripLine, FitsWholeWhereThereIsRoom)
{
    const QFontMetrics metrics(lesson::titleFont());
    const StripLine line = sentence();
    const int whole = metrics.horizontalAdvance(lesson::joined(line));
    EXPECT_EQ(lesson::fitted(line, metrics, whole), lesson::joined(line));
    EXPECT_EQ(lesson::fitted(line, metrics, whole + 500), lesson::joined(line));
}

// Every width from the whole sentence down to what never gives: the text fits, the place and
// the joining words stay whole, the name gives before the quoted line and the quoted line
// before the reason, and no more is lost than the width asks.
TEST(StripLine, ShortensTheLeastNeededPartFirstAndOnlyAsMuchAsItMust)
{
    const QFontMetrics metrics(lesson::titleFont());
    const StripLine line = sentence();
    const int whole = metrics.horizontalAdvance(lesson::joined(line));
    int fixed = 0;
    for (const lesson::StripPart& p : line)
        if (p.give == 0)
            fixed += metrics.horizontalAdvance(p.text);
    const int widest = metrics.maxWidth();
    int lastGiven = 0;
    const int least = lesson::kStripPartLeastEms * metrics.height();
    for (int room = whole - 1; room >= fixed + 3 * least; room -= 7) {
        const QString text = lesson::fitted(line, metrics, room);
        SCOPED_TRACE(QStringLiteral("%1 px: %2").arg(room).arg(text).toStdString());
        const int width = metrics.horizontalAdvance(text);
        ASSERT_LE(width, room);
        // Only as much as it must: less than two characters short of the room, while one part
        // alone gives.
        const std::vector<Kept> kept = readBack(line, text);
        int given = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i].give == 0)
                EXPECT_TRUE(kept[i].whole) << i;
            else
                EXPECT_TRUE(kept[i].whole || kept[i].shortened) << i;
            if (kept[i].shortened)
                given = std::max(given, line[i].give);
        }
        // The order: the quoted line only once the name is down to its least, the reason only
        // once the quoted line is.
        if (!kept[4].whole) {
            EXPECT_TRUE(kept[0].shortened);
            EXPECT_LE(metrics.horizontalAdvance(kept[0].shown), least);
        }
        if (!kept[6].whole) {
            EXPECT_TRUE(kept[4].shortened);
            EXPECT_LE(metrics.horizontalAdvance(kept[4].shown), least);
        }
        // A part that gave keeps its least: a few characters, not "…" alone.
        for (const Kept& k : kept)
            if (k.shortened) {
                EXPECT_GT(metrics.horizontalAdvance(k.shown), least - 2 * widest) << k.shown.toStdString();
            }
        EXPECT_GE(given, lastGiven);
        lastGiven = given;
        int shortenedParts = 0;
        for (const Kept& k : kept)
            shortenedParts += k.shortened ? 1 : 0;
        if (shortenedParts == 1) {
            EXPECT_GT(width, room - 2 * widest);
        }
    }
    EXPECT_EQ(lastGiven, 3);  // the sweep reached the reason
}

// Narrower than the parts at their least: they give down to "…", in their order, and what never
// gives stays whole while there is room for it.
TEST(StripLine, BelowTheLeastThePartsGiveDownToTheEllipsisBeforeThePlace)
{
    const QFontMetrics metrics(lesson::titleFont());
    const StripLine line = sentence();
    int fixed = 0;
    for (const lesson::StripPart& p : line)
        if (p.give == 0)
            fixed += metrics.horizontalAdvance(p.text);
    const int ellipsis = metrics.horizontalAdvance(QString(kEllipsis));
    for (int room = fixed + 3 * lesson::kStripPartLeastEms * metrics.height(); room >= fixed + 3 * ellipsis; room -= 5) {
        const QString text = lesson::fitted(line, metrics, room);
        SCOPED_TRACE(QStringLiteral("%1 px: %2").arg(room).arg(text).toStdString());
        ASSERT_LE(metrics.horizontalAdvance(text), room);
        const std::vector<Kept> kept = readBack(line, text);
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i].give == 0) {
                EXPECT_TRUE(kept[i].whole) << i;
            }
        // The reason goes below its least only once the name and the quoted line are "…".
        if (metrics.horizontalAdvance(kept[6].shown) < lesson::kStripPartLeastEms * metrics.height() - 2 * metrics.maxWidth()) {
            EXPECT_EQ(kept[0].shown, QString(kEllipsis));
            EXPECT_EQ(kept[4].shown, QString(kEllipsis));
        }
    }
}

// A strip narrower than what never gives: the sentence as a whole still fits.
TEST(StripLine, AStripTooNarrowForThePlaceStillGetsOneLine)
{
    const QFontMetrics metrics(lesson::titleFont());
    for (const int room : {300, 120, 40}) {
        const QString text = lesson::fitted(sentence(), metrics, room);
        EXPECT_LE(metrics.horizontalAdvance(text), room) << room;
        EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    }
}
