// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson: one state object, the events that change it, and the view, the one place that
// changes the page. The board's components, the questions and their glyphs all come from the
// JSON block the renderer wrote.
'use strict';

(() => {
  const data = JSON.parse(document.getElementById('lesson-data').textContent);
  const board = data.board;
  const [limitMin, limitMax] = board.limits;
  const barReach = board.barHeight + board.grip.height; // the bar's rows and its grip's

  const state = {
    picker: Questions.create(data),
    penColor: board.penColor,
    blank: false,
    drag: null, // the bar held: { pointer, pressY, start, proposed }
    drawing: null, // the stroke in progress: { pointer, stroke }
    planNext: 0, // a plan's next question, by its place in the file
    check: true, // 驗算 under a typed equation's answer, as the board's C turns it
  };
  const current = () => Questions.current(state.picker);
  // What an entry of the history shows: its question's drawing (without its check where the
  // entry was drawn with C off), its first sheet or one it goes on to.
  const drawing = (entry) => {
    const q = data.questions[entry.question];
    return entry.plain && q.plain ? q.plain : q;
  };
  const sheetOf = (entry) => {
    const d = drawing(entry);
    return entry.sheet ? d.more[entry.sheet - 1] : d;
  };
  const question = () => sheetOf(current());

  // ---------------------------------------------------------------------------------------
  // The view: every change to the page happens here.
  const view = (() => {
    const root = document.getElementById('board');
    const blank = document.getElementById('blank');
    const buttons = new Map();
    let sheet, shown, ops, ink, live, hatch, bar, grip, finalColor;

    function div(className, r, parent) {
      const e = document.createElement('div');
      e.className = className;
      Object.assign(e.style, { left: r[0] + 'px', top: r[1] + 'px', width: r[2] + 'px', height: r[3] + 'px' });
      parent.appendChild(e);
      return e;
    }

    function build(handlers) {
      document.body.insertBefore(Draw.glyphDefinitions(data), document.body.firstChild);
      for (const a of board.areas) div('area', a, root).style.background = a[4];
      const t = board.title;
      Draw.label(div('area', t.rect, root), data, t, t.rect[2], t.rect[3]);

      // The worksheet: the sheet's rows [0, height) show, the bar lies under them.
      const s = board.sheet;
      const pane = div('', s, root);
      pane.id = 'pane';
      sheet = Draw.svg('svg', { id: 'sheet', width: s[2], height: s[3], viewBox: `0 0 ${s[2]} ${s[3]}` }, pane);
      const defs = Draw.svg('defs', {}, sheet);
      const clip = Draw.svg('clipPath', { id: 'shown' }, defs);
      shown = Draw.svg('rect', { x: 0, y: 0, width: s[2], height: 0 }, clip);
      // The hatched line: every other pixel black, as the board draws it.
      const pattern = Draw.svg('pattern', { id: 'hatchPattern', width: 2, height: 2, patternUnits: 'userSpaceOnUse' }, defs);
      Draw.svg('rect', { x: 0, y: 0, width: 1, height: 1, fill: '#000' }, pattern);
      Draw.svg('rect', { x: 1, y: 1, width: 1, height: 1, fill: '#000' }, pattern);
      const visible = Draw.svg('g', { 'clip-path': 'url(#shown)' }, sheet);
      Draw.svg('rect', { x: 0, y: 0, width: s[2], height: board.imageHeight, fill: '#ffffff' }, visible);
      const image = Draw.svg('g', { id: 'image' }, visible);
      Draw.svg('clipPath', { id: 'bitmap' }, defs).appendChild(
        Draw.svg('rect', { x: 0, y: 0, width: s[2], height: board.imageHeight }));
      image.setAttribute('clip-path', 'url(#bitmap)');
      ops = Draw.svg('g', { id: 'ops' }, image);
      ink = Draw.svg('g', { id: 'ink' }, image);
      live = Draw.svg('g', { id: 'live' }, image);
      hatch = Draw.svg('rect', { id: 'hatch', x: 0, y: 0, width: s[2], height: board.barHeight, fill: 'url(#hatchPattern)', visibility: 'hidden' }, sheet);
      bar = Draw.svg('rect', { id: 'bar', x: 0, y: 0, width: s[2], height: board.barHeight, fill: 'transparent' }, sheet);
      sheet.addEventListener('pointerdown', handlers.sheetDown);
      sheet.addEventListener('pointermove', handlers.sheetMove);
      sheet.addEventListener('pointerup', handlers.sheetUp);
      sheet.addEventListener('pointercancel', handlers.sheetCancel);

      finalColor = div('swatch', board.finalColor, root);
      finalColor.addEventListener('pointerdown', (ev) => {
        if (handlers.barGrip(ev)) ev.preventDefault();
      });
      for (const w of board.swatches) {
        const e = div('swatch', w, root);
        e.style.background = w[4];
        e.addEventListener('pointerdown', (ev) => {
          ev.preventDefault();
          // Just under the bar a press is meant for the bar, wherever the bar stands.
          if (!handlers.barGrip(ev)) handlers.swatch(w[4]);
        });
      }

      for (const b of board.buttons) {
        const e = div('button', b.rect, root);
        e.setAttribute('role', 'button');
        // Its caption is drawn as glyphs; a screen reader reads the name, set as a value.
        e.setAttribute('aria-label', b.name);
        e.dataset.id = b.id;
        Draw.label(e, data, b.label, b.rect[2], b.rect[3]);
        e.addEventListener('pointerdown', (ev) => {
          if (handlers.barGrip(ev)) ev.preventDefault();
          else e.classList.add('pressed');
        });
        for (const end of ['pointerup', 'pointerleave', 'pointercancel'])
          e.addEventListener(end, () => e.classList.remove('pressed'));
        e.addEventListener('click', () => { if (!e.classList.contains('disabled')) handlers.button(b.id); });
        buttons.set(b.id, e);
      }

      buildGrip();
      buildLogo();
      blank.addEventListener('pointerdown', handlers.unblank);
    }

    // The bar's grip, drawn over the cover and what lies on it as the board draws it; the
    // presses under it are the worksheet's and the palette's, which hand them to the bar.
    function buildGrip() {
      const s = board.sheet, g = board.grip;
      const over = div('', s, root);
      over.id = 'over';
      const layer = Draw.svg('svg', { width: s[2], height: s[3], viewBox: `0 0 ${s[2]} ${s[3]}` }, over);
      grip = Draw.svg('g', { id: 'grip' }, layer);
      Draw.svg('rect', { x: 0, y: 0, width: s[2], height: g.height, fill: g.shade }, grip);
      for (const [x0, y] of g.dots)
        for (let x = x0; x + g.dotSize <= s[2]; x += g.dotPitch)
          Draw.svg('rect', { x, y, width: g.dotSize, height: g.dotSize, fill: g.dot }, grip);
      // The hatched line shows over the grip, as on the board.
      layer.appendChild(hatch);
    }

    // The logo, cut off by the question column it stands in; a link only to a web address.
    function buildLogo() {
      const l = board.logo, r = l.rect, c = l.clip;
      const x0 = Math.max(r[0], c[0]), y0 = Math.max(r[1], c[1]);
      const x1 = Math.min(r[0] + r[2], c[0] + c[2]), y1 = Math.min(r[1] + r[3], c[1] + c[3]);
      const href = /^https?:\/\//i.test(l.href) ? l.href : '';
      const a = document.createElement(href ? 'a' : 'div');
      a.className = 'logo';
      Object.assign(a.style, { left: x0 + 'px', top: y0 + 'px', width: (x1 - x0) + 'px', height: (y1 - y0) + 'px' });
      if (href) {
        a.href = href;
        a.target = '_blank';
        a.rel = 'noopener';
      }
      a.title = l.hint;
      const img = document.createElement('img');
      img.alt = '';
      img.draggable = false;
      img.src = 'data:image/png;base64,' + l.png;
      Object.assign(img.style, { left: (r[0] - x0) + 'px', top: (r[1] - y0) + 'px', width: r[2] + 'px', height: r[3] + 'px' });
      a.appendChild(img);
      root.appendChild(a);
    }

    // The board as large as the viewport allows, centred, the same in both directions. The
    // measure is the root element's box, the screen's width on a phone: a phone's browser widens
    // window.innerWidth to whatever the page overflows, and the board at its 1024 pixels before
    // it is first fitted would so keep itself too large. A reader's two-finger zoom leaves the
    // box as it is, and so the board where it was fitted.
    function fit() {
      const [w, h] = board.size;
      const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
      const k = Math.min(vw / w, vh / h);
      const x = (vw - w * k) / 2, y = (vh - h * k) / 2;
      root.style.transform = `translate(${x}px, ${y}px) scale(${k})`;
    }

    function enable(id, on) {
      const e = buttons.get(id);
      if (e) e.classList.toggle('disabled', !on);
    }

    function drawQuestion(entry) {
      const q = data.questions[entry.question];
      Draw.clear(ops);
      Draw.operations(ops, data, sheetOf(entry).ops);
      drawInk(entry.ink);
      root.dataset.question = q.caption + ' ' + q.seed;
      root.dataset.index = String(entry.question);
      root.dataset.sheet = String(entry.sheet || 0);
      delete root.dataset.planEnd;
      root.dataset.history = String(state.picker.at);
      root.dataset.check = String(state.check);
      height(entry.height);
    }

    function drawInk(i) {
      Draw.clear(ink);
      Draw.clear(live);
      for (const s of i.strokes) Draw.stroke(ink, s);
      root.dataset.strokes = String(i.strokes.length);
    }

    function height(h) {
      shown.setAttribute('height', h);
      bar.setAttribute('y', h);
      grip.setAttribute('transform', `translate(0 ${h + board.barHeight})`);
      sheet.dataset.height = String(h);
    }

    function showHatch(h) {
      hatch.setAttribute('visibility', h === null ? 'hidden' : 'visible');
      if (h !== null) hatch.setAttribute('y', h);
    }

    function liveStroke(s) {
      let path = live.firstChild;
      if (!s) {
        if (path) live.removeChild(path);
        return;
      }
      if (s.points.length < 2) return;
      if (!path) path = Draw.stroke(live, s);
      else path.setAttribute('d', Draw.strokePath(s.points));
    }

    function penColor(c) {
      finalColor.style.background = c;
    }

    function showBlank(on) {
      blank.hidden = !on;
    }

    // Where a pointer is on the worksheet, in worksheet pixels, whatever the board's scale.
    function sheetPoint(e) {
      const r = sheet.getBoundingClientRect();
      const k = r.width / board.sheet[2];
      return [(e.clientX - r.left) / k, (e.clientY - r.top) / k];
    }

    return { build, fit, enable, drawQuestion, drawInk, height, showHatch, liveStroke, penColor, showBlank, sheetPoint, sheet: () => sheet };
  })();

  // ---------------------------------------------------------------------------------------
  // What the lesson does.
  function show(index) {
    if (index < 0) return;
    const plain = !state.check && !!data.questions[index].plain;
    const d = plain ? data.questions[index].plain : data.questions[index];
    // A new question wipes the ink and its history; the one before stays in the lesson's.
    const first = Questions.push(state.picker, { question: index, plain, sheet: 0, height: d.reveal, ink: Pen.newInk() });
    // A solution too tall for one sheet goes on to entries of its own right after it, which the
    // step key turns to at the end of the one before, each with its own ink.
    (d.more || []).forEach((sheet, k) =>
      Questions.push(state.picker, { question: index, plain, sheet: k + 1, height: sheet.reveal, ink: Pen.newInk() }));
    state.picker.at = state.picker.history.indexOf(first);
    view.drawQuestion(first);
  }

  // C: 驗算 off and on for the lesson. A typed equation on the board is drawn again, its reveal
  // where the board's lands (at the answer, the check comes back covered); its ink stays where the
  // rows above the check stand still, and otherwise the question as it was, ink and all, stays
  // in the history before it. A solution on more than one sheet is drawn again with its further
  // sheets, the one before kept likewise; on a further sheet the key turns the setting alone.
  function toggleCheck() {
    if (state.drawing || state.drag) return;
    state.check = !state.check;
    const entry = current();
    if (!entry || !data.questions[entry.question].plain || entry.sheet) {
      document.getElementById('board').dataset.check = String(state.check);
      return;
    }
    const q = data.questions[entry.question];
    const before = drawing(entry);
    const again = { question: entry.question, plain: !state.check, sheet: 0, ink: entry.ink };
    const after = drawing(again);
    again.height = Steps.afterToggle(before.steps, !!before.check, after.steps, !!after.check, entry.height);
    if (q.more || q.plain.more) {
      show(entry.question);
      setHeight(again.height);
      return;
    }
    const ink = entry.ink.strokes.length || entry.ink.done.length || entry.ink.undone.length;
    if (ink && !q.plain.keepsInk) {
      again.ink = Pen.newInk();
      view.drawQuestion(Questions.push(state.picker, again));
    } else {
      Object.assign(entry, again);
      view.drawQuestion(entry);
    }
  }

  // The plan's next equation, in the file's order; past its end the board stays as it is and
  // the page says so to whoever reads its state.
  function nextInPlan() {
    if (state.drawing || state.drag) return;
    if (state.planNext >= data.questions.length) {
      document.getElementById('board').dataset.planEnd = 'true';
      return;
    }
    show(state.planNext++);
  }

  function setHeight(h) {
    const entry = current();
    if (!entry || h === entry.height) return;
    entry.height = h;
    view.height(h);
  }

  function moveHistory(by) {
    if (state.drawing || state.drag) return;
    const entry = Questions.move(state.picker, by);
    if (entry) view.drawQuestion(entry);
  }

  function inkStep(change) {
    const entry = current();
    if (!entry || state.drawing) return;
    if (change(entry.ink)) view.drawInk(entry.ink);
  }

  function fullScreen(on) {
    const active = !!document.fullscreenElement;
    if (on && !active && document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(() => {});
    else if (!on && active)
      document.exitFullscreen().catch(() => {});
  }

  const randomInt = (n) => Math.floor(Math.random() * n);

  const actions = {
    next() {
      const q = question(), h = current().height;
      // At the end of a solution the next press goes forward through the lesson's history;
      // at the end of the newest question, to a plan's next equation.
      if (h < q.steps[q.steps.length - 1]) setHeight(Steps.next(q.steps, h));
      else if (state.picker.at + 1 < state.picker.history.length) moveHistory(1);
      else if (data.plan) nextInPlan();
    },
    previous() {
      const q = question(), h = current().height;
      // From the question alone it goes back to the question before, as it was left.
      if (h === q.steps[0]) moveHistory(-1);
      else setHeight(Steps.previous(q.steps, h));
    },
    first() { setHeight(Steps.first(question().steps, current().height)); },
    last() { setHeight(Steps.last(question().steps, current().height)); },
    back() { moveHistory(-1); },
    forward() { moveHistory(1); },
    undo() { inkStep(Pen.undo); },
    redo() { inkStep(Pen.redo); },
    clear() { inkStep(Pen.clear); },
    fullscreen() { fullScreen(!document.fullscreenElement); },
    enterFullscreen() { fullScreen(true); },
    blank() { state.blank = true; view.showBlank(true); },
    random() { if (!state.drawing) show(Questions.random(state.picker, randomInt)); },
    check() { toggleCheck(); },
  };

  function unblank(e) {
    state.blank = false;
    view.showBlank(false);
    e.preventDefault();
    e.stopPropagation();
  }

  const handlers = {
    button(id) {
      if (state.drawing) return;
      if (id === 'exit') {
        // A page cannot end the browser: it leaves full screen, and closes a tab a script opened.
        fullScreen(false);
        window.close();
        return;
      }
      if (id === 'RANDOM') actions.random();
      else if (actions[id]) actions[id]();
      else if (Questions.has(state.picker, id)) show(Questions.next(state.picker, id));
    },
    swatch(color) {
      state.penColor = color;
      view.penColor(color);
    },
    unblank,
    // A press on a component lying on the cover, where the grip is drawn over it, takes the bar.
    barGrip(e) {
      const entry = current();
      if (!entry) return false;
      const [x, y] = view.sheetPoint(e);
      if (x < 0 || x >= board.sheet[2] || !Steps.takesBar(Math.floor(y - entry.height), barReach)) return false;
      handlers.sheetDown(e, true);
      return true;
    },
    sheetDown(e, onBar) {
      if (state.drawing || state.drag || !current()) return;
      const [x, y] = view.sheetPoint(e);
      const entry = current();
      const takesBar = onBar || Steps.takesBar(Math.floor(y - entry.height), barReach);
      if (y < entry.height && !onBar) {
        // The pen: any button, any finger, any stylus.
        state.drawing = { pointer: e.pointerId, stroke: { color: state.penColor, width: board.penWidth, points: [[x, y]] } };
      } else if (e.button === 0 && takesBar) {
        // The bar and its grip take the press: the bar stays until the release. The rest of
        // the cover takes nothing.
        const at = Math.round(y);
        state.drag = { pointer: e.pointerId, pressY: at, start: entry.height, proposed: entry.height };
        view.showHatch(entry.height);
      } else {
        return;
      }
      view.sheet().setPointerCapture(e.pointerId);
      e.preventDefault();
    },
    sheetMove(e) {
      if (state.drawing && e.pointerId === state.drawing.pointer) {
        // Every position the pointer passed since the last event, for a smooth line from a
        // fast stylus; one where the browser does not gather them.
        const passed = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
        for (const p of passed.length ? passed : [e]) state.drawing.stroke.points.push(view.sheetPoint(p));
        view.liveStroke(state.drawing.stroke);
      } else if (state.drag && e.pointerId === state.drag.pointer) {
        const y = view.sheetPoint(e)[1];
        const proposed = Steps.proposed(state.drag.start, Math.round(y) - state.drag.pressY, [limitMin, limitMax]);
        // The hatched line shows where the bar will rest: on a step it nearly reaches.
        state.drag.proposed = Steps.snap(question().steps, proposed, board.snapReach);
        view.showHatch(state.drag.proposed);
      } else if (!state.drawing && !state.drag && current()) {
        // Over the bar's grip the pointer says it can be dragged.
        const onGrip = Steps.takesBar(Math.floor(view.sheetPoint(e)[1] - current().height), barReach);
        view.sheet().style.cursor = onGrip ? 'ns-resize' : '';
      }
    },
    sheetUp(e) {
      if (state.drawing && e.pointerId === state.drawing.pointer) {
        const stroke = state.drawing.stroke;
        state.drawing = null;
        view.liveStroke(null);
        if (stroke.points.length > 1) {
          Pen.add(current().ink, stroke);
          view.drawInk(current().ink);
        }
      } else if (state.drag && e.pointerId === state.drag.pointer) {
        const h = state.drag.proposed;
        state.drag = null;
        view.showHatch(null);
        setHeight(h);
      }
    },
    sheetCancel(e) {
      // A stroke the system took away (a gesture) is kept as far as it went; a drag is dropped.
      if (state.drag && e.pointerId === state.drag.pointer) {
        state.drag = null;
        view.showHatch(null);
      } else {
        handlers.sheetUp(e);
      }
    },
  };

  document.addEventListener('keydown', (e) => {
    if (state.blank) return unblank(e);
    const action = Keys.action(data.keys, e);
    if (!action) return;
    e.preventDefault();
    actions[action]();
  });
  window.addEventListener('resize', view.fit);
  document.addEventListener('fullscreenchange', view.fit);

  view.build(handlers);
  view.fit();
  view.penColor(state.penColor);
  for (const b of board.buttons)
    if (/^Q\d\d$/.test(b.id)) view.enable(b.id, Questions.has(state.picker, b.id));
  view.enable('Button15', false);
  if (!data.questions.length) return;
  // The lesson opens on its first question, which counts as shown.
  show(Questions.next(state.picker, data.questions[0].caption));
  if (data.plan) state.planNext = 1;
  performance.mark('lesson-first-question');
})();
