# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rules the lesson page writes again in JavaScript (the steps and the bar, where the
reveal lands when the 驗算 is turned, the ink's history, RANDOM's bag, the history of
questions), run in headless Chromium on the page's own script from the same tables of cases
(tests/data/*.json) the C++ tests run on the board's code; and the page's keys, which come from
the board's key table in the page's data.

usage: page_rules_test.py RENDERER DATA_FOLDER
"""

import json
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lesson_browser import Browser, lesson_data, render  # noqa: E402

RENDERER = None
DATA = None


def table(name):
    with open(os.path.join(DATA, name), encoding='utf-8') as f:
        return json.load(f)


class PageRules(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix='solverboard-rules-')
        cls.page = os.path.join(cls.folder, 'lesson.html')
        render(RENDERER, '--lesson', '--question', 'Q01', '--count', '1', '--seed', '1', '-o', cls.page)
        cls.data = lesson_data(cls.page)
        cls.browser = Browser()
        cls.browser.open(cls.page)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def test_steps_and_the_bar(self):
        t = table('steps.json')
        board = self.data['board']
        self.assertEqual(board['limits'], t['limits'])
        self.assertEqual(board['snapReach'], t['reach'])
        got = self.js('''
            const t = arguments[0], out = {};
            for (const rule of ['next', 'previous', 'first', 'last'])
              out[rule] = t[rule].map((c) => Steps[rule](c.steps, c.height));
            out.snap = t.snap.map((c) => Steps.snap(c.steps, c.height, t.reach));
            out.proposed = t.proposed.map((c) => Steps.proposed(c.start, c.dy, t.limits));
            return out;''', t)
        for rule in ('next', 'previous', 'first', 'last', 'snap', 'proposed'):
            self.assertEqual(got[rule], [c['expect'] for c in t[rule]], rule)

    def test_where_a_press_takes_the_bar(self):
        t = table('steps.json')
        board = self.data['board']
        self.assertEqual(board['barHeight'], t['barHeight'])
        self.assertEqual(board['grip']['height'], t['grip'])
        got = self.js('''
            const t = arguments[0];
            return t.takesBar.map((c) => Steps.takesBar(c.y, t.barHeight + t.grip));''', t)
        self.assertEqual(got, [c['expect'] for c in t['takesBar']], [c['why'] for c in t['takesBar']])

    def test_where_the_reveal_lands_when_the_check_is_turned(self):
        cases = table('steps.json')['toggle']
        got = self.js('''
            return arguments[0].map((c) => Steps.afterToggle(c.from, c.fromCheck, c.to, c.toCheck, c.height));''',
                      cases)
        self.assertEqual(got, [c['expect'] for c in cases], [c['why'] for c in cases])

    def test_the_inks_history(self):
        for case in table('ink.json')['cases']:
            got = self.js('''
                const ink = Pen.newInk(), out = [];
                for (const [what, arg] of arguments[0]) {
                  let changed = null;
                  if (what === 'stroke') Pen.add(ink, { name: arg });
                  else changed = Pen[what](ink);
                  out.push([changed, ink.strokes.map((s) => s.name)]);
                }
                return out;''', case['actions'])
            for (what, arg, shown), (changed, strokes) in zip(case['actions'], got):
                if what != 'stroke':
                    self.assertEqual(changed, arg, '%s: %s' % (case['name'], what))
                self.assertEqual(strokes, shown, '%s: after %s' % (case['name'], what))

    def test_randoms_bag(self):
        t = table('bag.json')
        for case in t['cases']:
            got = self.js('''
                const [fill, draws] = arguments;
                const picker = Questions.create({ questions: fill.map((n) => ({ caption: String(n) })) });
                return draws.map(([index]) => {
                  const taken = fill[Questions.random(picker, () => index)];
                  return [taken, picker.bag.map(Number)];
                });''', t['fill'], case['draws'])
            self.assertEqual(got, [[d[1], d[2]] for d in case['draws']], case['name'])

    def test_the_history_of_questions(self):
        t = table('history.json')
        for case in t['cases']:
            got = self.js('''
                const picker = Questions.create({ questions: [] });
                const capacity = arguments[1];
                return arguments[0].map(([what, caption, count]) => {
                  let moved = null;
                  if (what === 'new') Questions.push(picker, { caption });
                  else if (what === 'many')
                    for (let i = 0; i < count; ++i) Questions.push(picker, { caption: caption + i });
                  else if (what === 'back-all') while (Questions.move(picker, -1));
                  else moved = Questions.move(picker, what === 'back' ? -1 : 1) !== null;
                  return [moved, Questions.current(picker).caption, picker.history.length, capacity];
                });''', case['actions'], t['capacity'])
            for action, (moved, current, size, _) in zip(case['actions'], got):
                if action[0] in ('back', 'forward'):
                    self.assertEqual(moved, action[2], '%s: %s' % (case['name'], action[0]))
                self.assertEqual(current, action[-2], '%s: after %s' % (case['name'], action[0]))
                self.assertEqual(size, action[-1], '%s: after %s' % (case['name'], action[0]))

    def test_the_keys_are_the_boards_key_table(self):
        # Every key the page answers came in its data; each action it names is one the page has.
        keys = self.data['keys']
        self.assertIn({'key': 'b', 'shift': True, 'action': 'blank'}, keys)
        self.assertIn({'key': '.', 'any': True, 'action': 'blank'}, keys)
        self.assertEqual(self.js('''
            const e = (key, mods) => Object.assign({ key, ctrlKey: false, metaKey: false, altKey: false,
                                                     shiftKey: false }, mods || {});
            return [Keys.action(arguments[0], e('B', { shiftKey: true })),
                    Keys.action(arguments[0], e('Z', { ctrlKey: true, shiftKey: true })),
                    Keys.action(arguments[0], e('p')),
                    Keys.action(arguments[0], e('F5', { ctrlKey: true }))];''', keys),
            ['blank', 'redo', None, None])


if __name__ == '__main__':
    DATA = os.path.abspath(sys.argv.pop(2))
    RENDERER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
