// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys, in one table: the key as the browser names it, the modifiers it needs, the action.
// A presenter remote sends PageDown and PageUp, F5 or Shift+F5 for its start button and B or
// "." for a black screen; none of them reloads or loses the lesson.
'use strict';

const Keys = (() => {
  const table = [
    { key: 'PageDown', action: 'next' },
    { key: ' ', action: 'next' },
    { key: 'ArrowRight', action: 'next' },
    { key: 'ArrowDown', action: 'next' },
    { key: 'PageUp', action: 'previous' },
    { key: 'ArrowLeft', action: 'previous' },
    { key: 'ArrowUp', action: 'previous' },
    { key: 'Backspace', action: 'previous' },
    { key: 'Home', action: 'first' },
    { key: 'End', action: 'last' },
    { key: 'ArrowLeft', alt: true, action: 'back' },
    { key: 'ArrowRight', alt: true, action: 'forward' },
    { key: 'z', ctrl: true, action: 'undo' },
    { key: 'z', ctrl: true, shift: true, action: 'redo' },
    { key: 'y', ctrl: true, action: 'redo' },
    { key: 'Delete', action: 'clear' },
    { key: 'F11', action: 'fullscreen' },
    { key: 'F5', action: 'enterFullscreen' },
    { key: 'F5', shift: true, action: 'enterFullscreen' },
    { key: 'b', action: 'blank' },
    { key: 'b', shift: true, action: 'blank' },
    { key: '.', action: 'blank' },
    { key: 'r', action: 'random' },
  ];

  // The action of a key event, or null. Letters match in either case; Ctrl is Command on a Mac.
  function action(e) {
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    const ctrl = e.ctrlKey || e.metaKey;
    for (const k of table) {
      if (k.key === key && !!k.ctrl === ctrl && !!k.alt === e.altKey &&
          (k.key === '.' || !!k.shift === e.shiftKey))
        return k.action;
    }
    return null;
  }

  return { table, action };
})();
