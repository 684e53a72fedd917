// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/KeyTable.h"

#include "lesson/Action.h"
#include "questions/QuestionTable.h"

#include <algorithm>

namespace lesson {

namespace {

// The legend's rows. The strip is 120 pixels wide: the keys and their meaning take a line
// each, or two where the keys are many.
constexpr LegendRow kNext{u"PgDn 空白鍵 → ↓", u"顯示下一步"};
// The key names in these rows are written by hand, not made from the table, so a key changed in
// makeTable needs its row changed too.
constexpr LegendRow kPrevious{u"PgUp ← ↑ Backspace", u"蓋回上一步"};
constexpr LegendRow kFirstLast{u"Home  End", u"只看題目／全部解答"};
constexpr LegendRow kBackForward{u"Alt+←  Alt+→", u"上一題／下一題"};
constexpr LegendRow kQuestions{u"F1～F4 F6～F10 F12", u"出同號的題目"};
// These two questions take a modifier because plain F5 and F11 belong to full screen.
constexpr LegendRow kShiftedQuestions{u"Ctrl+F5  Shift+F11", u"出 Q05、Q11"};
constexpr LegendRow kRandom{u"R", u"隨機出題"};
// The lesson plan's key shares the entry's row: the teacher's own equations, one or a file (the
// strip holds nine characters a line).
constexpr LegendRow kEquation{u"E  Ctrl+O", u"自訂方程式／題目檔"};
constexpr LegendRow kCheck{u"C", u"顯示／隱藏驗算"};
// Ctrl+Shift+Z redoes as well, though the row does not list it.
constexpr LegendRow kUndoRedo{u"Ctrl+Z  Ctrl+Y", u"收回／畫回一筆"};
constexpr LegendRow kClear{u"Delete", u"清除全部筆跡"};
constexpr LegendRow kFullScreen{u"F11  F5  Esc", u"全螢幕／離開全螢幕"};
// S twice: the first S only asks before the screens change.
constexpr LegendRow kPresenter{u"P  S S", u"教師畫面／對調螢幕"};
constexpr LegendRow kBlank{u"B  .", u"黑畫面，任一鍵還原"};
// The practice page shares the picture's row: both are files saved beside the pictures.
constexpr LegendRow kSave{u"Ctrl+S  L", u"儲存黑板／練習頁"};
constexpr LegendRow kLegend{u"?", u"顯示／隱藏本說明"};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// The order of the entries matters twice: findKey returns the first one that matches, so a later
// entry with the same key and modifiers would never be reached, and legendRows lists the rows in
// the order in which they first appear here.
std::vector<KeyEntry> makeTable()
{
    using A = KeyAction;
    using M = KeyMatch;
    // Left and Right appear twice, plain for the steps and with Alt for the questions; the exact
    // match on modifiers keeps them apart.
    std::vector<KeyEntry> t = {
        {Qt::Key_PageDown, kNone, M::Exact, A::NextStep, 0, &kNext},
        {Qt::Key_Space, kNone, M::Exact, A::NextStep, 0, &kNext},
        {Qt::Key_Right, kNone, M::Exact, A::NextStep, 0, &kNext},
        {Qt::Key_Down, kNone, M::Exact, A::NextStep, 0, &kNext},
        {Qt::Key_PageUp, kNone, M::Exact, A::PreviousStep, 0, &kPrevious},
        {Qt::Key_Left, kNone, M::Exact, A::PreviousStep, 0, &kPrevious},
        {Qt::Key_Up, kNone, M::Exact, A::PreviousStep, 0, &kPrevious},
        {Qt::Key_Backspace, kNone, M::Exact, A::PreviousStep, 0, &kPrevious},
        {Qt::Key_Home, kNone, M::Exact, A::FirstStep, 0, &kFirstLast},
        {Qt::Key_End, kNone, M::Exact, A::LastStep, 0, &kFirstLast},
        {Qt::Key_Left, kAlt, M::Exact, A::PreviousQuestion, 0, &kBackForward},
        {Qt::Key_Right, kAlt, M::Exact, A::NextQuestion, 0, &kBackForward},
    };
    // F1 to F12 draw "Q01" to "Q12" by caption, but for F5 and F11 (below).
    for (int n = 1; n <= 12; ++n)
        if (n != 5 && n != 11)
            t.push_back({Qt::Key_F1 + n - 1, kNone, M::Exact, A::Question, n, &kQuestions});
    // Added after the function keys and not written into the first list, so that the legend shows
    // the row of F1 to F12 before the two shifted questions.
    const std::vector<KeyEntry> rest = {
        {Qt::Key_F5, kCtrl, M::Exact, A::Question, 5, &kShiftedQuestions},
        {Qt::Key_F11, kShift, M::Exact, A::Question, 11, &kShiftedQuestions},
        {Qt::Key_R, kNone, M::Exact, A::Random, 0, &kRandom},
        {Qt::Key_E, kNone, M::Exact, A::Equation, 0, &kEquation},
        {Qt::Key_O, kCtrl, M::Exact, A::OpenPlan, 0, &kEquation},
        {Qt::Key_C, kNone, M::Exact, A::ToggleCheck, 0, &kCheck},
        {Qt::Key_Z, kCtrl, M::Exact, A::Undo, 0, &kUndoRedo},
        {Qt::Key_Z, kCtrl | kShift, M::Exact, A::Redo, 0, &kUndoRedo},
        {Qt::Key_Y, kCtrl, M::Exact, A::Redo, 0, &kUndoRedo},
        {Qt::Key_Delete, kNone, M::Exact, A::ClearInk, 0, &kClear},
        {Qt::Key_F11, kNone, M::Exact, A::ToggleFullScreen, 0, &kFullScreen},
        {Qt::Key_F5, kNone, M::Exact, A::EnterFullScreen, 0, &kFullScreen},
        {Qt::Key_F5, kShift, M::Exact, A::EnterFullScreen, 0, &kFullScreen},
        {Qt::Key_Escape, kNone, M::AnyModifiers, A::LeaveFullScreen, 0, &kFullScreen},
        {Qt::Key_P, kNone, M::Exact, A::Presenter, 0, &kPresenter},
        {Qt::Key_S, kNone, M::Exact, A::SwapScreens, 0, &kPresenter},
        {Qt::Key_B, kNone, M::Exact, A::Blank, 0, &kBlank},
        {Qt::Key_B, kShift, M::Exact, A::Blank, 0, &kBlank},
        {Qt::Key_Period, kNone, M::Typed, A::Blank, 0, &kBlank},
        {Qt::Key_S, kCtrl, M::Exact, A::SaveBoard, 0, &kSave},
        {Qt::Key_L, kNone, M::Exact, A::SavePractice, 0, &kSave},
        {Qt::Key_Question, kNone, M::Typed, A::Legend, 0, &kLegend},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

}  // namespace

// Built at the first call and not changed afterwards, so the entries that findKey points to stay
// valid while the program runs.
const std::vector<KeyEntry>& keyTable()
{
    static const std::vector<KeyEntry> table = makeTable();
    return table;
}

// Folds the table's 44 entries into 16 rows, one for each group of keys that share a meaning.
std::vector<LegendRow> legendRows()
{
    std::vector<LegendRow> rows;
    std::vector<const LegendRow*> seen;
    for (const KeyEntry& e : keyTable()) {
        // Rows are compared by address, not by text: entries that belong together must point to
        // the same LegendRow, or their row would show twice.
        if (std::find(seen.begin(), seen.end(), e.legend) != seen.end())
            continue;
        seen.push_back(e.legend);
        rows.push_back(*e.legend);
    }
    return rows;
}

// Gives the first entry that fits the key press, or null when the key means nothing to the lesson.
// `text` is what the press typed, and only the Typed entries look at it.
const KeyEntry* findKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Other modifiers are dropped before the comparison. An arrow on the numeric pad carries Qt's
    // keypad modifier, and would otherwise never equal an entry that asks for none.
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const KeyEntry& e : keyTable()) {
        switch (e.match) {
        case KeyMatch::Exact:
            if (e.key == key && e.modifiers == mods)
                return &e;
            break;
        // Escape leaves full screen whatever modifiers are held with it.
        case KeyMatch::AnyModifiers:
            if (e.key == key)
                return &e;
            break;
        // Compares the character typed, not the key, because "?" sits on different keys and needs
        // different modifiers from one keyboard layout to another. The key code doubles as the
        // character here, which holds for Qt's ASCII keys but not for keys such as F1.
        case KeyMatch::Typed:
            if (text == QString(QChar(e.key)))
                return &e;
            break;
        }
    }
    return nullptr;
}

QString keyName(const KeyEntry& entry)
{
    QString name;
    // Modifiers are named only where they decide the match, so "?" is not called Shift+?. They
    // come in a fixed order, as in Ctrl+Shift+Z.
    if (entry.match == KeyMatch::Exact) {
        if (entry.modifiers & Qt::ControlModifier)
            name += QStringLiteral("Ctrl+");
        if (entry.modifiers & Qt::ShiftModifier)
            name += QStringLiteral("Shift+");
        if (entry.modifiers & Qt::AltModifier)
            name += QStringLiteral("Alt+");
    }
    const int k = entry.key;
    // Qt numbers the function keys in a row, so F11 is found as Key_F11 - Key_F1 + 1 = 11.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return name + QStringLiteral("F%1").arg(k - Qt::Key_F1 + 1);
    // A key without a character of its own needs a case here and in browserKey, since the default
    // takes the key code for a character.
    switch (k) {
    case Qt::Key_PageDown: return name + QStringLiteral("PageDown");
    case Qt::Key_PageUp: return name + QStringLiteral("PageUp");
    case Qt::Key_Space: return name + QStringLiteral("Space");
    case Qt::Key_Right: return name + QStringLiteral("Right");
    case Qt::Key_Left: return name + QStringLiteral("Left");
    case Qt::Key_Up: return name + QStringLiteral("Up");
    case Qt::Key_Down: return name + QStringLiteral("Down");
    case Qt::Key_Backspace: return name + QStringLiteral("Backspace");
    case Qt::Key_Home: return name + QStringLiteral("Home");
    case Qt::Key_End: return name + QStringLiteral("End");
    case Qt::Key_Delete: return name + QStringLiteral("Delete");
    case Qt::Key_Escape: return name + QStringLiteral("Escape");
    default: return name + QChar(k);  // a letter in upper case, "." or "?"
    }
}

// The names are those a browser gives in KeyboardEvent.key, hence "ArrowRight" and a single space.
// Modifiers are not part of the result.
QString browserKey(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_PageDown: return QStringLiteral("PageDown");
    case Qt::Key_PageUp: return QStringLiteral("PageUp");
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Right: return QStringLiteral("ArrowRight");
    case Qt::Key_Left: return QStringLiteral("ArrowLeft");
    case Qt::Key_Up: return QStringLiteral("ArrowUp");
    case Qt::Key_Down: return QStringLiteral("ArrowDown");
    case Qt::Key_Backspace: return QStringLiteral("Backspace");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    // Qt codes a letter key as its capital, while a browser reports "r" for R pressed without
    // Shift; "." and "?" come through unchanged.
    default: return QString(QChar(key)).toLower();
    }
}

