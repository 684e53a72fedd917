#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The practice page's size and speed, measured in headless Chromium on this machine.

usage: bench/practice_page.py BUILD_DIR [REPETITIONS]

Size: a page of 20 questions of all twelve types, its whole file. Speed, each the median of the
repetitions: the first contentful paint of the page and of a blank page in the same browser, the
page ready (its core compiled and the first question drawn, the page's own mark
'practice-ready'), and one row checked by the core inside the page (the page's own measure
'practice-check', a right row and a wrong one).
"""

import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'tools', 'page'))
from lesson_browser import Browser, render  # noqa: E402
from practice_page_test import page_data  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else 'build'
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 9
renderer = os.path.join(build, 'tools', 'render', 'solverboard-render')
folder = tempfile.mkdtemp(prefix='solverboard-bench-')
page = os.path.join(folder, 'practice.html')
blank = os.path.join(folder, 'blank.html')
render(renderer, '--practice', '--question', 'RANDOM', '--count', '20', '--seed', '2026', '-o', page)
with open(blank, 'w', encoding='utf-8') as f:
    f.write('<!DOCTYPE html><html lang="zh-Hant"><meta charset="utf-8"><title>空白</title><p>空白</p></html>\n')
print('a page of 20 questions: %d bytes (%.0f KiB)' % (os.path.getsize(page), os.path.getsize(page) / 1024))

med = statistics.median


def paint(b):
    """The first contentful paint, once the browser has reported it."""
    for _ in range(100):
        p = b.js("const p = performance.getEntriesByName('first-contentful-paint')[0]; return p && p.startTime")
        if p is not None:
            return p
        time.sleep(0.05)
    raise AssertionError('no first contentful paint')


def open_ready(b):
    """Opens the page and waits for its core to be compiled and its first question drawn."""
    b.open(page)
    for _ in range(100):
        if b.js("return performance.getEntriesByName('practice-ready').length"):
            break
        time.sleep(0.05)


painted, blank_painted, ready, checks = [], [], [], []
b = Browser()
try:
    b.viewport(1)
    for _ in range(repetitions):
        b.open(blank)
        time.sleep(0.2)
        blank_painted.append(paint(b))
        open_ready(b)
        painted.append(paint(b))
        ready.append(b.js("return performance.getEntriesByName('practice-ready')[0].startTime"))
        b.js('localStorage.clear()')
    # Rows checked: the worked example named through, then the faded questions before the first
    # find-the-error one, each row they leave written wrong once and then right.
    data = page_data(page)
    open_ready(b)
    press = lambda css: b.js('document.querySelector(arguments[0]).click()', css)

    def write(typed):
        entry = b.driver.find_element(By.ID, 'entry')
        entry.clear()
        entry.send_keys(typed)
        entry.send_keys(Keys.ENTER)

    def verify(question):
        write(question['verify']['left'])
        write(question['verify']['right'])

    for row in data['questions'][0]['rows'][1:]:
        b.js("[...document.querySelectorAll('.names button')].find(e => e.textContent === arguments[0]).click()",
             row['step'])
    verify(data['questions'][0])
    press('#next')
    for question in data['questions'][1:]:
        if question['mode'] != 'faded':
            break
        for row in question['rows'][question['given']:]:
            for typed in ('x = 123456', row['row']):
                write(typed)
        verify(question)
        press('#next')
    checks = b.js("return performance.getEntriesByName('practice-check').map(e => e.duration)")
finally:
    b.quit()
print('first contentful paint: %.0f ms; a blank page: %.0f ms (median of %d)' %
      (med(painted), med(blank_painted), repetitions))
print('ready (core compiled, first question drawn): %.0f ms' % med(ready))
print('a row checked in the page: median %.2f ms, largest %.2f ms (%d rows)' % (med(checks), max(checks), len(checks)))
