// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys come with the lesson's data, from the board's own key table: each the key as the
// browser names it, the modifiers it needs (or "any" for whatever modifiers) and the action.
// A presenter remote sends PageDown and PageUp, F5 or Shift+F5 for its start button and B or
// "." for a black screen; none of them reloads or loses the lesson.
'use strict';

const Keys = (() => {
  // The action of a key event in the table, or null. Letters match in either case; Ctrl is
  // Command on a Mac.
  function action(table, e) {
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    const ctrl = e.ctrlKey || e.metaKey;
    for (const k of table) {
      if (k.key === key &&
          (k.any || (!!k.ctrl === ctrl && !!k.alt === e.altKey && !!k.shift === e.shiftKey)))
        return k.action;
    }
    return null;
  }

  return { action };
})();