// The lesson page's word for an action, or an empty string for one that has none.
QString pageAction(KeyAction action)
{
    switch (action) {
    case KeyAction::NextStep: return QStringLiteral("next");
    case KeyAction::PreviousStep: return QStringLiteral("previous");
    case KeyAction::FirstStep: return QStringLiteral("first");
    case KeyAction::LastStep: return QStringLiteral("last");
    case KeyAction::PreviousQuestion: return QStringLiteral("back");
    case KeyAction::NextQuestion: return QStringLiteral("forward");
    case KeyAction::Random: return QStringLiteral("random");
    case KeyAction::Undo: return QStringLiteral("undo");
    case KeyAction::Redo: return QStringLiteral("redo");
    case KeyAction::ClearInk: return QStringLiteral("clear");
    case KeyAction::ToggleFullScreen: return QStringLiteral("fullscreen");
    case KeyAction::EnterFullScreen: return QStringLiteral("enterFullscreen");
    case KeyAction::Blank: return QStringLiteral("blank");
    case KeyAction::ToggleCheck: return QStringLiteral("check");
    // Height, Pen, TypedEquation, PlanWarning and Exit have no key in the table either; they are
    // listed so that the switch needs no default, and a compiler that checks switches can point
    // out an action added later.
    case KeyAction::Question:
    case KeyAction::Equation:
    case KeyAction::OpenPlan:
    case KeyAction::LeaveFullScreen:
    case KeyAction::Presenter:
    case KeyAction::SwapScreens:
    case KeyAction::SaveBoard:
    case KeyAction::SavePractice:
    case KeyAction::Legend:
    case KeyAction::Height:
    case KeyAction::Pen:
    case KeyAction::TypedEquation:
    case KeyAction::PlanWarning:
    case KeyAction::Exit: return QString();
    }
    return QString();
}

Action keyAction(const KeyEntry& entry)
{
    // Only a question needs a number; the others leave `number` and `typed` at their defaults.
    if (entry.action != KeyAction::Question)
        return {entry.action};
    // The number is padded to two digits to match the captions: 5 looks up "Q05" and 11 looks up
    // "Q11".
    const questions::QuestionBinding* binding =
        questions::findByCaption(QStringLiteral("Q%1").arg(entry.question, 2, 10, QLatin1Char('0')));
    return {KeyAction::Question, binding ? binding->handlerNumber : 0};
}

}  // namespace lesson
