// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The key legend that "?" shows, and hides again, over the right-hand strip: a title, then each
// group of keys with what it does, in the order a lesson uses them. Text only; the window lays
// it out. The strip is 120 pixels wide: the keys and their meaning take a line each, or two
// where the keys are many; the whole legend keeps above the ink buttons at the strip's foot.

namespace app {

struct KeyLegendEntry {
    const char16_t* keys;
    const char16_t* meaning;
};

inline constexpr char16_t kKeyLegendTitle[] = u"按鍵說明";

// F11 is the full-screen key, as in every browser and slide program, so Q11 is on Shift+F11;
// F5 and Shift+F5 are what a presenter remote's start button sends, so Q05 is on Ctrl+F5: a
// question key pressed by habit, or by a remote, would put a new question on the board. Redo
// also answers Ctrl+Shift+Z; the legend names one key for it to stay short.
inline constexpr KeyLegendEntry kKeyLegend[] = {
    {u"PgDn 空白鍵 → ↓", u"顯示下一步"},
    {u"PgUp ← ↑ Backspace", u"蓋回上一步"},
    {u"Home  End", u"只看題目／全部解答"},
    {u"Alt+←  Alt+→", u"上一題／下一題"},
    {u"F1～F4 F6～F10 F12", u"出同號的題目"},
    {u"Ctrl+F5  Shift+F11", u"出 Q05、Q11"},
    {u"R", u"隨機出題"},
    {u"E", u"輸入自訂方程"},
    {u"Ctrl+Z  Ctrl+Y", u"收回／畫回一筆"},
    {u"Delete", u"清除全部筆跡"},
    {u"F11  F5  Esc", u"全螢幕／離開全螢幕"},
    {u"P", u"教師畫面（兩螢幕）"},
    {u"B  .", u"黑畫面，任一鍵還原"},
    {u"Ctrl+S", u"儲存黑板"},
    {u"?", u"顯示／隱藏本說明"},
};

}  // namespace app
