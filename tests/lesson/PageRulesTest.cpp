// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules the lesson page writes again in JavaScript, run here from the same tables of cases
// (tests/data/*.json) that the browser test runs against the page: the steps and the bar,
// where the reveal lands when the 驗算 is turned, the ink's history, RANDOM's bag and the history of questions. A rule changed on one side
// only fails one of the two.

#include "lesson/History.h"
#include "questions/QuestionBag.h"
#include "worksheet/Board.h"
#include "worksheet/RandomSource.h"
#include "worksheet/RecordedQuestion.h"
#include "worksheet/RevealSteps.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Returns the root object of one data file. A file that cannot be opened, that does not parse or
// whose root is not an object gives an empty object, so each test asserts that it got something
// before it trusts its loops: a loop over nothing would pass.
QJsonObject table(const char* name)
{
    // The directory macro must expand to a string literal, since it is joined to the "/" at
    // compile time.
    QFile f(QStringLiteral(SOLVERBOARD_TEST_DATA "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Reads a JSON array as ints. A value that is not an array, a missing key included, gives an empty
// vector, and an element that is not an integer gives 0, so a slip in a table shows up as a wrong
// value and not as a parse error.
std::vector<int> ints(const QJsonValue& v)
{
    std::vector<int> out;
    for (const QJsonValue& x : v.toArray())
        out.push_back(x.toInt());
    return out;
}

}  // namespace

TEST(PageRules, StepsAndTheBar)
{
    const QJsonObject t = table("steps.json");
    ASSERT_FALSE(t.isEmpty());
    // The tables hold the constants as well as the cases, so changing one here without the JSON
    // fails at once.
    EXPECT_EQ(t[QStringLiteral("reach")].toInt(), worksheet::kStepSnapReach);
    EXPECT_EQ(ints(t[QStringLiteral("limits")]),
              (std::vector<int>{worksheet::kBarLimits.min, worksheet::kBarLimits.max}));
    // Pairs a list's key in the JSON with the function it tests. The four rules share one
    // signature, steps and height to a height, so one loop serves them; snap and proposed have
    // loops of their own below.
    const struct {
        const char* name;
        int (*rule)(const std::vector<int>&, int);
    } rules[] = {{"next", worksheet::nextStep}, {"previous", worksheet::previousStep},
                 {"first", worksheet::firstStep}, {"last", worksheet::lastStep}};
    int cases = 0;
    for (const auto& r : rules)
        for (const QJsonValue& c : t[QLatin1String(r.name)].toArray()) {
            const QJsonObject o = c.toObject();
            // These cases carry no description, so a failure prints the whole case as compact
            // JSON.
            EXPECT_EQ(r.rule(ints(o[QStringLiteral("steps")]), o[QStringLiteral("height")].toInt()),
                      o[QStringLiteral("expect")].toInt())
                << r.name << " " << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
            ++cases;
        }
    for (const QJsonValue& c : t[QStringLiteral("snap")].toArray()) {
        const QJsonObject o = c.toObject();
        EXPECT_EQ(worksheet::snapToStep(ints(o[QStringLiteral("steps")]), o[QStringLiteral("height")].toInt()),
                  o[QStringLiteral("expect")].toInt())
            << "snap " << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
        ++cases;
    }
    for (const QJsonValue& c : t[QStringLiteral("proposed")].toArray()) {
        const QJsonObject o = c.toObject();
        EXPECT_EQ(worksheet::proposedHeight(o[QStringLiteral("start")].toInt(), o[QStringLiteral("dy")].toInt()),
                  o[QStringLiteral("expect")].toInt())
            << "proposed " << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
        ++cases;
    }
    // A missing or misspelt key reads as an empty list and its loop runs no case. This floor on
    // the sum over all six lists keeps the test from passing on next to nothing.
    EXPECT_GT(cases, 30);
}

// Where a press takes the bar: the board, the teacher's view and the page all ask this one rule.
TEST(PageRules, WhereAPressTakesTheBar)
{
    const QJsonObject t = table("steps.json");
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t[QStringLiteral("barHeight")].toInt(), worksheet::kBarHeight);
    EXPECT_EQ(t[QStringLiteral("grip")].toInt(), worksheet::kBarGrip);
    const QJsonArray cases = t[QStringLiteral("takesBar")].toArray();
    ASSERT_FALSE(cases.isEmpty());
    // A key missing from a case reads as 0 or false, so each case has to spell out both its y and
    // its expect.
    for (const QJsonValue& c : cases)
        EXPECT_EQ(worksheet::pressTakesBar(c[QStringLiteral("y")].toInt()), c[QStringLiteral("expect")].toBool())
            << c[QStringLiteral("why")].toString().toStdString();
}

// Where the reveal lands when C turns the 驗算 off or on: the board's model and the page's C ask it.
TEST(PageRules, WhereTheRevealLandsWhenTheCheckIsTurned)
{
    const QJsonArray cases = table("steps.json")[QStringLiteral("toggle")].toArray();
    ASSERT_FALSE(cases.isEmpty());
    // Each case gives the steps and the state of the check before the turn, the same two after it,
    // and the height the reveal had.
    for (const QJsonValue& c : cases)
        EXPECT_EQ(worksheet::stepAfterToggle(ints(c[QStringLiteral("from")]), c[QStringLiteral("fromCheck")].toBool(),
                                             ints(c[QStringLiteral("to")]), c[QStringLiteral("toCheck")].toBool(),
                                             c[QStringLiteral("height")].toInt()),
                  c[QStringLiteral("expect")].toInt())
            << c[QStringLiteral("why")].toString().toStdString();
}

TEST(PageRules, TheInksHistory)
{
    const QJsonArray cases = table("ink.json")[QStringLiteral("cases")].toArray();
    ASSERT_FALSE(cases.isEmpty());
    for (const QJsonValue& c : cases) {
        const QString name = c[QStringLiteral("name")].toString();
        worksheet::Board board;
        // An action is a triple: its name; then the stroke's number or, for the others, whether
        // the call should report a change; then the numbers of the strokes expected on the board
        // afterwards.
        for (const QJsonValue& a : c[QStringLiteral("actions")].toArray()) {
            const QJsonArray action = a.toArray();
            const QString what = action[0].toString();
            if (what == QLatin1String("stroke")) {
                // A stroke's number is its colour, so the strokes can be told apart afterwards.
                board.beginStroke(static_cast<worksheet::TColor>(action[1].toInt()), 2, QPoint(10, 10));
                // The pen has to move, because the stroke's number is read back below from the
                // colour of its first segment.
                board.extendStroke(QPoint(40, 30));
                board.endStroke();
            } else {
                // Any name other than stroke, undo and redo ends up as clearInk.
                const bool changed = what == QLatin1String("undo")   ? board.undoStroke()
                                     : what == QLatin1String("redo") ? board.redoStroke()
                                                                     : board.clearInk();
                EXPECT_EQ(changed, action[1].toBool()) << name.toStdString() << ": " << what.toStdString();
            }
            std::vector<int> shown;
            // Strokes of colours 3 and 5, in that order, read as {3, 5}. A stroke without segments
            // reads as -1, as front() on an empty vector is undefined.
            for (const worksheet::Stroke& s : board.strokes())
                shown.push_back(s.segments.empty() ? -1 : static_cast<int>(s.segments.front().color));
            EXPECT_EQ(shown, ints(action[2])) << name.toStdString() << ": after " << what.toStdString();
        }
    }
}

TEST(PageRules, RandomsBag)
{
    const QJsonObject t = table("bag.json");
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(ints(t[QStringLiteral("fill")]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (const QJsonValue& c : t[QStringLiteral("cases")].toArray()) {
        const QString name = c[QStringLiteral("name")].toString();
        // A draw is a triple: the scripted random index, the question expected, and the bag's
        // items after it. The indexes are collected first because ScriptedRandom takes its whole
        // script when it is built.
        std::vector<int> indexes;
        for (const QJsonValue& d : c[QStringLiteral("draws")].toArray())
            indexes.push_back(d.toArray()[0].toInt());
        worksheet::ScriptedRandom random(indexes);
        // One bag serves all draws of a case, so each draw starts from what the one before left.
        questions::QuestionBag bag;
        for (const QJsonValue& d : c[QStringLiteral("draws")].toArray()) {
            const QJsonArray draw = d.toArray();
            EXPECT_EQ(bag.draw(random), draw[1].toInt()) << name.toStdString();
            EXPECT_EQ(bag.items(), ints(draw[2])) << name.toStdString();
        }
    }
}

TEST(PageRules, TheHistoryOfQuestions)
{
    const QJsonObject t = table("history.json");
    ASSERT_FALSE(t.isEmpty());
    const auto capacity = static_cast<std::size_t>(t[QStringLiteral("capacity")].toInt());
    // The cases run at the capacity from the table, so it must be the one the program uses by
    // default.
    EXPECT_EQ(capacity, lesson::History::kDefaultCapacity);
    for (const QJsonValue& c : t[QStringLiteral("cases")].toArray()) {
        const QString name = c[QStringLiteral("name")].toString();
        lesson::History history(capacity);
        // The entry on screen is kept here and passed to the history with every move, which hands
        // back the one to show instead.
        lesson::HistoryEntry shown;  // the opening sheet
        auto add = [&](const QString& caption) {
            // The entry on screen is handed over before it is replaced; the other way round the
            // history would receive the blank one.
            history.startEntry(shown);
            shown = lesson::HistoryEntry{};
            shown.caption = caption.toStdString();
        };
        for (const QJsonValue& a : c[QStringLiteral("actions")].toArray()) {
            const QJsonArray action = a.toArray();
            const QString what = action[0].toString();
            if (what == QLatin1String("new")) {
                add(action[1].toString());
            } else if (what == QLatin1String("many")) {
                // A prefix "q" with a count of 3 adds q0, q1 and q2, leaving q2 on screen.
                for (int i = 0; i < action[2].toInt(); ++i)
                    add(action[1].toString() + QString::number(i));
            } else if (what == QLatin1String("back-all")) {
                // Goes back until the history has nothing earlier to give, with each entry handed
                // back becoming the one passed in next.
                while (auto entry = history.back(shown))
                    shown = *entry;
            } else {
                auto entry = what == QLatin1String("back") ? history.back(shown) : history.forward(shown);
                EXPECT_EQ(entry.has_value(), action[2].toBool()) << name.toStdString() << ": " << what.toStdString();
                // With no entry to move to, shown stays as it was, and the caption check below
                // then confirms that the screen did not change.
                if (entry)
                    shown = *entry;
            }
            // Actions differ in length by kind, but the last two elements are the expected caption
            // and the expected size, so they are counted from the end.
            const int last = action.size() - 1;
            EXPECT_EQ(QString::fromStdString(shown.caption), action[last - 1].toString())
                << name.toStdString() << ": after " << what.toStdString();
            EXPECT_EQ(history.size(), static_cast<std::size_t>(action[last].toInt()))
                << name.toStdString() << ": after " << what.toStdString();
        }
    }
}
