// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys, in one table: each key with its modifiers, the action it runs and the legend row
// that names it. The window's key handling, the legend "?" shows and the lesson page's keys are
// all made from it, and the manual page's key list is checked against it.
//
// F11 is the full-screen key, as in every browser and slide program, so Q11 is on Shift+F11;
// F5 and Shift+F5 are what a presenter remote's start button sends, so Q05 is on Ctrl+F5: a
// question key pressed by habit, or by a remote, would put a new question on the board. A
// remote's blank button sends B or "."; Shift+B blanks as B does, so a Caps Lock left on does
// not turn the remote's button into nothing.

#include <QString>
#include <Qt>
#include <vector>

namespace lesson {

enum class KeyAction {
    NextStep,          // uncover the next step; at the end of a solution, the question after it
    PreviousStep,      // cover the last step; from the question alone, the question before it
    FirstStep,         // the question alone
    LastStep,          // the whole solution
    PreviousQuestion,  // the question before, from anywhere in a solution
    NextQuestion,      // the question after
    Question,          // a fresh question of the type whose caption number the entry holds
    Random,            // what RANDOM does
    Equation,          // the entry for the teacher's own equation
    ToggleCheck,       // 驗算 under a typed equation's answer, off and on
    OpenPlan,          // the desktop's file dialog for a lesson plan
    Undo,
    Redo,
    ClearInk,
    ToggleFullScreen,
    EnterFullScreen,
    LeaveFullScreen,
    Presenter,
    SwapScreens,       // presenter mode: the teacher's view and the class's board change screens
    Blank,
    SaveBoard,
    SavePractice,      // the students' practice page of the lesson plan or the questions so far
    Legend,
    // Asked for by the board's and the teacher's view's controls, never by a key (lesson/Action.h).
    Height,         // the reveal bar let go at a height
    Pen,            // a pen colour chosen
    TypedEquation,  // an equation typed in the entry and accepted
    PlanWarning,    // the lines the lesson plan left out, named again
    Exit,           // "離開"
};

// How an entry's key is matched.
enum class KeyMatch {
    Exact,         // the key with exactly these modifiers (of Shift, Ctrl and Alt)
    AnyModifiers,  // the key whatever the modifiers
    Typed,         // the character the key types ("." or "?"), whatever the modifiers: on some
                   // keyboards it needs Shift, on others not
};

// One row of the legend: the keys as it names them, and what they do.
struct LegendRow {
    const char16_t* keys;
    const char16_t* meaning;
};

struct KeyEntry {
    int key;  // a Qt::Key; for KeyMatch::Typed the character's code
    Qt::KeyboardModifiers modifiers;
    KeyMatch match;
    KeyAction action;
    int question;             // KeyAction::Question: the caption's number, 5 for "Q05"; else 0
    const LegendRow* legend;  // the row that names it; several entries share a row
};

inline constexpr char16_t kKeyLegendTitle[] = u"按鍵說明";

// The table, in the order the legend lists the keys (the order a lesson uses them). Redo also
// answers Ctrl+Shift+Z and blank Shift+B; the legend names one key for them to stay short.
const std::vector<KeyEntry>& keyTable();

// The legend's rows, each once, in the table's order.
std::vector<LegendRow> legendRows();

// The entry a key press runs, or null. `modifiers` as the event gives them (a keypad's own
// modifier is ignored); `text` is the character the press typed, if any.
const KeyEntry* findKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// A key as the manual and the README name it: "Ctrl+Shift+Z", "PageDown", "F5", ".".
QString keyName(const KeyEntry& entry);

// The lesson page's name for an action, or empty where the page has no such action (the page
// has no presenter mode, no saving, no entry, no file dialog, no legend, no question keys; the browser leaves
// full screen by itself).
QString pageAction(KeyAction action);

// The key as a browser's KeyboardEvent.key names it, letters in lower case: "PageDown", " ", "z".
QString browserKey(int key);

}  // namespace lesson
