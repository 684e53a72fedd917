# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson page driven in headless Chromium: its drawing against the renderer's PNG, the
steps against the board's, the bar, the pen and its history, the questions, the lesson's
history and a presenter remote's keys, and that it neither fetches nor needs anything.

usage: lesson_page_test.py RENDERER
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image, ImageChops, ImageFilter
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lesson_browser import Browser, lesson_data, render  # noqa: E402

RENDERER = None
SEED = 1000
PER_TYPE = 2
CAPTIONS = ['Q%02d' % n for n in range(1, 13)]
SHEET_X, SHEET_Y = 128, 42  # the worksheet's top-left on the board


def darkness(image):
    """How far each pixel is from white: 255 less its smallest channel."""
    r, g, b = image.split()
    return ImageChops.invert(ImageChops.darker(r, ImageChops.darker(g, b)))


def mask(image, threshold):
    return darkness(image).point(lambda v: 255 if v > threshold else 0)


def misplaced(a, b, reach):
    """Pixels clearly inked in `a` with no ink at all in `b` within `reach` pixels.

    Above 1x a lone device pixel does not count: the board's rasterizer leaves one at the start
    of some diagonal cancel strokes at 2x, a quarter of a worksheet pixel, while every glyph stem
    and line there is at least two device pixels across."""
    near = mask(b, 40).filter(ImageFilter.MaxFilter(2 * reach + 1))
    lost = ImageChops.subtract(mask(a, 160), near)
    if reach == 1:
        return lost.histogram()[255]
    box = lost.getbbox()
    if not box:
        return 0
    px = lost.load()
    found = 0
    for y in range(box[1], box[3]):
        for x in range(box[0], box[2]):
            if px[x, y] and any(px[x + dx, y + dy] for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                                if (dx or dy) and 0 <= x + dx < lost.width and 0 <= y + dy < lost.height):
                found += 1
    return found


def same_pixels(a, b):
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


def same_sheet(a, b):
    """The same sheet, to the raster's own noise: after touch input Chromium may raster an
    area again with antialiasing a few levels off, but a stroke left or lost differs by far more."""
    return a.size == b.size and ImageChops.difference(a, b).convert('L').point(
        lambda v: 255 if v > 48 else 0).getbbox() is None


class LessonPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix='solverboard-lesson-')
        cls.page = os.path.join(cls.folder, 'lesson.html')
        render(RENDERER, '--lesson', '--question', 'RANDOM', '--count', str(PER_TYPE), '--seed', str(SEED),
               '-o', cls.page)
        cls.data = lesson_data(cls.page)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.b = self.browser
        self.b.viewport(1)
        self.b.open(self.page)

    # -- helpers --------------------------------------------------------------------------
    def click(self, id):
        self.b.driver.find_element('css selector', '[data-id="%s"]' % id).click()

    def key(self, *keys):
        ActionChains(self.b.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.b.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def show(self, caption, seed):
        """Presses the caption's button until the page shows that question."""
        for _ in range(PER_TYPE + 1):
            if self.b.question() == '%s %d' % (caption, seed):
                return
            self.click(caption)
        self.fail('%s seed %d never shown' % (caption, seed))

    def sheet_shot(self, scale, rows=None):
        rows = rows if rows is not None else self.b.height()
        shot = self.b.screenshot()
        return shot.crop((SHEET_X * scale, SHEET_Y * scale, (SHEET_X + 775) * scale, (SHEET_Y + rows) * scale))

    def drawn_as(self, equation, *options):
        """The page's worksheet as far as it is uncovered, against the renderer's PNG of the
        typed equation (drawn with `options`)."""
        rows = min(self.b.height(), 577)
        png = os.path.join(self.folder, 'typed.png')
        render(RENDERER, '--equation', equation, *options, '--format', 'png', '-o', png)
        board = Image.open(png).convert('RGB').crop((0, 0, 775, rows))
        sheet = self.sheet_shot(1, rows)
        return misplaced(board, sheet, 1) == 0 and misplaced(sheet, board, 1) == 0

    def typed_lesson(self, name, lines):
        """A lesson page of the typed equations `lines`, one a line, as its plan."""
        equations = os.path.join(self.folder, name + '.txt')
        with open(equations, 'w', encoding='utf-8') as f:
            f.write(lines)
        page = os.path.join(self.folder, name + '.html')
        render(RENDERER, '--lesson', '--equations', equations, '-o', page)
        return page

    def board_json(self, caption, seed):
        """The board's own record of a question: the renderer's JSON."""
        return json.loads(render(RENDERER, '--question', caption, '--seed', str(seed)))

    def sheet_point(self, x, y):
        """Moves to worksheet pixel (x, y) at 1x, from the element's centre."""
        return (SHEET_X + x, SHEET_Y + y)

    def drag(self, points):
        """Presses at the first worksheet point, moves through the others and releases (1x)."""
        actions = ActionBuilder(self.b.driver, duration=0)
        actions.pointer_action.move_to_location(SHEET_X + points[0][0], SHEET_Y + points[0][1])
        actions.pointer_action.pointer_down()
        for x, y in points[1:]:
            actions.pointer_action.move_to_location(SHEET_X + x, SHEET_Y + y)
        actions.pointer_action.pointer_up()
        actions.perform()

    # -- the drawing ----------------------------------------------------------------------
    def test_every_type_drawn_where_the_renderer_draws_it_at_1x_and_2x(self):
        for scale in (1, 2):
            self.b.viewport(scale)
            for t, caption in enumerate(CAPTIONS):
                for j in range(PER_TYPE):
                    seed = SEED + t * PER_TYPE + j
                    with self.subTest(scale=scale, caption=caption, seed=seed):
                        self.b.open(self.page)
                        self.show(caption, seed)
                        self.key(Keys.END)
                        rows = min(self.b.height(), 577)
                        page = self.sheet_shot(scale, rows)
                        png = os.path.join(self.folder, 'q.png')
                        render(RENDERER, '--question', caption, '--seed', str(seed), '--format', 'png',
                               '--scale', str(scale), '-o', png)
                        board = Image.open(png).convert('RGB').crop((0, 0, 775 * scale, rows * scale))
                        self.assertEqual(page.size, board.size)
                        # Placement: every clearly inked pixel of either has ink within one
                        # worksheet pixel in the other.
                        self.assertEqual(misplaced(board, page, scale), 0, 'ink of the board missing in the page')
                        self.assertEqual(misplaced(page, board, scale), 0, 'ink in the page the board lacks')
                        # Colour: where both are fully inked, the same colour.
                        self.assertLess(self.colour_mismatch(board, page), 0.02)

    @staticmethod
    def colour_mismatch(a, b):
        solid = ImageChops.multiply(mask(a, 200), mask(b, 200))
        count = solid.histogram()[255]
        if not count:
            return 0
        far = ImageChops.difference(a, b).convert('L').point(lambda v: 255 if v > 120 else 0)
        return ImageChops.multiply(far, solid).histogram()[255] / count

    # -- steps and the bar ----------------------------------------------------------------
    def test_step_keys_move_through_the_boards_steps(self):
        for caption, seed in (('Q06', SEED + 10), ('Q11', SEED + 21), ('Q02', SEED + 2)):
            with self.subTest(caption=caption):
                self.b.open(self.page)
                self.show(caption, seed)
                steps = self.board_json(caption, seed)['steps']
                self.assertEqual(self.b.height(), steps[0])
                forward = [Keys.PAGE_DOWN, Keys.SPACE, Keys.ARROW_RIGHT, Keys.ARROW_DOWN]
                for i, s in enumerate(steps[1:]):
                    self.key(forward[i % 4])
                    self.assertEqual(self.b.height(), s)
                backward = [Keys.PAGE_UP, Keys.ARROW_LEFT, Keys.ARROW_UP, Keys.BACKSPACE]
                for i, s in enumerate(reversed(steps[:-1])):
                    self.key(backward[i % 4])
                    self.assertEqual(self.b.height(), s)
                self.key(Keys.END)
                self.assertEqual(self.b.height(), steps[-1])
                self.key(Keys.HOME)
                self.assertEqual(self.b.height(), steps[0])

    def test_the_bar_moves_at_the_release_within_the_boards_limits(self):
        self.show('Q01', SEED)
        steps = self.board_json('Q01', SEED)['steps']
        start = self.b.height()
        # A height well away from every step, so that it stays where it is dropped.
        free = next(h for h in range(start + 20, 560) if min(abs(h - s) for s in steps) > 10)
        # Held: the hatched line shows where the bar would go; the bar stays.
        held = ActionBuilder(self.b.driver, duration=0)
        held.pointer_action.move_to_location(SHEET_X + 300, SHEET_Y + start + 1)
        held.pointer_action.pointer_down()
        held.pointer_action.move_to_location(SHEET_X + 300, SHEET_Y + free + 1)
        held.perform()
        self.assertEqual(self.b.height(), start)
        self.assertEqual(self.b.attribute('#hatch', 'visibility'), 'visible')
        self.assertEqual(int(float(self.b.attribute('#hatch', 'y'))), free)
        released = ActionBuilder(self.b.driver, duration=0)
        released.pointer_action.pointer_up()
        released.perform()
        self.assertEqual(self.b.height(), free)
        self.assertEqual(self.b.attribute('#hatch', 'visibility'), 'hidden')
        # A click on the bar leaves it where it is.
        self.drag([(300, free + 1), (300, free + 1)])
        self.assertEqual(self.b.height(), free)
        # A release 5 pixels short of a step, or past it, lands on the step.
        for miss in (-5, 5):
            self.drag([(300, free + 1), (300, steps[2] + miss + 1)])
            self.assertEqual(self.b.height(), steps[2])
            self.drag([(300, steps[2] + 1), (300, free + 1)])
            self.assertEqual(self.b.height(), free)
        # Far down: the pane's limit; up to the least height: closed (0); a key reopens it.
        self.drag([(300, free + 1), (300, 724)])
        self.assertEqual(self.b.height(), 692)
        self.drag([(300, 693), (300, 0)])
        self.assertEqual(self.b.height(), 0)
        self.key(Keys.PAGE_DOWN)
        self.assertEqual(self.b.height(), start)
        # A press on the grip under the bar takes the bar too, and so does a press on a swatch
        # the grip is drawn over.
        self.drag([(300, start + 9), (300, free + 9)])
        self.assertEqual(self.b.height(), free)
        self.drag([(300, free + 1), (300, 646)])
        self.assertEqual(self.b.height(), 645)
        swatch = self.b.driver.find_elements('css selector', '.swatch')[1]  # the blue one
        self.assertEqual((swatch.rect['x'], swatch.rect['y']), (SHEET_X + 625, SHEET_Y + 650))
        self.drag([(640, 651), (640, 600)])
        self.assertEqual(self.b.height(), 594)
        # The current colour's bar, within the grip, takes it too.
        self.drag([(300, 595), (300, 630)])
        self.drag([(700, 634), (700, 600)])
        self.assertEqual(self.b.height(), 595)
        self.assertEqual(self.b.attribute('.swatch', 'style').count('rgb(0, 0, 255)'), 1)  # the pen kept blue

    def test_a_stroke_begun_on_the_cover_uncovers_nothing(self):
        self.show('Q01', SEED)
        steps = self.board_json('Q01', SEED)['steps']
        start = self.b.height()
        self.assertEqual(start, steps[0])
        before = self.b.screenshot()
        # The grip, as the board draws it: its shade, and its dots from the sheet's left.
        self.assertEqual(before.getpixel((SHEET_X + 300, SHEET_Y + start + 3))[:3], (0x70, 0xEC, 0x70))
        self.assertEqual(before.getpixel((SHEET_X + 1, SHEET_Y + start + 6))[:3], (0x2E, 0x9E, 0x2E))
        self.assertEqual(before.getpixel((SHEET_X + 4, SHEET_Y + start + 10))[:3], (0x2E, 0x9E, 0x2E))
        self.assertEqual(before.getpixel((SHEET_X + 300, SHEET_Y + start + 15))[:3], (0x80, 0xFF, 0x80))
        middle = (start + 725) // 2
        for what, stroke in (('mouse, down to the foot', lambda: self.drag([(300, middle), (310, 650), (320, 724)])),
                             ('mouse, up over the worksheet', lambda: self.drag([(300, middle), (360, 40)])),
                             ('mouse, from under the grip', lambda: self.drag([(300, start + 15), (300, 700)])),
                             ('touch, down to the foot',
                              lambda: self.touch([(300, middle), (310, 650), (320, 724), (320, 724)]))):
            stroke()
            self.assertEqual(self.b.height(), start, what)
            self.assertEqual(self.b.strokes(), 0, what)
            self.assertEqual(self.b.attribute('#hatch', 'visibility'), 'hidden', what)
            self.assertTrue(same_pixels(self.b.screenshot(), before), what)
        # From the grip, by finger, to 9 rows under the third step less 3: it lands on the step
        # (the finger lifts where it last moved to).
        self.touch([(300, start + 9), (300, 200), (300, steps[2] + 9 - 3), (300, steps[2] + 9 - 3)])
        self.assertEqual(self.b.height(), steps[2])
        self.assertEqual(self.b.strokes(), 0)
        # Over the grip the mouse pointer says it can be dragged; lower on the cover it does not.
        for row, cursor in ((steps[2] + 14, 'ns-resize'), (steps[2] + 15, '')):
            hover = ActionBuilder(self.b.driver, duration=0)
            hover.pointer_action.move_to_location(SHEET_X + 300, SHEET_Y + row)
            hover.perform()
            self.assertEqual(self.b.js("return document.getElementById('sheet').style.cursor"), cursor, row)

    # -- the pen --------------------------------------------------------------------------
    def test_pen_strokes_by_mouse_and_touch_with_undo_redo_and_clear(self):
        self.show('Q06', SEED + 10)
        self.key(Keys.END)
        empty = self.sheet_shot(1)
        self.drag([(100, 60), (160, 90), (220, 70), (260, 120)])
        self.assertEqual(self.b.strokes(), 1)
        one = self.sheet_shot(1)
        self.assertFalse(same_sheet(one, empty))
        # The ink is in the current colour: red after the red swatch.
        self.b.js("document.querySelectorAll('.swatch')[2].dispatchEvent(new PointerEvent('pointerdown', {bubbles: true}))")
        self.touch([(400, 200), (450, 230), (500, 210)])
        self.assertEqual(self.b.strokes(), 2)
        two = self.sheet_shot(1)
        red = two.crop((440, 215, 460, 245)).getcolors(4000)
        self.assertTrue(any(c[0] > 200 and c[1] < 60 and c[2] < 60 for _, c in red), 'no red ink')
        # Touch on the worksheet neither scrolls nor zooms the page.
        self.assertEqual(self.b.js('return [scrollX, scrollY, visualViewport.scale]'), [0, 0, 1])

        self.chord(Keys.CONTROL, 'z')
        self.assertTrue(same_sheet(self.sheet_shot(1), one))
        self.chord(Keys.CONTROL, 'z')
        self.assertTrue(same_sheet(self.sheet_shot(1), empty))
        self.chord(Keys.CONTROL, 'y')
        self.assertTrue(same_sheet(self.sheet_shot(1), one))
        ActionChains(self.b.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys('z') \
            .key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        self.assertTrue(same_sheet(self.sheet_shot(1), two))
        # Delete clears, and is taken back like a stroke.
        self.key(Keys.DELETE)
        self.assertTrue(same_sheet(self.sheet_shot(1), empty))
        self.chord(Keys.CONTROL, 'z')
        self.assertTrue(same_sheet(self.sheet_shot(1), two))
        # The on-page buttons do the same.
        self.click('undo')
        self.assertTrue(same_sheet(self.sheet_shot(1), one))
        self.click('redo')
        self.assertTrue(same_sheet(self.sheet_shot(1), two))
        self.click('clear')
        self.assertTrue(same_sheet(self.sheet_shot(1), empty))
        self.click('undo')
        self.assertTrue(same_sheet(self.sheet_shot(1), two))
        # A new question wipes the ink and its history.
        self.click('Q03')
        self.assertEqual(self.b.strokes(), 0)
        self.chord(Keys.CONTROL, 'z')
        self.assertEqual(self.b.strokes(), 0)

    def test_a_reader_may_zoom_the_page_while_the_worksheet_keeps_the_pen(self):
        # Headless Chromium synthesises no pinch, so the test reads what the browser made of the
        # page: a viewport that may be zoomed, two-finger zoom on the page, the pen's touch-action
        # on the worksheet (a finger there draws, as the pen test shows).
        self.b.viewport(1, mobile=True)
        self.b.open(self.page)
        meta = self.b.attribute('meta[name="viewport"]', 'content').replace(' ', '')
        self.assertNotIn('user-scalable=no', meta)
        self.assertNotIn('maximum-scale=1', meta)
        style = "return getComputedStyle(document.querySelector(arguments[0])).touchAction"
        self.assertEqual(self.b.js(style, 'body'), 'pinch-zoom')
        self.assertEqual(self.b.js(style, '#sheet'), 'none')

    def touch(self, points, board=(0, 0, 1)):
        """A finger drawn through worksheet points, by DevTools' touch emulation, on a board
        whose top-left is at `board`[:2] in the viewport, scaled by `board`[2]."""
        left, top, k = board
        self.b.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        kinds = ['touchStart'] + ['touchMove'] * (len(points) - 2) + ['touchEnd']
        for kind, (x, y) in zip(kinds, points):
            tp = [] if kind == 'touchEnd' else [{'x': left + k * (SHEET_X + x), 'y': top + k * (SHEET_Y + y), 'id': 1}]
            self.b.cdp('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': tp})
        self.b.cdp('Emulation.setTouchEmulationEnabled', {'enabled': False})

    # -- questions ------------------------------------------------------------------------
    def test_each_button_shows_its_type_in_turn(self):
        for t, caption in enumerate(CAPTIONS):
            shown = []
            for _ in range(PER_TYPE + 1):
                self.click(caption)
                shown.append(self.b.question())
            first = SEED + t * PER_TYPE
            expected = ['%s %d' % (caption, first + j) for j in range(PER_TYPE)]
            if caption == 'Q01':  # the page opens on the lesson's first question
                expected = expected[1:] + expected[:1]
            self.assertEqual(shown, (expected + expected)[:PER_TYPE + 1])

    def test_random_covers_the_twelve_types_in_each_cycle(self):
        for cycle in range(3):
            types = []
            for i in range(12):
                self.click('RANDOM')
                types.append(self.b.question().split()[0])
                if i == 5:
                    self.click('Q04')  # other buttons between do not change the cycle
            self.assertEqual(sorted(types), CAPTIONS, 'cycle %d' % cycle)

    # -- the lesson's history and a presenter remote --------------------------------------
    def test_history_keeps_each_question_as_it_was_left(self):
        self.show('Q06', SEED + 10)
        self.key(Keys.PAGE_DOWN)
        self.drag([(100, 60), (200, 80)])
        first = self.sheet_shot(1, 725)
        first_height = self.b.height()
        self.click('Q11')
        self.drag([(300, 100), (400, 130)])
        self.key(Keys.END)
        second = self.sheet_shot(1, 725)
        # PageUp from the question alone goes back; so does Alt+Left from anywhere.
        self.chord(Keys.ALT, Keys.ARROW_LEFT)
        self.assertTrue(same_pixels(self.sheet_shot(1, 725), first))
        self.assertEqual(self.b.height(), first_height)
        self.chord(Keys.ALT, Keys.ARROW_RIGHT)
        self.assertTrue(same_pixels(self.sheet_shot(1, 725), second))
        # PageDown at the end of the solution goes forward, and nothing past the newest.
        self.key(Keys.PAGE_DOWN)
        self.assertTrue(same_pixels(self.sheet_shot(1, 725), second))
        self.key(Keys.HOME)
        self.key(Keys.PAGE_UP)
        self.assertTrue(same_pixels(self.sheet_shot(1, 725), first))
        self.key(Keys.END)
        self.key(Keys.PAGE_DOWN)
        self.assertEqual(self.b.question(), 'Q11 %d' % (SEED + 20))

    def test_remote_keys_never_lose_the_board(self):
        self.show('Q07', SEED + 12)
        self.drag([(100, 60), (200, 80)])
        before = self.sheet_shot(1, 725)
        self.b.js('window.notReloaded = true')
        # B and "." blank the page; any key or click brings it back unchanged.
        for blank, back in (('b', Keys.PAGE_DOWN), ('.', 'x'), ('B', None)):
            self.key(blank)
            self.assertTrue(self.b.js("return !document.getElementById('blank').hidden"))
            if back is None:
                self.b.driver.find_element('css selector', '#blank').click()
            else:
                self.key(back)
            self.assertTrue(same_pixels(self.sheet_shot(1, 725), before), 'after %r' % blank)
        # F5 and Shift+F5 (a remote's start button) enter full screen and never reload.
        self.key(Keys.F5)
        self.assertTrue(self.b.js('return window.notReloaded === true'))
        self.assertTrue(self.full_screen_becomes(True))
        self.b.js('return document.exitFullscreen()')
        self.assertTrue(self.full_screen_becomes(False))
        self.chord(Keys.SHIFT, Keys.F5)
        self.assertTrue(self.full_screen_becomes(True))
        self.assertTrue(self.b.js('return window.notReloaded === true'))
        self.assertEqual(self.b.question(), 'Q07 %d' % (SEED + 12))
        self.assertEqual(self.b.strokes(), 1)

    def full_screen_becomes(self, wanted):
        """Whether the page enters (or leaves) full screen within 3 s: the browser does it after
        the key or click returns, later on a busy machine."""
        for _ in range(60):
            if self.b.js('return !!document.fullscreenElement') == wanted:
                return True
            time.sleep(0.05)
        return False

    def test_full_screen_button_and_f11(self):
        self.click('fullscreen')
        self.assertTrue(self.full_screen_becomes(True))
        self.click('fullscreen')
        self.assertTrue(self.full_screen_becomes(False))
        self.key(Keys.F11)
        self.assertTrue(self.full_screen_becomes(True))

    # -- the page as a file ---------------------------------------------------------------
    def test_the_board_scales_to_any_viewport_centred(self):
        for w, h in ((640, 360), (800, 1280), (3840, 2160)):
            self.b.viewport(1, w, h)
            self.b.open(self.page)
            r = self.b.js("const r = document.getElementById('board').getBoundingClientRect();"
                          "return [r.left, r.top, r.width, r.height]")
            k = min(w / 1024, h / 768)
            for got, want in zip(r, [(w - 1024 * k) / 2, (h - 768 * k) / 2, 1024 * k, 768 * k]):
                self.assertAlmostEqual(got, want, delta=0.5)

    def test_a_phone_held_sideways_shows_the_whole_board_and_takes_a_finger(self):
        # A phone's browser lays a page out 980 pixels wide or wider where the page overflows,
        # and shows it shrunk; the board must fit the screen itself, by its 740 x 360 pixels, and
        # again when the phone is turned upright and back.
        dpr = 3
        rect = ("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                "return [r.left, r.top, r.right, r.bottom]")

        def fitted(w, h):
            """The board's place on a w x h screen, checked: centred, as large as it fits."""
            seen = self.b.js('const v = visualViewport; return [v.offsetLeft, v.offsetTop, v.width, v.height, v.scale]')
            self.assertEqual(seen, [0, 0, w, h, 1])
            k = min(w / 1024, h / 768)
            left, top = (w - 1024 * k) / 2, (h - 768 * k) / 2
            for got, want in zip(self.b.js(rect, '#board'), [left, top, left + 1024 * k, top + 768 * k]):
                self.assertAlmostEqual(got, want, delta=0.5)
            sheet = self.b.js(rect, '#sheet')
            self.assertTrue(0 <= sheet[0] < sheet[2] <= w and 0 <= sheet[1] < sheet[3] <= h, sheet)
            self.assertLessEqual(self.b.js('return document.documentElement.scrollWidth'), w)
            return left, top, k, sheet

        self.b.viewport(dpr, 740, 360, mobile=True)
        self.b.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        self.addCleanup(self.b.cdp, 'Emulation.setTouchEmulationEnabled', {'enabled': False})
        self.b.open(self.page)
        left, top, k, sheet = fitted(740, 360)
        # On the screen: the cover's green at the foot of the sheet, the page's dark beside it.
        shot = self.b.screenshot()
        self.assertEqual(shot.size, (740 * dpr, 360 * dpr))
        self.assertEqual(shot.getpixel((int((sheet[0] + sheet[2]) / 2 * dpr), int(sheet[3] * dpr) - 2)), (0x80, 0xFF, 0x80))
        self.assertEqual(shot.getpixel((int(left * dpr) - 2, 180 * dpr)), (0x20, 0x20, 0x20))
        # A finger takes the bar by its grip down to a step, and the step key uncovers the next.
        self.show('Q01', SEED)
        steps = self.board_json('Q01', SEED)['steps']
        start = self.b.height()
        self.touch([(300, start + 9), (300, 200), (300, steps[2] + 9 - 3), (300, steps[2] + 9 - 3)], (left, top, k))
        self.assertEqual(self.b.height(), steps[2])
        self.assertEqual(self.b.strokes(), 0)
        self.key(Keys.PAGE_DOWN)
        self.assertEqual(self.b.height(), steps[3])
        # Turned upright and back: fitted each time, the board as it was.
        for w, h in ((360, 740), (740, 360)):
            self.b.viewport(dpr, w, h, mobile=True)
            # The page hears of the new size with the next frames.
            self.b.driver.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')
            fitted(w, h)
            self.assertEqual(self.b.height(), steps[3])

    def test_offline_nothing_is_requested(self):
        self.b.cdp('Network.enable')
        self.b.cdp('Network.setBlockedURLs', {'urls': ['*']})
        self.b.driver.get_log('performance')
        self.b.open(self.page)
        self.click('Q09')
        self.key(Keys.END)
        self.drag([(100, 60), (200, 80)])
        requests = []
        for entry in self.b.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                requests.append(message['params']['request']['url'])
        self.b.cdp('Network.setBlockedURLs', {'urls': []})
        # The page itself, and the logo it carries inline.
        self.assertEqual([u for u in requests if not u.startswith(('file://', 'data:'))], [])
        self.assertEqual(len([u for u in requests if u.startswith('file://')]), 1)
        self.assertEqual([e for e in self.b.js("return performance.getEntriesByType('resource').map(e => e.name)")
                          if not e.startswith('data:')], [])
        # Drawn all the same, glyphs included, and the page ran without a complaint.
        self.assertGreater(self.b.js("return document.querySelectorAll('#ops use').length"), 20)
        self.assertEqual([e for e in self.b.driver.get_log('browser') if e['level'] == 'SEVERE'], [])

    def test_texts_with_markup_stay_text(self):
        # Every text read from input reaches the page in its data block, as the renderer
        # escapes it; here a caption and a command full of markup stand for any such text.
        with open(self.page, encoding='utf-8') as f:
            page = f.read()
        hostile = '<img src=x onerror="window.ran=1"></script><script>window.ran=2</script>'
        escaped = json.dumps(hostile)[1:-1].replace('<', '\\u003c').replace('>', '\\u003e').replace('&', '\\u0026')
        self.assertNotIn('<', escaped)
        self.assertIn('"caption":"Q01","ops"', page)
        page = page.replace('"caption":"Q01","ops"', '"caption":"%s","ops"' % escaped, 1)
        page = page.replace('"command":"', '"command":"' + escaped, 1)
        crafted = os.path.join(self.folder, 'crafted.html')
        with open(crafted, 'w', encoding='utf-8') as f:
            f.write(page)
        self.b.open(crafted)
        self.assertEqual(self.b.question(), '%s %d' % (hostile, SEED))  # shown as the text it is
        self.assertIsNone(self.b.js('return window.ran'))
        self.assertEqual(self.b.js("return document.querySelectorAll('img').length"), 1)  # the logo
        self.assertEqual(self.b.js("return document.querySelectorAll('script').length"), 2)

    def test_a_lesson_of_typed_equations(self):
        page = self.typed_lesson(
            'typed', '3/4 x = 12\nx × 30% + 0.5 = 2.6\n# the next two are Q10 and Q06 again\n(x - 3)/4 = 5\n2/3 y = 8\n')

        def drawn_as(equation):
            """The page's worksheet, uncovered to its end, against the renderer's PNG of it."""
            self.key(Keys.END)
            return self.drawn_as(equation)

        self.b.open(page)
        self.assertTrue(drawn_as('3/4 x = 12'))  # the file's first equation opens the lesson, as typed
        # A typed equation is drawn as typed, whatever its shape: no button's question, so the
        # buttons of the types its shape looks like do nothing.
        self.click('Q06')
        self.assertTrue(drawn_as('3/4 x = 12'))
        # RANDOM takes the file's equations, in its order.
        self.click('RANDOM')
        self.assertTrue(drawn_as('x × 30% + 0.5 = 2.6'))
        self.assertFalse(drawn_as('3/4 x = 12'))
        captions = {self.b.question().split()[0]}
        for _ in range(2):
            self.click('RANDOM')
            captions.add(self.b.question().split()[0])
        self.assertTrue(drawn_as('2/3 y = 8'))
        self.assertEqual(captions, {'自訂'})

    def test_a_plan_is_walked_in_its_order_with_pagedown(self):
        page = self.typed_lesson('plan', '# in this order\n3/4 x = 12\n\n(x - 3)/4 = 5\n2/3 y = 8\nx × 30% + 0.5 = 2.6\n')
        self.b.open(page)
        index = lambda: self.b.js("return document.getElementById('board').dataset.index")
        past_end = lambda: self.b.js("return document.getElementById('board').dataset.planEnd || null")
        # PageDown alone: each step of a question, then at its end the file's next line.
        for line in range(4):
            self.assertEqual(index(), str(line))
            steps = self.data_steps(page, line)
            self.assertEqual(self.b.height(), steps[0])
            for h in steps[1:]:
                self.key(Keys.PAGE_DOWN)
                self.assertEqual(self.b.height(), h)
            self.key(Keys.PAGE_DOWN)
        # Past the end the last question stays, and the page's state says why.
        self.assertEqual(index(), '3')
        self.assertEqual(past_end(), 'true')
        self.key(Keys.PAGE_DOWN)
        self.assertEqual(index(), '3')
        # PageUp from the question alone goes back as it was left; PageDown forward again.
        self.key(Keys.HOME)
        self.key(Keys.PAGE_UP)
        self.assertEqual(index(), '2')
        self.assertEqual(self.b.height(), self.data_steps(page, 2)[-1])
        self.key(Keys.PAGE_DOWN)
        self.assertEqual(index(), '3')
        self.assertIsNone(past_end())

    def test_a_tall_solution_goes_on_to_its_second_sheet_with_pagedown(self):
        tall = '(2x - 1)/3 - (x + 2)/4 + (3x - 5)/6 = (x - 7)/12 + 2[3(x - 1) - 4] - 5(x + 3)'
        equations = os.path.join(self.folder, 'tall.txt')
        with open(equations, 'w', encoding='utf-8') as f:
            f.write(tall + '\n3/4 x = 12\n')
        page = os.path.join(self.folder, 'tall.html')
        render(RENDERER, '--lesson', '--equations', equations, '-o', page)
        first = lesson_data(page)['questions'][0]
        self.assertEqual(len(first['more']), 1)
        second = first['more'][0]
        # The renderer's PNG has the sheets one under the other.
        png = os.path.join(self.folder, 'tall.png')
        render(RENDERER, '--equation', tall, '--format', 'png', '-o', png)
        board = Image.open(png).convert('RGB')
        self.assertEqual(board.size, (775, 2 * 577))
        self.b.open(page)
        sheet = lambda: self.b.js("return document.getElementById('board').dataset.sheet")
        index = lambda: self.b.js("return document.getElementById('board').dataset.index")
        for h in first['steps'][1:]:
            self.key(Keys.PAGE_DOWN)
            self.assertEqual(self.b.height(), h)
        self.assertEqual((index(), sheet()), ('0', '0'))
        self.drag([(300, 60), (400, 80)])  # ink on the first sheet
        self.key(Keys.PAGE_DOWN)
        self.assertEqual((index(), sheet()), ('0', '1'))
        self.assertEqual(self.b.height(), second['reveal'])
        self.assertEqual(self.b.js("return document.getElementById('board').dataset.strokes"), '0')
        # The second sheet, （續） at its top, as the renderer drew it under the first.
        self.key(Keys.END)
        rows = min(self.b.height(), 577)
        shot = self.sheet_shot(1, rows)
        below = board.crop((0, 577, 775, 577 + rows))
        self.assertEqual(misplaced(below, shot, 1), 0)
        self.assertEqual(misplaced(shot, below, 1), 0)
        # PageUp from its first step turns back to the first sheet as it was left, with its ink.
        self.key(Keys.HOME)
        self.key(Keys.PAGE_UP)
        self.assertEqual((index(), sheet()), ('0', '0'))
        self.assertEqual(self.b.height(), first['steps'][-1])
        self.assertEqual(self.b.js("return document.getElementById('board').dataset.strokes"), '1')
        # On past the second sheet's end to the plan's next equation.
        self.key(Keys.PAGE_DOWN)
        self.key(Keys.END)
        self.key(Keys.PAGE_DOWN)
        self.assertEqual((index(), sheet()), ('1', '0'))

    def test_the_check_key_turns_the_check_off_and_on(self):
        page = self.typed_lesson('check', '3x + 1 = x - 3\nx + 1 = 3\n')
        data = lesson_data(page)
        check = lambda: self.b.js("return document.getElementById('board').dataset.check")
        index = lambda: self.b.js("return document.getElementById('board').dataset.index")

        drawn_as = self.drawn_as

        self.b.open(page)
        first = data['questions'][0]
        self.assertIn('plain', first)
        self.assertEqual(len(first['steps']), len(first['plain']['steps']) + 1)
        # On from the start: the check is the last step, drawn as the board draws it.
        for h in first['steps'][1:]:
            self.key(Keys.PAGE_DOWN)
            self.assertEqual(self.b.height(), h)
        self.assertTrue(drawn_as('3x + 1 = x - 3'))
        # C: drawn again without it, uncovered to its new last step; C again brings it back,
        # as many steps uncovered as before (the answer), and PageDown uncovers the check.
        self.key('c')
        self.assertEqual(check(), 'false')
        self.assertEqual(self.b.height(), first['plain']['steps'][-1])
        self.assertTrue(drawn_as('3x + 1 = x - 3', '--no-check'))
        self.key('c')
        self.assertEqual(check(), 'true')
        self.assertEqual(self.b.height(), first['steps'][-2])
        self.key(Keys.PAGE_DOWN)
        self.assertEqual(self.b.height(), first['steps'][-1])
        self.assertTrue(drawn_as('3x + 1 = x - 3'))
        # Past the check, the plan's next; drawn without its check while the key has it off.
        self.key('c')
        self.key(Keys.PAGE_DOWN)
        self.assertEqual(index(), '1')
        self.key(Keys.END)
        self.assertEqual(self.b.height(), data['questions'][1]['plain']['steps'][-1])
        self.assertTrue(drawn_as('x + 1 = 3', '--no-check'))

    def test_the_check_turned_off_and_on_at_the_answer_comes_back_covered(self):
        # With its check the solution keeps to one sheet without its multiplied row, so the two
        # drawings have as many steps; and the check that takes a sheet of its own.
        page = self.typed_lesson('covered', '(x + 1)/2 = (x - 1)/3\nx/2 + 1 = 5/4\n')
        data = lesson_data(page)
        board = lambda what: self.b.js("return document.getElementById('board').dataset.%s" % what)
        self.b.open(page)
        first = data['questions'][0]
        self.assertEqual(len(first['steps']), len(first['plain']['steps']))
        # At the check, C twice: the answer, its check covered, as the board leaves it.
        self.key(Keys.END)
        self.key('c')
        self.assertEqual(self.b.height(), first['plain']['steps'][-1])
        self.key('c')
        self.assertEqual(board('check'), 'true')
        self.assertEqual(self.b.height(), first['steps'][-2])
        # A solution on more than one sheet keeps its step too, on its first sheet.
        self.key(Keys.PAGE_DOWN, Keys.PAGE_DOWN)
        second = data['questions'][1]
        self.assertEqual(len(second['more']), 1)
        self.key(Keys.END)
        self.key('c')
        self.assertEqual((board('index'), board('sheet')), ('1', '0'))
        self.assertEqual(self.b.height(), second['plain']['steps'][-1])
        self.key('c')
        self.assertEqual(self.b.height(), second['steps'][-1])
        # On the check's own sheet C turns the setting alone, as on the board.
        self.key(Keys.PAGE_DOWN)
        shown = self.b.height()
        self.key('c')
        self.assertEqual((board('index'), board('sheet'), board('check')), ('1', '1', 'false'))
        self.assertEqual(self.b.height(), shown)

    def data_steps(self, page, i):
        return lesson_data(page)['questions'][i]['steps']

    def test_same_command_same_bytes(self):
        # A few runs: each process lays its texts out afresh, with its own hash seeds.
        with open(self.page, 'rb') as f:
            first = f.read()
        again = os.path.join(self.folder, 'again.html')
        for _ in range(3):
            render(RENDERER, '--lesson', '--question', 'RANDOM', '--count', str(PER_TYPE), '--seed', str(SEED),
                   '-o', again)
            with open(again, 'rb') as f:
                self.assertEqual(f.read(), first)

    def test_logo_opens_only_a_web_address_in_a_new_tab(self):
        link = self.b.js("const a = document.querySelector('a.logo'); return a && [a.protocol, a.target, a.rel]")
        self.assertIsNotNone(link)
        self.assertIn(link[0], ('http:', 'https:'))
        self.assertEqual(link[1:], ['_blank', 'noopener'])
        plain = os.path.join(self.folder, 'nolink.html')
        env = dict(os.environ, SOLVERBOARD_LOGO_URL='javascript:alert(1)')
        subprocess.run([RENDERER, '--lesson', '--question', 'Q01', '--count', '1', '--seed', '1', '-o', plain],
                       check=True, env=env, capture_output=True)
        self.b.open(plain)
        self.assertEqual(self.b.js("return document.querySelectorAll('a').length"), 0)


class SecondEngine(unittest.TestCase):
    """Firefox, headless, where it is installed: the page opens on its first question drawn
    where the renderer draws it (no driver: Firefox's own screenshot of the opened page)."""

    @unittest.skipUnless(shutil.which('firefox-esr'), 'firefox-esr is not installed')
    def test_first_question_drawn_where_the_renderer_draws_it(self):
        folder = tempfile.mkdtemp(prefix='solverboard-firefox-')
        try:
            for caption, seed in (('Q06', 5), ('Q11', 8)):
                with self.subTest(caption=caption):
                    page = os.path.join(folder, 'lesson.html')
                    render(RENDERER, '--lesson', '--question', caption, '--count', '1', '--seed', str(seed),
                           '-o', page)
                    shot = os.path.join(folder, 'shot.png')
                    profile = tempfile.mkdtemp(dir=folder)
                    subprocess.run(['firefox-esr', '--headless', '--no-remote', '--profile', profile, '--screenshot',
                                    shot, '--window-size=1024,768', 'file://' + page],
                                   check=True, capture_output=True, timeout=120)
                    reveal = lesson_data(page)['questions'][0]['reveal']
                    png = os.path.join(folder, 'q.png')
                    render(RENDERER, '--question', caption, '--seed', str(seed), '--format', 'png', '-o', png)
                    board = Image.open(png).convert('RGB').crop((0, 0, 775, reveal))
                    sheet = Image.open(shot).convert('RGB').crop((SHEET_X, SHEET_Y, SHEET_X + 775, SHEET_Y + reveal))
                    self.assertEqual(misplaced(board, sheet, 1), 0, 'ink of the board missing in the page')
                    self.assertEqual(misplaced(sheet, board, 1), 0, 'ink in the page the board lacks')
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == '__main__':
    RENDERER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
