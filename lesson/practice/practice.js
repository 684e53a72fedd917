// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The practice page. Every judgement is the algebra core's (createCore, the module built in
// before this script): whether a row holds, the moves it made, the error and its sentence, the
// next step of a hint. This script only shows them, keeps the student's progress in the browser
// and counts tries, hints and time.
'use strict';

(function () {
  const data = JSON.parse(document.getElementById('practice-data').textContent);
  const storeKey = 'solverboard-practice-' + data.id;
  const page = document.getElementById('page');
  let core = null;

  // Each check is measured ('practice-check'), for the benchmark that times it in a browser.
  const check = (question, previous, typed) => {
    const start = performance.now();
    const out = core.ccall('solverboard_check', 'string', ['string', 'string', 'string'], [question, previous, typed]);
    performance.measure('practice-check', {start});
    return JSON.parse(out);
  };
  const nextStep = (previous) => JSON.parse(core.ccall('solverboard_next', 'string', ['string'], [previous]));

  // Rows as the board writes them: the true minus sign and the times sign.
  const shown = (row) => row.replace(/ \* /g, ' × ').replace(/-/g, '\u2212');
  // A row as it is shown, that a narrow screen breaks only between its terms: each term with the
  // sign before it and each bracket stay on one line, and the sign starts the next line. A row
  // the student wrote without spaces breaks at the same places, and is shown as written.
  const terms = (row) => {
    const text = shown(row);
    const cuts = [0];
    let depth = 0;
    let last = '';
    for (let i = 0; i < text.length; ++i) {
      const ch = text[i];
      // A sign after another sign or an opening bracket is the number's own (= −4, (−2)).
      if (depth === 0 && '+\u2212=×'.includes(ch) && last && !'+\u2212=×([{'.includes(last))
        cuts.push(i);
      if ('([{'.includes(ch))
        ++depth;
      else if (')]}'.includes(ch))
        --depth;
      if (ch !== ' ')
        last = ch;
    }
    cuts.push(text.length);
    const out = [];
    for (let k = 0; k + 1 < cuts.length; ++k) {
      const piece = text.slice(cuts[k], cuts[k + 1]);
      const term = piece.trimEnd();
      out.push(el('span', {class: 'term', text: term}));
      if (k + 2 < cuts.length)
        out.push(term === piece ? el('wbr') : piece.slice(term.length));
    }
    return out;
  };

  const fresh = () => ({
    current: 0,
    summary: false,
    questions: data.questions.map(() => ({
      named: 0, rows: [], misses: 0, tries: 0, hints: 0, helped: false, answered: false, verified: false,
      found: false, fixed: false, ms: 0,
    })),
  });
  let state = fresh();
  try {
    const saved = JSON.parse(localStorage.getItem(storeKey));
    if (saved && saved.questions && saved.questions.length === data.questions.length)
      state = saved;
  } catch (e) {
    // No storage (a private window may refuse it): the page works, without keeping progress.
  }
  let since = Date.now();
  const save = () => {
    const now = Date.now();
    if (!state.summary && document.visibilityState !== 'hidden')
      state.questions[state.current].ms += now - since;
    since = now;
    try {
      localStorage.setItem(storeKey, JSON.stringify(state));
    } catch (e) {
      // As above: progress is kept only while the page is open.
    }
  };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden')
      save();
    else
      since = Date.now();
  });

  const el = (tag, attrs, ...children) => {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attrs || {})) {
      if (k === 'onclick')
        e.addEventListener('click', v);
      else if (k === 'text')
        e.textContent = v;
      else
        e.setAttribute(k, v);
    }
    for (const c of children)
      if (c)
        e.append(c);
    return e;
  };

  let feedbackText = null;  // what the status line says after the next drawing
  let draft = '';           // a refused row, left in the entry to be put right
  const say = (text, kind) => {
    feedbackText = {text, kind};
  };

  // A step's name and its note, once where they are the same words (移項).
  const stepNote = (row) => (row.note === row.step ? row.step : `${row.step}：${row.note}`);

  const rowItem = (row, note, kind) =>
    el('li', {class: kind || ''}, el('span', {class: 'row'}, ...terms(row)), note ? el('span', {class: 'note', text: note}) : null);

  // The entry with its keypad: what a phone keyboard lacks, put in at the caret. The square
  // brackets, braces and 又 of a mixed number sit deep in a phone's keyboards, or not at all; they
  // are there where the question is written with them.
  const entry = (question, label, onSubmit, extra) => {
    const letter = question.letter;
    const written = question.rows.map((r) => r.row).join(' ');
    const input = el('input', {class: 'entry', id: 'entry', type: 'text', autocomplete: 'off', autocapitalize: 'off',
                               spellcheck: 'false', enterkeyhint: 'done'});
    input.value = draft;
    draft = '';
    const put = (text) => {
      const start = input.selectionStart ?? input.value.length;
      const end = input.selectionEnd ?? input.value.length;
      input.setRangeText(text, start, end, 'end');
      input.focus();
    };
    const keys = [[letter, letter], ['/', '分數線 /'], ['(', '左括號'], [')', '右括號'],
                  ...(/[[\]]/.test(written) ? [['[', '左中括號'], [']', '右中括號']] : []),
                  ...(/[{}]/.test(written) ? [['{', '左大括號'], ['}', '右大括號']] : []),
                  ['=', '等號'], ['%', '百分號'], ['-', '減號'], ['+', '加號'], ['.', '小數點'],
                  ...(written.includes('又') ? [['又', '又（帶分數）']] : [])];
    const keypad = el('div', {class: 'keypad', role: 'group', 'aria-label': '符號鍵盤'});
    for (const [text, name] of keys)
      keypad.append(el('button', {type: 'button', 'aria-label': name, onclick: () => put(text)},
                       text === '-' ? '\u2212' : text));
    keypad.append(el('button', {type: 'button', 'aria-label': '刪除一個字', onclick: () => {
      const start = input.selectionStart ?? input.value.length;
      const end = input.selectionEnd ?? input.value.length;
      if (start !== end)
        input.setRangeText('', start, end, 'end');
      else if (start > 0)
        input.setRangeText('', start - 1, start, 'end');
      input.focus();
    }}, '⌫'));
    input.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        onSubmit(input.value);
      }
    });
    const actions = el('div', {class: 'actions'},
                       el('button', {type: 'button', class: 'main', id: 'submit', onclick: () => onSubmit(input.value)}, '檢查'));
    for (const b of extra || [])
      actions.append(b);
    return [el('label', {class: 'entry', for: 'entry', text: label}), input, keypad, actions];
  };

  const lastRow = (question, s) => {
    if (s.rows.length)
      return s.rows[s.rows.length - 1].row;
    return question.rows[(question.given || 1) - 1].row;
  };

  // After two misses the board's next row is written for the student, and the question is helped.
  const showBoardRow = (question, s, previous) => {
    const n = nextStep(previous);
    if (n.done)
      return;
    const r = check(question.equation, previous, n.row);
    s.rows.push({row: n.row, note: n.note, by: 'board'});
    s.helped = true;
    s.misses = 0;
    if (r.answer)
      s.answered = true;
    return n;
  };

  // A row the student wrote, checked by the core: accepted with its moves named, or refused with
  // its sentence and left in the entry; a second miss writes the board's row in for the student.
  const submitRow = (question, s, previous, typed, boardWords) => {
    s.tries++;
    const r = check(question.equation, previous, typed);
    if (r.accepted) {
      s.rows.push({row: typed.trim(), steps: r.steps, by: 'student'});
      s.misses = 0;
      say('✓ ' + (r.steps.length ? r.steps.join('、') : '答對了'), 'ok');
    } else if (++s.misses >= 2) {
      const n = showBoardRow(question, s, previous);
      say(`✗ ${r.sentence}${n ? `　${boardWords} ${shown(n.row)}。` : ''}`, 'bad');
    } else {
      say('✗ ' + r.sentence, 'bad');
      draft = typed;
    }
    return r;
  };

  // 驗算: the student works out each side with the answer put in, left then right; the core says
  // whether the number is the side's value. Two misses show it.
  const verifyPart = (question, s, parts) => {
    if (!question.verify) {
      s.verified = true;
      return;
    }
    const v = question.verify;
    const done = s.sides || [];
    parts.push(el('h2', {text: '驗算'}));
    parts.push(el('p', {text: `把 ${question.letter} = ${shown(v.answer)} 代入原方程式，算出左式和右式的值。`}));
    const names = ['左式', '右式'];
    const list = el('ol', {class: 'rows'});
    done.forEach((value, side) => list.append(rowItem(`${names[side]} = ${value}`, '', 'student')));
    if (done.length === 2)
      list.append(rowItem('左式 = 右式', `所以 ${question.letter} = ${shown(v.answer)} 是原方程式的解`));
    parts.push(list);
    if (done.length === 2) {
      s.verified = true;
      return;
    }
    const side = done.length;
    const value = side ? v.right : v.left;
    parts.push(...entry(question, `${names[side]} =`, (typed) => {
      if (!typed.trim())
        return;
      s.tries++;
      const right = core.ccall('solverboard_side_value', 'number', ['string', 'number', 'string'],
                               [question.equation, side, typed]);
      if (right === 1) {
        s.sides = done.concat([typed.trim()]);
        s.misses = 0;
        say(`✓ ${names[side]} = ${shown(typed.trim())}`, 'ok');
      } else if (++s.misses >= 2) {
        s.sides = done.concat([value]);
        s.misses = 0;
        s.helped = true;
        say(`${names[side]}的值是 ${shown(value)}。`, 'bad');
      } else {
        say(right === 0 ? `✗ 這不是${names[side]}的值；把 ${question.letter} = ${shown(v.answer)} 代入${names[side]}再算一次。`
                        : '✗ 請寫一個數，例如 17 或 3/2。', 'bad');
        draft = typed;
      }
      save();
      draw();
    }));
  };

  const workedPart = (question, s, parts) => {
    parts.push(el('p', {text: '例題：每一步先說出這一步做了什麼，再看這一列。'}));
    const list = el('ol', {class: 'rows'}, rowItem(question.rows[0].row, ''));
    for (let i = 1; i <= s.named; ++i)
      list.append(rowItem(question.rows[i].row, stepNote(question.rows[i])));
    parts.push(list);
    if (s.named < question.rows.length - 1) {
      const want = question.rows[s.named + 1].step;
      const names = el('div', {class: 'names', role: 'group', 'aria-label': '這一步做了什麼'});
      for (const name of data.names)
        names.append(el('button', {type: 'button', onclick: () => {
          s.tries++;
          if (name === want) {
            s.named++;
            s.misses = 0;
            say('✓ ' + name, 'ok');
          } else if (++s.misses >= 2) {
            s.named++;
            s.misses = 0;
            s.helped = true;
            say(`這一步是「${want}」。`, 'bad');
          } else {
            say(`不是「${name}」，再想一想。`, 'bad');
          }
          save();
          draw();
        }}, name));
      parts.push(el('p', {text: '下一步做了什麼？'}), names);
      return;
    }
    s.answered = true;
    if (question.closing)
      parts.push(el('p', {class: 'ok', text: question.closing}));
    verifyPart(question, s, parts);
  };

  const writingPart = (question, s, parts) => {
    const given = question.given || 1;
    parts.push(el('p', {text: given > 1 ? '前面幾列已經寫好了；請寫出接下來的每一列。' : '請一列一列寫出解題過程。'}));
    const list = el('ol', {class: 'rows'});
    for (let i = 0; i < given; ++i)
      list.append(rowItem(question.rows[i].row, i ? stepNote(question.rows[i]) : ''));
    for (const r of s.rows)
      list.append(rowItem(r.row, r.by === 'board' ? `黑板上的這一列（${r.note}）` : '✓ ' + r.steps.join('、'),
                          r.by === 'board' ? 'board' : 'student'));
    parts.push(list);
    if (!s.answered) {
      const previous = lastRow(question, s);
      // `written`: what the entry holds when a conclusion's button is pressed instead.
      const submit = (typed, written) => {
        if (!typed.trim())
          return;
        if (submitRow(question, s, previous, typed, '黑板上的下一列是').answer)
          s.answered = true;
        // A conclusion refused leaves in the entry what the student wrote there, not itself.
        if (written !== undefined && draft)
          draft = written;
        save();
        draw();
      };
      const extra = [el('button', {type: 'button', id: 'hint', onclick: () => {
        s.hints++;
        const n = nextStep(previous);
        say(n.done ? `提示：請寫出結論「${question.closing}」。` : `提示：下一步是「${n.step}」${n.note === n.step ? '' : '：' + n.note}。`, 'hint');
        // What the student has written stays in the entry, to be put right with the hint.
        draft = document.getElementById('entry').value;
        save();
        draw();
      }}, '提示')];
      if (question.closing)
        for (const sentence of data.closings)
          extra.push(el('button', {type: 'button', onclick: () => submit(sentence, document.getElementById('entry').value)},
                        sentence));
      parts.push(...entry(question, '下一列：', submit, extra));
      return;
    }
    verifyPart(question, s, parts);
  };

  const errorPart = (question, s, parts) => {
    const wrong = question.wrong;
    parts.push(el('p', {text: '找錯誤：下面的解法有一列寫錯了。請點出寫錯的那一列，再把它改寫正確。'}));
    const list = el('ol', {class: 'rows'});
    wrong.rows.forEach((row, i) => {
      if (i === 0 || s.found) {
        list.append(rowItem(row, '', i === wrong.at && s.found ? 'wrong' : ''));
        return;
      }
      list.append(el('li', {}, el('button', {type: 'button', class: 'row', 'aria-label': `第 ${i} 列：${shown(row)}`,
                                             onclick: () => {
        s.tries++;
        if (i === wrong.at) {
          s.found = true;
          s.misses = 0;
          say('✓ 對，這一列錯了。' + wrong.sentence, 'ok');
        } else if (++s.misses >= 2) {
          s.found = true;
          s.misses = 0;
          s.helped = true;
          say(`寫錯的是第 ${wrong.at} 列。${wrong.sentence}`, 'bad');
        } else {
          say('這一列是由上一列正確算出來的；寫錯的是別的一列，再找一找。', 'bad');
        }
        save();
        draw();
      }}, ...terms(row))));
    });
    parts.push(list);
    if (!s.found)
      return;
    const previous = wrong.rows[wrong.at - 1];
    if (s.rows.length) {
      const r = s.rows[0];
      parts.push(el('ol', {class: 'rows'}, rowItem(r.row, r.by === 'board' ? '黑板上的這一列' : '✓ 改對了',
                                                   r.by === 'board' ? 'board' : 'student')));
      s.answered = true;
      return;
    }
    parts.push(...entry(question, `把第 ${wrong.at} 列改寫正確：`, (typed) => {
      if (!typed.trim())
        return;
      submitRow(question, s, previous, typed, '正確的一列是');
      save();
      draw();
    }));
  };

  const minutes = (ms) => {
    const seconds = Math.round(ms / 1000);
    return seconds < 60 ? `${seconds} 秒` : `${Math.floor(seconds / 60)} 分 ${seconds % 60} 秒`;
  };

  // On a phone the table is laid out a question to a block (practice.css); the roles keep it a
  // table to a screen reader, and each figure says what it counts.
  const summaryPart = (parts) => {
    parts.push(el('h2', {text: '總結'}));
    const heads = ['題目', '嘗試', '提示', '時間', '結果'];
    const body = el('tbody');
    let total = 0;
    data.questions.forEach((question, i) => {
      const s = state.questions[i];
      total += s.ms;
      const kind = question.mode === 'worked' ? '例題' : question.mode === 'error' ? '找錯誤' : '練習';
      const figures = [String(s.tries), String(s.hints), minutes(s.ms),
                       s.answered ? (s.helped ? '看了黑板的一步' : '自己完成') : '沒有做完'];
      body.append(el('tr', {role: 'row'},
                     el('td', {role: 'cell'}, `第 ${i + 1} 題（${kind}）`, ...terms(question.equation)),
                     ...figures.map((text, k) => el('td', {role: 'cell', 'data-label': heads[k + 1], text}))));
    });
    parts.push(el('table', {class: 'summary', role: 'table'},
                  el('thead', {}, el('tr', {role: 'row'}, ...heads.map((text) => el('th', {role: 'columnheader', text})))),
                  body));
    parts.push(el('p', {text: `總共用了 ${minutes(total)}。`}));
    parts.push(el('div', {class: 'actions'},
                  el('button', {type: 'button', onclick: () => { state.summary = false; save(); draw(); }}, '回到題目'),
                  el('button', {type: 'button', class: 'main', id: 'print', onclick: () => window.print()}, '列印')));
  };

  const draw = () => {
    const parts = [];
    const n = data.questions.length;
    if (state.summary) {
      document.getElementById('progress').textContent = `共 ${n} 題`;
      summaryPart(parts);
    } else {
      const i = state.current;
      const question = data.questions[i];
      const s = state.questions[i];
      document.getElementById('progress').textContent = `第 ${i + 1} 題／共 ${n} 題`;
      const title = question.mode === 'worked' ? '例題' : question.mode === 'error' ? '找錯誤' : '練習';
      parts.push(el('h2', {id: 'title', tabindex: '-1', text: `第 ${i + 1} 題　${title}`}));
      parts.push(el('p', {class: 'equation'}, '解方程式　', el('span', {class: 'row'}, ...terms(question.equation))));
      if (question.mode === 'worked')
        workedPart(question, s, parts);
      else if (question.mode === 'error')
        errorPart(question, s, parts);
      else
        writingPart(question, s, parts);
      const status = el('p', {id: 'feedback', role: 'status'});
      if (feedbackText) {
        status.textContent = feedbackText.text;
        status.className = feedbackText.kind;
      }
      // Right under the rows, where the student looks after writing one.
      let at = parts.length;
      parts.forEach((p, k) => {
        if (p.tagName === 'OL')
          at = k + 1;
      });
      parts.splice(at, 0, status);
      const nav = el('div', {class: 'actions'});
      if (i > 0)
        nav.append(el('button', {type: 'button', id: 'previous', onclick: () => go(i - 1)}, '上一題'));
      if (s.answered && s.verified || question.mode === 'error' && s.answered) {
        if (i + 1 < n)
          nav.append(el('button', {type: 'button', class: 'main', id: 'next', onclick: () => go(i + 1)}, '下一題'));
        else
          nav.append(el('button', {type: 'button', class: 'main', id: 'finish', onclick: () => {
            state.summary = true;
            save();
            draw();
          }}, '看總結'));
      }
      parts.push(nav);
    }
    feedbackText = null;
    const focused = document.activeElement && document.activeElement.id;
    page.replaceChildren(...parts);
    const entryBox = document.getElementById('entry');
    if (entryBox && (focused === 'entry' || focused === 'submit'))
      entryBox.focus();
  };

  const go = (i) => {
    save();
    state.current = i;
    save();
    draw();
    document.getElementById('title').focus();
  };

  document.getElementById('restart').addEventListener('click', () => {
    try {
      localStorage.removeItem(storeKey);
    } catch (e) {
      // Nothing kept, nothing to clear.
    }
    state = fresh();
    since = Date.now();
    draw();
  });

  // eslint-disable-next-line no-undef
  createCore().then((module) => {
    core = module;
    // One row checked before the student's first, so that the first answer is not slower than
    // the rest while the browser settles the module's code.
    core.ccall('solverboard_check', 'string', ['string', 'string', 'string'], ['2x = 4', '2x = 4', 'x = 2']);
    draw();
    performance.mark('practice-ready');
  });
})();
