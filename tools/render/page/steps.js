// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Steps and the bar: moving between a question's steps (the heights written into the lesson,
// computed by the board's own code) and the bar's rules, as on the board.
'use strict';

const Steps = (() => {
  // The least step above the height; from the last step or past it the height stays.
  function next(steps, h) {
    for (const s of steps) if (s > h) return s;
    return h;
  }

  // The greatest step below the height; the question itself is the floor.
  function previous(steps, h) {
    if (!steps.length) return h;
    if (h <= steps[0]) return steps[0];
    let found = steps[0];
    for (const s of steps) if (s < h) found = s;
    return found;
  }

  // As far down the steps `to` as `h` is down the steps `from`: the same number of steps
  // uncovered wherever the rows went, never past the last; a height off every step stays
  // (within the last step).
  function same(from, to, h) {
    if (!to.length) return h;
    const i = from.indexOf(h);
    if (i < 0) return Math.min(h, to[to.length - 1]);
    return to[Math.min(i, to.length - 1)];
  }

  // Where the reveal stands after the 驗算 is turned off or on, `from` the sheet's steps before
  // and `to` after, each `...Check` whether its last step uncovers the check: as many rows
  // uncovered as before, where the rows may have changed with it (a solution that keeps to one
  // sheet with its check leaves out a worked row); at the answer or its check, the answer, the
  // check still covered. A height off every step goes as `same` has it.
  function afterToggle(from, fromCheck, to, toCheck, h) {
    const i = from.indexOf(h);
    if (i < 0 || !to.length) return same(from, to, h);
    const lastRowFrom = from.length - (fromCheck && from.length > 1 ? 2 : 1);
    const lastRowTo = to.length - (toCheck && to.length > 1 ? 2 : 1);
    return to[i >= lastRowFrom ? lastRowTo : Math.min(i, lastRowTo)];
  }

  const first = (steps, h) => (steps.length ? steps[0] : h);
  const last = (steps, h) => (steps.length ? steps[steps.length - 1] : h);

  // The height a drag of dy board pixels from `start` proposes: held within the limits, and 0
  // (the worksheet closed) at the least of them.
  function proposed(start, dy, limits) {
    const h = Math.min(Math.max(start + dy, limits[0]), limits[1]);
    return h === limits[0] ? 0 : h;
  }

  // Where a drag that stops within `reach` of a step comes to rest: on the nearer step (the
  // upper on a tie), so a near miss does not leave a row cut in half; 0 stays closed.
  function snap(steps, h, reach) {
    if (h === 0) return 0;
    let best = h, distance = reach + 1;
    for (const s of steps) {
      const d = Math.abs(s - h);
      if (d < distance) {
        best = s;
        distance = d;
      }
    }
    return best;
  }

  // Whether a press `y` board pixels below the bar's top takes the bar: on the bar or on the
  // grip under it, `reach` rows together. Above the bar the pen writes; the rest of the cover
  // takes nothing, so a stroke begun there never uncovers the answer.
  const takesBar = (y, reach) => y >= 0 && y < reach;

  return { next, previous, first, last, afterToggle, proposed, snap, takesBar };
})();
