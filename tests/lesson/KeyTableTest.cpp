// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The key table: what a press finds in it, the legend made from it, and the manual page's key
// list, which must name exactly the keys the table holds.

#include "lesson/Action.h"
#include "lesson/KeyTable.h"
#include "questions/QuestionTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

using namespace lesson;

namespace {

// One row of the table: the key, modifiers and text of a press, then what findKey should make of
// it. Where found is false, action and question are not compared, so their values in such rows
// have no effect.
struct Press {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool found;
    KeyAction action;
    int question;
};

// A press reads by its name in the test's report.
void PrintTo(const Press& p, std::ostream* out) { *out << p.name; }

class KeyPress : public testing::TestWithParam<Press> {};

}  // namespace

// Each row of the suite below runs as a test of its own, so one failing press does not hide the
// others.
TEST_P(KeyPress, FindsTheEntryItRuns)
{
    const Press& p = GetParam();
    const KeyEntry* e = findKey(p.key, p.modifiers, QString::fromUtf8(p.text));
    // The assertion compares only whether an entry came back with whether one was expected. It
    // ends the test on a mismatch, so the pointer is read only when it is not null.
    ASSERT_EQ(e != nullptr, p.found);
    // A press that was rightly not found has nothing more to compare.
    if (!e)
        return;
    EXPECT_EQ(e->action, p.action);
    EXPECT_EQ(e->question, p.question);
}

