#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Without the worksheet's fonts (an empty font configuration) the window still starts and says,
# in its title strip and on stderr, which Debian packages to install.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
program=$1

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xvfb_start 1280x1024 200 230 || { echo "FAIL: Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }

printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/empty.conf"
FONTCONFIG_FILE="$work/empty.conf" "$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 30 xdotool search --sync --name '^Solverboard$' | head -n 1)
[[ -n $window ]] || fail "no window without the fonts: $(cat "$work/program.log")"
sentence='Fonts missing, so the layout is off: install the Debian packages fonts-liberation2, fonts-arphic-ukai, fonts-arphic-uming.'
grep -qxF "solverboard: $sentence" "$work/program.log" || fail "no sentence naming the packages: $(cat "$work/program.log")"
if [[ -n $window ]]; then
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The sentence's two lines of light text in the navy strip, where the title's glyphs would be.
  import -window root -crop "470x40+$((X + 1))+$((Y + 1))" "$work/strip.png"
  light=$(convert "$work/strip.png" -colorspace gray -threshold 40% -format '%[fx:int(mean*w*h+0.5)]' info:)
  [[ $light -gt 400 ]] || fail "the title strip shows only $light light pixels"
fi
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
