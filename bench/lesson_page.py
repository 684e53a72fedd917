#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson page's size and speed, measured in headless Chromium on this machine.

usage: bench/lesson_page.py BUILD_DIR [REPETITIONS]

Size: a lesson of all twelve types x 20 questions, its whole file, what the glyph outlines
shared by every question take, and what each question adds beyond them (its operations and the
shapes of texts only it uses, averaged, and the largest). Speed, each the median of the
repetitions: opening the file until the first question is drawn (the page's own mark
'lesson-first-question', from the start of navigation), and a step key and a question button,
from the event to the end of its handler and to the next frame (requestAnimationFrame), with
performance.now() inside the page.
"""

import json
import os
import re
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'tools', 'page'))
from lesson_browser import Browser, lesson_data, render  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else 'build'
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 9
renderer = os.path.join(build, 'tools', 'render', 'solverboard-render')
folder = tempfile.mkdtemp(prefix='solverboard-bench-')
page = os.path.join(folder, 'lesson.html')
render(renderer, '--lesson', '--question', 'RANDOM', '--count', '20', '--seed', '2026', '-o', page)

size = os.path.getsize(page)
data = lesson_data(page)
compact = lambda v: len(json.dumps(v, ensure_ascii=False, separators=(',', ':')).encode())
glyphs = compact(data['glyphs'])
# Shapes used by one question only belong to it; the rest are shared like the glyphs.
users = {}
for i, q in enumerate(data['questions']):
    for op in q['ops']:
        if op[0] == 't':
            users.setdefault(op[8], set()).add(i)
own = [compact(q) for q in data['questions']]
for shape, who in users.items():
    if len(who) == 1:
        own[next(iter(who))] += compact(data['shapes'][shape])
print('lesson of 12 types x 20 questions: %.1f KB (%d bytes)' % (size / 1024, size))
print('  glyph outlines, shared: %.1f KB for %d glyphs' % (glyphs / 1024, len(data['glyphs'])))
print('  per question beyond the shared glyphs and shapes: mean %.2f KB, largest %.2f KB'
      % (statistics.mean(own) / 1024, max(own) / 1024))

browser = Browser()
try:
    browser.viewport(1)
    opened, step_handler, step_frame, button_handler, button_frame = [], [], [], [], []
    timing = '''
        const done = arguments[arguments.length - 1];
        const t0 = performance.now();
        %s;
        const t1 = performance.now();
        requestAnimationFrame(() => done([t1 - t0, performance.now() - t0]));
    '''
    for _ in range(repetitions):
        browser.open(page)
        opened.append(browser.js(
            "return performance.getEntriesByName('lesson-first-question')[0].startTime"))
        h, f = browser.driver.execute_async_script(
            timing % "document.dispatchEvent(new KeyboardEvent('keydown', {key: 'PageDown', bubbles: true}))")
        step_handler.append(h)
        step_frame.append(f)
        h, f = browser.driver.execute_async_script(
            timing % "document.querySelector('[data-id=\"Q11\"]').click()")
        button_handler.append(h)
        button_frame.append(f)
    med = statistics.median
    print('first question drawn after opening: %.0f ms (median of %d)' % (med(opened), repetitions))
    print('step key: handler %.2f ms, next frame %.1f ms' % (med(step_handler), med(step_frame)))
    print('question button: handler %.2f ms, next frame %.1f ms' % (med(button_handler), med(button_frame)))
finally:
    browser.quit()