// The rows pair near neighbours to fix how modifiers count. F5 and F11 alone work the full screen,
// so questions 5 and 11 are reached by Ctrl+F5 and Shift+F11. Shift+B still blanks but Shift+S
// finds nothing, and the keypad's Down and period act as the plain keys do. The name field becomes
// part of the test's name, so it must be unique and hold only letters and digits, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPress,
    testing::Values(
        Press{"PageDown", Qt::Key_PageDown, Qt::NoModifier, "", true, KeyAction::NextStep, 0},
        Press{"Space", Qt::Key_Space, Qt::NoModifier, " ", true, KeyAction::NextStep, 0},
        Press{"ShiftSpace", Qt::Key_Space, Qt::ShiftModifier, " ", false, KeyAction::NextStep, 0},
        Press{"KeypadDown", Qt::Key_Down, Qt::KeypadModifier, "", true, KeyAction::NextStep, 0},
        Press{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "", true, KeyAction::PreviousStep, 0},
        Press{"AltLeft", Qt::Key_Left, Qt::AltModifier, "", true, KeyAction::PreviousQuestion, 0},
        Press{"F1", Qt::Key_F1, Qt::NoModifier, "", true, KeyAction::Question, 1},
        Press{"F12", Qt::Key_F12, Qt::NoModifier, "", true, KeyAction::Question, 12},
        Press{"ShiftF1", Qt::Key_F1, Qt::ShiftModifier, "", false, KeyAction::Question, 0},
        Press{"F5", Qt::Key_F5, Qt::NoModifier, "", true, KeyAction::EnterFullScreen, 0},
        Press{"ShiftF5", Qt::Key_F5, Qt::ShiftModifier, "", true, KeyAction::EnterFullScreen, 0},
        Press{"CtrlF5", Qt::Key_F5, Qt::ControlModifier, "", true, KeyAction::Question, 5},
        Press{"F11", Qt::Key_F11, Qt::NoModifier, "", true, KeyAction::ToggleFullScreen, 0},
        Press{"ShiftF11", Qt::Key_F11, Qt::ShiftModifier, "", true, KeyAction::Question, 11},
        Press{"CtrlZ", Qt::Key_Z, Qt::ControlModifier, "\x1a", true, KeyAction::Undo, 0},
        Press{"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "", true, KeyAction::Redo, 0},
        Press{"CtrlY", Qt::Key_Y, Qt::ControlModifier, "", true, KeyAction::Redo, 0},
        Press{"Z", Qt::Key_Z, Qt::NoModifier, "z", false, KeyAction::Undo, 0},
        Press{"Escape", Qt::Key_Escape, Qt::NoModifier, "", true, KeyAction::LeaveFullScreen, 0},
        Press{"ShiftEscape", Qt::Key_Escape, Qt::ShiftModifier, "", true, KeyAction::LeaveFullScreen, 0},
        Press{"B", Qt::Key_B, Qt::NoModifier, "b", true, KeyAction::Blank, 0},
        Press{"ShiftB", Qt::Key_B, Qt::ShiftModifier, "B", true, KeyAction::Blank, 0},
        Press{"CtrlB", Qt::Key_B, Qt::ControlModifier, "", false, KeyAction::Blank, 0},
        Press{"Period", Qt::Key_Period, Qt::NoModifier, ".", true, KeyAction::Blank, 0},
        Press{"KeypadPeriod", Qt::Key_Period, Qt::KeypadModifier, ".", true, KeyAction::Blank, 0},
        Press{"Greater", Qt::Key_Greater, Qt::ShiftModifier, ">", false, KeyAction::Blank, 0},
        Press{"Question", Qt::Key_Question, Qt::ShiftModifier, "?", true, KeyAction::Legend, 0},
        Press{"P", Qt::Key_P, Qt::NoModifier, "p", true, KeyAction::Presenter, 0},
        Press{"S", Qt::Key_S, Qt::NoModifier, "s", true, KeyAction::SwapScreens, 0},
        Press{"ShiftS", Qt::Key_S, Qt::ShiftModifier, "S", false, KeyAction::SwapScreens, 0},
        Press{"CtrlS", Qt::Key_S, Qt::ControlModifier, "", true, KeyAction::SaveBoard, 0},
        Press{"R", Qt::Key_R, Qt::NoModifier, "r", true, KeyAction::Random, 0},
        Press{"E", Qt::Key_E, Qt::NoModifier, "e", true, KeyAction::Equation, 0}),
    [](const testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

TEST(KeyTable, EveryPressFindsOneEntryAtMost)
{
    // No two entries answer the same key and modifiers: the table's order never decides.
    const auto& table = keyTable();
    // Starting j after i compares each pair once and no entry with itself. EXPECT rather than
    // ASSERT lets one run report every clash.
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            EXPECT_FALSE(table[i].key == table[j].key && table[i].modifiers == table[j].modifiers)
                << keyName(table[i]).toStdString();
}

// A question key asks for the type of its caption's number, by the handler that draws it (F1,
// "Q01", is btnQ07's); every other key asks for its own action.
TEST(KeyTable, EveryKeyAsksForItsActionAndAQuestionKeyForItsHandler)
{
    int questionKeys = 0;
    for (const KeyEntry& e : keyTable()) {
        const Action a = keyAction(e);
        EXPECT_EQ(a.kind, e.action);
        // Outside the question keys the action's number must stay 0, and there is no handler to
        // look up.
        if (e.action != KeyAction::Question) {
            EXPECT_EQ(a.number, 0);
            continue;
        }
        ++questionKeys;
        // Two numberings meet here: a.number is the handler's, e.question the caption's. Looking
        // up the binding by the first and comparing its caption with the second shows that they
        // belong together. For question 5 the expected caption is "Q05", padded to two digits.
        const questions::QuestionBinding* b = questions::findByHandler(a.number);
        ASSERT_NE(b, nullptr) << e.question;
        EXPECT_EQ(QLatin1String(b->caption), QStringLiteral("Q%1").arg(e.question, 2, 10, QLatin1Char('0')));
    }
    // The count keeps the loop from passing without having met a question key.
    EXPECT_EQ(questionKeys, 12);
    // One pair is pinned by value: F1 asks for handler 7, not 1.
    EXPECT_EQ(keyAction(*findKey(Qt::Key_F1, Qt::NoModifier, QString())).number, 7);
}

TEST(KeyTable, TheLegendListsEachRowOnceInTheTablesOrder)
{
    const std::vector<LegendRow> rows = legendRows();
    // Rows are fewer than keys because keys of one meaning share a row, as the first row's four
    // do. This must be an ASSERT, since front() and rows[12] below need the rows to exist.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(QString::fromUtf16(rows.front().keys), QStringLiteral("PgDn 空白鍵 → ↓"));
    EXPECT_EQ(QString::fromUtf16(rows[12].keys), QStringLiteral("B  ."));
    EXPECT_EQ(QString::fromUtf16(rows.back().meaning), QStringLiteral("顯示／隱藏本說明"));
}

TEST(KeyTable, ThePageGetsEveryKeyOfItsOwnActionsAndNoOther)
{
    // An empty pageAction marks an action the page does not take. The names are joined in the
    // table's order, so the comparison below fails on a reordered key as well as on a missing or
    // extra one.
    QStringList page;
    for (const KeyEntry& e : keyTable())
        if (!pageAction(e.action).isEmpty())
            page << keyName(e);
    EXPECT_EQ(page.join(QLatin1Char(' ')),
              QStringLiteral("PageDown Space Right Down PageUp Left Up Backspace Home End Alt+Left Alt+Right R "
                             "Ctrl+Z Ctrl+Shift+Z Ctrl+Y Delete F11 F5 Shift+F5 B Shift+B ."));
    // These are the values a browser gives in KeyboardEvent.key: the space itself, a lower-case
    // letter, and "ArrowLeft" where the legend's name would be "Left".
    EXPECT_EQ(browserKey(Qt::Key_Space), QStringLiteral(" "));
    EXPECT_EQ(browserKey(Qt::Key_Z), QStringLiteral("z"));
    EXPECT_EQ(browserKey(Qt::Key_Left), QStringLiteral("ArrowLeft"));
}

namespace {

// The keys the manual's KEYS section names in its tagged paragraphs: ".B Home",
// ".BR PageDown \", \" Space", ".BR F1 \" to \" F4"; a range names every key in it.
QSet<QString> manualKeys()
{
    // SOLVERBOARD_MANUAL must be a macro that expands to a string literal, because QStringLiteral
    // takes nothing else. A file that cannot be opened gives an empty set, which the caller
    // asserts against.
    QFile f(QStringLiteral(SOLVERBOARD_MANUAL));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QSet<QString> keys;
    bool inKeys = false;
    for (int i = 0; i < lines.size(); ++i) {
        // Every section heading sets the flag afresh, so the next ".SH" after KEYS ends the
        // collecting.
        if (lines[i].startsWith(QLatin1String(".SH ")))
            inKeys = lines[i] == QLatin1String(".SH KEYS");
        // In man markup the tag stands on the line after ".TP", so a ".TP" on the last line has
        // none to read.
        if (!inKeys || lines[i] != QLatin1String(".TP") || i + 1 >= lines.size())
            continue;
        QString tag = lines[i + 1];
        tag.remove(QRegularExpression(QStringLiteral("^\\.BR? ")));
        // Words between quoted separators; a " to " separator makes a range of F keys.
        const QStringList parts = tag.split(QLatin1Char('"'));
        // Splitting at the quotes leaves words at even places and separators at odd ones. The tag
        // F1 " to " F4 gives "F1 ", " to " and " F4": the separator sets range, and at F4 the loop
        // adds F1 to F4, counting from previous.
        QString previous;
        bool range = false;
        for (int p = 0; p < parts.size(); ++p) {
            if (p % 2 == 1) {
                // Any other separator clears the flag, so a range reaches only to the word right
                // after " to ".
                range = parts[p] == QLatin1String(" to ");
                continue;
            }
            const QString word = parts[p].trimmed();
            // A tag that starts or ends with a quoted part leaves an empty piece there, which is
            // no key.
            if (word.isEmpty())
                continue;
            if (range) {
                // mid(1) drops the leading F, so "F4" gives 4.
                const int from = previous.mid(1).toInt();
                const int to = word.mid(1).toInt();
                for (int n = from; n <= to; ++n)
                    keys.insert(QStringLiteral("F%1").arg(n));
            }
            // The end of a range was already added by the loop; the set keeps it once.
            keys.insert(word);
            previous = word;
        }
    }
    return keys;
}

}  // namespace

TEST(KeyTable, TheManualNamesExactlyTheTablesKeys)
{
    const QSet<QString> manual = manualKeys();
    // Without this, an unreadable manual or a renamed KEYS section would show as every key missing
    // instead of as one plain failure.
    ASSERT_FALSE(manual.isEmpty());
    QSet<QString> table;
    for (const KeyEntry& e : keyTable())
        table.insert(keyName(e));
    // The sets are compared in both directions, key by key, so that the report names each key at
    // fault and the side that lacks it.
    for (const QString& k : table)
        EXPECT_TRUE(manual.contains(k)) << "the manual does not name " << k.toStdString();
    for (const QString& k : manual)
        EXPECT_TRUE(table.contains(k)) << "the manual names " << k.toStdString() << ", which the table does not hold";
}
