# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The practice page in a real browser, driven as a student would.

practice_page_test.py RENDERER WORKDIR

A page of five equations: the worked example named step by step, a faded question, a faded
question with a slip, a hint and two misses, a whole question with a sign error in 移項, a hint
that leaves the refused row to be put right, and a reload in the middle, a find-the-error
question, and the summary; rows far wider than a phone's screen, and a conclusion (無解). Once
at 360 x 640 with touch (taps on the screen's keypad), once at 1024 x 768 with the keyboard alone.
The page asks for nothing, every button is at least 44 px, nothing runs wider than the screen, and
what the student reads is text.
"""

import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lesson_browser import Browser, render  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

EQUATIONS = ['3x + 5 = 2x + 9', '2(x - 1) = x + 3', '5x + 4 = 2x - 8', '4x - 7 = x + 2', '5x - 3 = 2x + 9']
failures = []


def expect(what, ok, detail=''):
    if not ok:
        failures.append(f'{what}: {detail}')
        print(f'FAIL: {what}: {detail}')


def page_data(path):
    with open(path, encoding='utf-8') as f:
        page = f.read()
    return json.loads(re.search(r'id="practice-data">(.*?)</script>', page, re.S).group(1))


class Student:
    """Taps on the screen (touch) or works with the keyboard alone (keys)."""

    def __init__(self, browser, touch):
        self.b = browser
        self.d = browser.driver
        self.touch = touch

    def wait(self, css):
        for _ in range(100):
            found = self.d.find_elements(By.CSS_SELECTOR, css)
            if found:
                return found[0]
            time.sleep(0.05)
        raise AssertionError('nothing matches ' + css)

    def press(self, element):
        if self.touch:
            self.d.execute_script('arguments[0].scrollIntoView({block: "center"})', element)
            r = self.d.execute_script('const r = arguments[0].getBoundingClientRect();'
                                      'return [r.left + r.width / 2, r.top + r.height / 2];', element)
            point = [{'x': r[0], 'y': r[1]}]
            self.b.cdp('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': point})
            self.b.cdp('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        else:
            self.d.execute_script('arguments[0].focus()', element)
            element.send_keys(Keys.ENTER)
        time.sleep(0.05)

    def button(self, text):
        for e in self.d.find_elements(By.CSS_SELECTOR, 'main button'):
            if e.text == text:
                return e
        raise AssertionError('no button ' + text)

    def write(self, row, letter='x'):
        """The row typed: on a phone the letter and the signs from the page's keypad."""
        entry = self.wait('#entry')
        entry.clear()
        if self.touch:
            names = {letter: letter, '/': '分數線 /', '(': '左括號', ')': '右括號', '=': '等號', '-': '減號',
                     '+': '加號', '[': '左中括號', ']': '右中括號', '{': '左大括號', '}': '右大括號',
                     '又': '又（帶分數）'}
            for ch in row:
                if ch in names:
                    self.press(self.d.find_element(By.CSS_SELECTOR, f'.keypad button[aria-label="{names[ch]}"]'))
                else:
                    entry.send_keys(ch)
            self.press(self.d.find_element(By.ID, 'submit'))
        else:
            entry.send_keys(row)
            entry.send_keys(Keys.ENTER)
        time.sleep(0.05)
        return self.feedback()

    def verify(self, values):
        """驗算: the value of each side written."""
        self.write(values['left'])
        self.write(values['right'])

    def through_the_example(self, worked):
        """The worked example named step by step, its 驗算 written, and on to the next."""
        for row in worked['rows'][1:]:
            self.press(self.button(row['step']))
        self.verify(worked['verify'])
        self.press(self.wait('#next'))

    def feedback(self):
        return self.d.find_element(By.ID, 'feedback').text

    def text(self):
        return self.d.find_element(By.TAG_NAME, 'main').text


def requests_made(browser, page):
    """Every request the page made but the file itself (not the browser's own new tab)."""
    own = 'file://' + os.path.abspath(page)
    out = []
    for entry in browser.driver.get_log('performance'):
        message = json.loads(entry['message'])['message']
        if message['method'] == 'Network.requestWillBeSent':
            url = message['params']['request']['url']
            if message['params'].get('documentURL') == own and url != own:
                out.append(url[:80])
    return out


def layout_checks(browser, width, where):
    small = browser.js('return [...document.querySelectorAll("button")].filter(b => b.offsetParent)'
                       '.map(b => b.getBoundingClientRect()).filter(r => r.width < 44 || r.height < 44).length')
    expect(f'{where}: every button at least 44 px', small == 0, f'{small} smaller')
    wide = browser.js('return document.documentElement.scrollWidth')
    expect(f'{where}: nothing wider than the screen', wide <= width, f'{wide} px')
    broken = browser.js('const w = document.documentElement.clientWidth;'
                        'return [...document.querySelectorAll(".term")].filter(t => t.getClientRects().length !== 1 ||'
                        ' t.getBoundingClientRect().left < 0 || t.getBoundingClientRect().right > w).map(t => t.textContent)')
    expect(f'{where}: a row broken only between its terms, each on the screen', not broken, broken)


def run(renderer, work, width, height, touch):
    where = f'{width}x{height} {"touch" if touch else "keys"}'
    page = os.path.join(work, f'practice-{width}.html')
    equations = os.path.join(work, 'equations.txt')
    with open(equations, 'w', encoding='utf-8') as f:
        f.write('\n'.join(EQUATIONS) + '\n')
    render(renderer, '--practice', '--equations', equations, '-o', page)
    data = page_data(page)
    with open(page, encoding='utf-8') as f:
        policy = re.search(r'Content-Security-Policy" content="([^"]*)"', f.read()).group(1)
    expect('the content policy allows the page\'s own script, its module and its style, nothing else',
           re.fullmatch(r"default-src 'none'; script-src 'sha256-[A-Za-z0-9+/=]+' 'wasm-unsafe-eval'; "
                        r"style-src 'sha256-[A-Za-z0-9+/=]+'; base-uri 'none'; form-action 'none'", policy), policy)
    expect('the modes', [q['mode'] for q in data['questions']] == ['worked', 'faded', 'faded', 'faded', 'error'],
           [q['mode'] for q in data['questions']])

    b = Browser()
    try:
        b.viewport(2 if touch else 1, width, height, mobile=touch)
        if touch:
            b.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        b.cdp('Network.enable')
        b.open(page)
        s = Student(b, touch)
        s.wait('.names button')
        layout_checks(b, width, where)
        b.screenshot().save(os.path.join(work, f'worked-{width}.png'))

        # 1. The worked example: a wrong name first, then each step named before its row shows.
        worked = data['questions'][0]
        s.press(s.button('去括號'))
        expect(f'{where}: a wrong name', s.feedback() == '不是「去括號」，再想一想。', s.feedback())
        expect(f'{where}: its row still hidden', worked['rows'][1]['row'].replace('-', '\u2212') not in s.text())
        for row in worked['rows'][1:]:
            s.press(s.button(row['step']))
            expect(f'{where}: the step named', s.feedback() == '✓ ' + row['step'], s.feedback())
            expect(f'{where}: its row and note shown', row['row'].replace('-', '\u2212') in s.text() and
                   row['note'] in s.text(), row['row'])
        got = s.write('16')
        expect(f'{where}: 驗算 with a wrong value', got.startswith('✗ 這不是左式的值'), got)
        expect(f'{where}: 驗算, the left side', s.write('17') == '✓ 左式 = 17', s.feedback())
        expect(f'{where}: 驗算, the right side', s.write('34/2') == '✓ 右式 = 34/2', s.feedback())
        expect(f'{where}: 驗算 done', '左式 = 右式' in s.text(), s.text()[-120:])
        s.press(s.wait('#next'))

        # 2. A faded question: all but its last row given; the last written by the student.
        expect(f'{where}: faded rows given', '2x − x = 3 + 2' in s.text(), s.text())
        expect(f'{where}: the answer row', s.write('x = 5') == '✓ 合併同類項', s.feedback())
        s.verify(data['questions'][1]['verify'])
        s.press(s.wait('#next'))

        # 3. Two rows to write: a hint, then two misses, and the board's row shown.
        s.press(s.wait('#hint'))
        expect(f'{where}: the hint, the step\'s name once', s.feedback() == '提示：下一步是「合併同類項」。', s.feedback())
        got = s.write('3x = 12')
        expect(f'{where}: a slip in collecting', got == '✗ 合併同類項時，常數項算錯了；請再算一次。', got)
        got = s.write('3x = -4')
        expect(f'{where}: the second miss shows the board\'s row', '黑板上的下一列是 3x = −12' in got, got)
        expect(f'{where}: the board row in the list', '黑板上的這一列' in s.text(), s.text())
        expect(f'{where}: x = -4', s.write('x = -4') == '✓ 係數化為1', s.feedback())
        s.verify(data['questions'][2]['verify'])
        s.press(s.wait('#next'))

        # 4. The whole question: a sign error in 移項, its sentence; a reload in the middle.
        got = s.write('4x - x = 2 - 7')
        expect(f'{where}: the sign error', got == '✗ 移項要變號：「−7」移到等號的另一邊，要寫成「+7」。', got)
        expect(f'{where}: the refused row left to be put right',
               b.js('return document.getElementById("entry").value') == '4x - x = 2 - 7')
        if touch:
            b.screenshot().save(os.path.join(work, 'sign-error-360.png'))
        # A hint asked for then keeps the row in the entry, to be put right with it.
        s.press(s.wait('#hint'))
        expect(f'{where}: the hint after the sign error', s.feedback() == '提示：下一步是「移項」。', s.feedback())
        expect(f'{where}: the refused row kept through the hint',
               b.js('return document.getElementById("entry").value') == '4x - x = 2 - 7')
        expect(f'{where}: the right row', s.write('4x - x = 2 + 7') == '✓ 移項', s.feedback())
        b.driver.refresh()
        s.wait('#entry')
        expect(f'{where}: nothing lost on reload', '第 4 題' in s.text() and '4x − x = 2 + 7' in s.text(), s.text())
        expect(f'{where}: 3x = 9', s.write('3x = 9') == '✓ 合併同類項', s.feedback())
        s.press(s.wait('#hint'))
        expect(f'{where}: a hint with its note', s.feedback() == '提示：下一步是「係數化為1」：兩邊同除以 3。', s.feedback())
        expect(f'{where}: x = 3', s.write('x = 3') == '✓ 係數化為1', s.feedback())
        s.verify(data['questions'][3]['verify'])
        s.press(s.wait('#next'))

        # 5. Find the error: a right row tapped first, then the wrong one, then written correctly.
        wrong = data['questions'][4]['wrong']
        rows = b.driver.find_elements(By.CSS_SELECTOR, 'ol.rows button.row')
        right = 1 if wrong['at'] != 1 else 2
        s.press(rows[right - 1])
        expect(f'{where}: a right row tapped', s.feedback() == '這一列是由上一列正確算出來的；寫錯的是別的一列，再找一找。', s.feedback())
        rows = b.driver.find_elements(By.CSS_SELECTOR, 'ol.rows button.row')
        s.press(rows[wrong['at'] - 1])
        expect(f'{where}: the wrong row found', s.feedback() == '✓ 對，這一列錯了。' + wrong['sentence'], s.feedback())
        correct = data['questions'][4]['rows'][wrong['at']]['row']
        got = s.write(correct)
        expect(f'{where}: written correctly', got.startswith('✓'), got)
        s.press(s.wait('#finish'))

        # The summary: every question with its tries, hints and whether the board helped.
        s.wait('table.summary')
        cells = [[td.text for td in tr.find_elements(By.TAG_NAME, 'td')]
                 for tr in b.driver.find_elements(By.CSS_SELECTOR, 'table.summary tbody tr')]
        expect(f'{where}: five questions summed up', len(cells) == 5, cells)
        if len(cells) == 5:
            expect(f'{where}: tries', [c[1] for c in cells] == ['6', '3', '5', '6', '3'], [c[1] for c in cells])
            expect(f'{where}: hints', [c[2] for c in cells] == ['0', '0', '1', '2', '0'], [c[2] for c in cells])
            expect(f'{where}: helped', [c[4] for c in cells] ==
                   ['自己完成', '自己完成', '看了黑板的一步', '自己完成', '自己完成'], [c[4] for c in cells])
        b.screenshot().save(os.path.join(work, f'summary-{width}.png'))
        layout_checks(b, width, where + ' summary')

        # 重新開始 clears what was kept.
        b.driver.find_element(By.ID, 'restart').click()
        b.driver.refresh()
        s.wait('.names button')
        expect(f'{where}: 重新開始', '第 1 題' in s.text(), s.text()[:80])

        requests = requests_made(b, page)
        expect(f'{where}: no request of any kind', not requests, requests)
        problems = [entry['message'][:160] for entry in b.driver.get_log('browser')]
        expect(f'{where}: nothing in the console', not problems, problems)
    finally:
        b.quit()


def keypad(browser):
    return [e.get_attribute('aria-label') for e in browser.driver.find_elements(By.CSS_SELECTOR, '.keypad button')]


def practice_page(renderer, work, name, lines):
    """A practice page of the equations `lines`: its path and its data."""
    page = os.path.join(work, f'practice-{name}.html')
    equations = os.path.join(work, f'{name}.txt')
    with open(equations, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    render(renderer, '--practice', '--equations', equations, '-o', page)
    return page, page_data(page)


def on_a_phone(b, page):
    """`page` opened on a phone's screen, 360 x 640 by touch: its student."""
    b.viewport(2, 360, 640, mobile=True)
    b.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
    b.open(page)
    s = Student(b, True)
    s.wait('.names button')
    return s


def new_moves(renderer, work):
    """The sides exchanged and 兩邊同乘以 (−1) in the worked example and the rows; braces and a mixed
    number typed from the keypad on a phone."""
    where = '360x640 new moves'
    page, data = practice_page(renderer, work, 'moves', ['3x + 2 = 5x - 4', '-x + 5 = 8', '2{x - [3 - (x + 1)]} = 10',
                                                        '1又1/2 x - 1 = x + 1又1/2', '7 = 15 - x'])
    worked = data['questions'][0]
    expect(f'{where}: the worked steps', [r['step'] for r in worked['rows'][1:]] ==
           ['移項', '合併同類項', '等號兩邊互換', '係數化為1'], worked['rows'])
    b = Browser()
    try:
        s = on_a_phone(b, page)
        layout_checks(b, 360, where)
        for row in worked['rows'][1:]:
            s.press(s.button(row['step']))
            expect(f'{where}: the step named', s.feedback() == '✓ ' + row['step'], s.feedback())
        expect(f'{where}: the exchange\'s note once', s.text().count('等號兩邊互換') == 1, s.text())
        keys = keypad(b)
        expect(f'{where}: no brackets or 又 the question does not have',
               not {'左中括號', '左大括號', '又（帶分數）'} & set(keys), keys)
        s.verify(worked['verify'])
        s.press(s.wait('#next'))

        got = s.write('x = 3')
        expect(f'{where}: -x = 3 to x = 3', got == '✗ 等號兩邊要同乘以 (−1)，不能只乘一邊。', got)
        expect(f'{where}: x = -3', s.write('x = -3') == '✓ 係數化為1', s.feedback())
        s.verify(data['questions'][1]['verify'])
        s.press(s.wait('#next'))

        keys = keypad(b)
        expect(f'{where}: the brackets of the question on the keypad',
               {'左中括號', '右中括號', '左大括號', '右大括號'} <= set(keys) and '又（帶分數）' not in keys, keys)
        layout_checks(b, 360, where + ' braces')
        expect(f'{where}: 4x = 14', s.write('4x = 14') == '✓ 合併同類項', s.feedback())
        expect(f'{where}: x = 7/2', s.write('x = 7/2') == '✓ 係數化為1', s.feedback())
        s.verify(data['questions'][2]['verify'])
        s.press(s.wait('#next'))

        expect(f'{where}: a mixed number written as the board writes it', '1又1/2 x − 1 = x + 1又1/2' in s.text(),
               s.text())
        expect(f'{where}: 又 on the keypad', '又（帶分數）' in keypad(b), keypad(b))
        got = s.write('1又1/2 x - x = 1又1/2 - 1')
        expect(f'{where}: a mixed number typed, a sign error', got.startswith('✗ 移項要變號'), got)
        b.screenshot().save(os.path.join(work, 'moves-360.png'))
        expect(f'{where}: the mixed number cleared', s.write('3x - 2 = 2x + 3') == '✓ 去分母', s.feedback())
    finally:
        b.quit()


def long_rows(renderer, work):
    """Rows far wider than a phone's screen: each goes on between two of its terms, whole and
    on the screen, in the rows, the buttons of find-the-error and the summary."""
    where = '360x640 long rows'
    tall = '(2x - 1)/3 - (x + 2)/4 + (3x - 5)/6 = (x - 7)/12 + 2[3(x - 1) - 4] - 5(x + 3)'
    page, data = practice_page(renderer, work, 'long', ['3x + 5 = 2x + 9', tall, '0.25(4x - 8) - 1.5(2x + 3) = 12.5% x - 3又1/4'])
    expect(f'{where}: the modes', [q['mode'] for q in data['questions']] == ['worked', 'faded', 'error'],
           [q['mode'] for q in data['questions']])
    b = Browser()
    try:
        s = on_a_phone(b, page)
        s.through_the_example(data['questions'][0])

        faded = data['questions'][1]
        layout_checks(b, 360, where)
        expect(f'{where}: the question read whole', tall.replace('-', '\u2212') in s.text(), s.text()[:200])
        b.screenshot().save(os.path.join(work, 'long-rows-360.png'))
        last = faded['rows'][-1]
        expect(f'{where}: the last row', s.write(last['row']) == '✓ ' + last['step'], s.feedback())
        s.verify(faded['verify'])
        layout_checks(b, 360, where + ' 驗算')
        s.press(s.wait('#next'))

        wrong = data['questions'][2]['wrong']
        layout_checks(b, 360, where + ' find the error')
        s.press(b.driver.find_elements(By.CSS_SELECTOR, 'ol.rows button.row')[wrong['at'] - 1])
        expect(f'{where}: the wrong row found', s.feedback().startswith('✓ 對，這一列錯了。'), s.feedback())
        # Written without a space, as a phone's keyboard makes it easy to: shown as written, and
        # broken between its terms all the same.
        typed = data['questions'][2]['rows'][wrong['at']]['row'].replace(' ', '')
        got = s.write(typed)
        expect(f'{where}: a row without spaces', got.startswith('✓'), got)
        kept = b.js('return [...document.querySelectorAll("ol.rows li.student .term")].map(t => t.textContent)')
        expect(f'{where}: a row without spaces in its terms', len(kept) > 1 and ''.join(kept) == typed.replace('-', '\u2212'),
               kept)
        layout_checks(b, 360, where + ' a row without spaces')
        s.press(s.wait('#finish'))
        s.wait('table.summary')
        layout_checks(b, 360, where + ' summary')
    finally:
        b.quit()


def closings(renderer, work):
    """An equation without a solution: the hint names its conclusion, a wrong conclusion's button
    leaves the entry as the student left it, the right one ends the question."""
    where = '360x640 conclusions'
    page, data = practice_page(renderer, work, 'closings', ['2x + 1 = 7', '3x + 1 = 3x + 2', '5x - 3 = 2x + 9'])
    question = data['questions'][1]
    expect(f'{where}: the question', (question['mode'], question['closing'], [r['row'] for r in question['rows']]) ==
           ('faded', '無解', ['3x + 1 = 3x + 2', '3x - 3x = 2 - 1', '0x = 1']), question)
    b = Browser()
    try:
        s = on_a_phone(b, page)
        s.through_the_example(data['questions'][0])
        expect(f'{where}: 0x = 1', s.write('0x = 1') == '✓ 合併同類項', s.feedback())
        s.press(s.wait('#hint'))
        expect(f'{where}: the hint', s.feedback() == '提示：請寫出結論「無解」。', s.feedback())
        s.wait('#entry').send_keys('x')
        s.press(s.button('任何數都是這個方程式的解'))
        expect(f'{where}: the wrong conclusion', s.feedback().startswith('✗'), s.feedback())
        expect(f'{where}: the entry as the student left it', b.js('return document.getElementById("entry").value') == 'x',
               b.js('return document.getElementById("entry").value'))
        layout_checks(b, 360, where)
        s.press(s.button('無解'))
        expect(f'{where}: the conclusion', s.feedback() == '✓ 答對了', s.feedback())
        s.wait('#next')
    finally:
        b.quit()


def main():
    renderer, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    new_moves(renderer, work)
    long_rows(renderer, work)
    closings(renderer, work)
    run(renderer, work, 360, 640, touch=True)
    run(renderer, work, 1024, 768, touch=False)
    print(f'{0 if failures else 1} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
