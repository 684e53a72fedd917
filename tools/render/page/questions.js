// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's pre-drawn questions and the order they are shown in.
//
// A caption's button shows the next question of its type not yet shown, cycling through the
// ones the file holds. RANDOM keeps its own bag of the types the file holds (all twelve for a
// lesson made with --question RANDOM): each press takes one at random out of the bag, a
// fresh bag after the last, so no type repeats within a cycle whatever else is pressed.
// The lesson's history keeps each question as it was left (its height, its ink and the ink's
// history), the last 100 of them.
'use strict';

const Questions = (() => {
  const kHistory = 100;

  function create(data) {
    const byType = new Map();
    data.questions.forEach((q, i) => {
      if (!byType.has(q.caption)) byType.set(q.caption, []);
      byType.get(q.caption).push(i);
    });
    return { byType, shown: new Map(), bag: [], history: [], at: -1 };
  }

  function has(picker, caption) {
    return picker.byType.has(caption);
  }

  // The index of the next question of a type, or -1 when the file holds none.
  function next(picker, caption) {
    const list = picker.byType.get(caption);
    if (!list) return -1;
    const n = picker.shown.get(caption) || 0;
    picker.shown.set(caption, n + 1);
    return list[n % list.length];
  }

  function random(picker, randomInt) {
    if (!picker.bag.length) picker.bag = Array.from(picker.byType.keys());
    const k = randomInt(picker.bag.length);
    const caption = picker.bag[k];
    picker.bag.splice(k, 1);
    return next(picker, caption);
  }

  // A new question becomes the newest entry of the history and the current one.
  function push(picker, entry) {
    picker.history.push(entry);
    if (picker.history.length > kHistory) picker.history.shift();
    picker.at = picker.history.length - 1;
    return entry;
  }

  const current = (picker) => picker.history[picker.at] || null;

  // One entry back or forward; null where there is none.
  function move(picker, by) {
    const to = picker.at + by;
    if (to < 0 || to >= picker.history.length) return null;
    picker.at = to;
    return picker.history[to];
  }

  return { create, has, next, random, push, current, move };
})();
