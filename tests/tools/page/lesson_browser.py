# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson page in a real browser: headless Chromium driven through chromedriver.

Shared by the page's tests and the measuring script in bench/: starting the browser, the
viewport at a given density, screenshots, the page's own data block, and the renderer.
"""

import io
import json
import os
import re
import shutil
import subprocess
import tempfile

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

BOARD_W, BOARD_H = 1024, 768
CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'


class Browser:
    """One headless Chromium with a fresh profile, removed again by quit()."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix='solverboard-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for a in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                  '--hide-scrollbars', '--user-data-dir=' + self.profile):
            options.add_argument(a)
        options.set_capability('goog:loggingPrefs', {'performance': 'ALL', 'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, args=None):
        return self.driver.execute_cdp_cmd(command, args or {})

    def viewport(self, scale, width=BOARD_W, height=BOARD_H, mobile=False):
        """The page sees a width x height viewport at `scale` device pixels to a CSS pixel."""
        self.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': mobile})

    def open(self, path):
        self.driver.get('file://' + os.path.abspath(path))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def screenshot(self):
        """The viewport, in device pixels."""
        shot = self.cdp('Page.captureScreenshot', {'format': 'png'})
        import base64
        return Image.open(io.BytesIO(base64.b64decode(shot['data']))).convert('RGB')

    def attribute(self, selector, name):
        return self.js('const e = document.querySelector(arguments[0]); return e && e.getAttribute(arguments[1]);',
                       selector, name)

    def question(self):
        return self.attribute('#board', 'data-question')

    def height(self):
        return int(self.attribute('#sheet', 'data-height'))

    def strokes(self):
        return int(self.attribute('#board', 'data-strokes'))


def lesson_data(path):
    """The JSON block the page's script reads."""
    with open(path, encoding='utf-8') as f:
        page = f.read()
    block = re.search(r'<script type="application/json" id="lesson-data">(.*?)</script>', page, re.S)
    return json.loads(block.group(1))


def render(renderer, *args, cwd=None):
    return subprocess.run([renderer, *args], check=True, capture_output=True, cwd=cwd).stdout
