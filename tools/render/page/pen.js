// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pen's ink and its history. A stroke runs from a press through every move to the release;
// a press and release without a move leaves nothing. Clearing is one more step of the history,
// so Ctrl+Z brings cleared ink back just as it takes a stroke back.
'use strict';

const Pen = (() => {
  function newInk() {
    return { strokes: [], done: [], undone: [] };
  }

  function add(ink, stroke) {
    ink.strokes.push(stroke);
    ink.done.push({ add: stroke });
    ink.undone = [];
  }

  function clear(ink) {
    if (!ink.strokes.length) return false;
    ink.done.push({ cleared: ink.strokes });
    ink.strokes = [];
    ink.undone = [];
    return true;
  }

  function undo(ink) {
    const step = ink.done.pop();
    if (!step) return false;
    if (step.add) ink.strokes.pop();
    else ink.strokes = step.cleared;
    ink.undone.push(step);
    return true;
  }

  function redo(ink) {
    const step = ink.undone.pop();
    if (!step) return false;
    if (step.add) ink.strokes.push(step.add);
    else ink.strokes = [];
    ink.done.push(step);
    return true;
  }

  return { newInk, add, clear, undo, redo };
})();
