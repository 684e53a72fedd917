#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on screens it does not fit at 1:1, under Xvfb: on 1920 x 1080 at 150 % the
# board is shown scaled down to the whole screen height and the shown buttons draw their
# question types; on 1920 x 1080 at 100 % F11 fills the screen and F11 (or Escape) brings the
# 1024 x 768 window back.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
program=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Starts Xvfb with a screen of $1 (WxH) and the program with the rest of the arguments as
# environment; sets $window to the shown window.
start() {
  local geometry=$1
  shift
  xvfb_start "$geometry" 231 260 || { echo "FAIL: Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }
  env "$@" "$program" >"$work/program.log" 2>&1 &
  pids+=($!)
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Solverboard$' | head -n 1)
  [[ -n $window ]] || { echo "FAIL: no window"; cat "$work/program.log"; echo "0 passed, 1 failed"; exit 1; }
  sleep 0.8
}
geometry() { eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Solverboard$' | head -n 1)")"; }
shot() { import -window root "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
dark() { convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:; }
# White rows of the worksheet from its top, read down its right margin at screen x $2, y $3.
revealed() {
  convert "$work/$1.png" -crop "1x1000+$2+$3" +repage -depth 8 txt:- |
    awk 'NR > 1 { if ($3 != "#FFFFFF") exit; n++ } END { print n + 0 }'
}
# A board point (logical x, y) on the screen, for a board at ($X, $Y) shown at scale $s.
at() { awk -v x="$1" -v y="$2" -v s="$s" -v X="$X" -v Y="$Y" 'BEGIN { printf "%d %d", X + x * s + 0.5, Y + y * s + 0.5 }'; }
click_board() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.6; }
near() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a - b <= 1 && b - a <= 1) }'; }

# 1920 x 1080 at 150 %: 1280 x 720 logical, so the board is shown at 720 / 768 of its size,
# which is 1440 x 1080 screen pixels.
start 1920x1080 QT_SCALE_FACTOR=1.5
geometry
[[ $WIDTH -eq 1440 && $HEIGHT -eq 1080 && $X -eq 240 && $Y -eq 0 ]] ||
  fail "at 150 % the board is ${WIDTH}x${HEIGHT} at $X,$Y, not 1440x1080 at 240,0"
s=1.40625
# Question buttons: column x 64, row centres 42 + 36 * row + 18 on the board.
for row_caption_reveal in "3 Q04 120" "2 Q03 108" "5 Q06 144" "3 Q04 120"; do
  set -- $row_caption_reveal
  click_board 64 $((42 + 36 * $1 + 18))
  shot "$2"
  read -r rx ry < <(at $((128 + 770)) 42)
  h=$(revealed "$2" "$rx" "$ry")
  near "$h" "$(awk -v r="$3" -v s="$s" 'BEGIN { printf "%d", r * s }')" ||
    fail "the shown $2 uncovered $h screen rows, not those of a $3-row question"
done
read -r qx qy < <(at $((128 + 150)) $((42 + 72)))
ink=$(dark Q04 "$qx" "$qy" 630 50)
[[ $ink -gt 200 ]] || fail "the shown Q04 question row has only $ink dark pixels"
stop_started

# 1920 x 1080 at 100 %: the board fits, and F11 fills the screen with it.
start 1920x1080
geometry
[[ $WIDTH -eq 1024 && $HEIGHT -eq 768 && $X -eq 448 && $Y -eq 52 ]] || fail "at 100 % the window is ${WIDTH}x${HEIGHT} at $X,$Y"
xdotool key F11
sleep 1
geometry
[[ $WIDTH -eq 1920 && $HEIGHT -eq 1080 ]] || fail "F11 gave a ${WIDTH}x${HEIGHT} window"
X=240 Y=0 s=1.40625
click_board 64 $((42 + 36 * 3 + 18))  # the shown "Q04"
shot full
read -r rx ry < <(at $((128 + 770)) 42)
h=$(revealed full "$rx" "$ry")
near "$h" 168 || fail "in full screen Q04 uncovered $h screen rows, not 168"
read -r tx ty < <(at 600 20)
[[ $(pixel full "$tx" "$ty") == "0,0,128" ]] || fail "the title strip is not where the board is shown"
# The margins beside the board are one plain dark colour.
[[ $(pixel full 100 500) == "24,24,24" && $(pixel full 1800 100) == "24,24,24" ]] || fail "the margins are not plain dark"
xdotool key F11
sleep 1
geometry
[[ $WIDTH -eq 1024 && $HEIGHT -eq 768 && $X -eq 448 && $Y -eq 52 ]] || fail "F11 again gave ${WIDTH}x${HEIGHT} at $X,$Y"
xdotool key F11
sleep 1
xdotool key Escape
sleep 1
geometry
[[ $WIDTH -eq 1024 && $HEIGHT -eq 768 && $X -eq 448 && $Y -eq 52 ]] || fail "Escape gave ${WIDTH}x${HEIGHT} at $X,$Y"
xdotool key Escape
sleep 0.5
[[ -n $(xdotool search --onlyvisible --name '^Solverboard$') ]] || fail "Escape ended the program"

if [[ $failures -gt 0 ]]; then
  mkdir -p "${E2E_SHOTS:-/tmp/solverboard-e2e}"
  cp "$work"/*.png "${E2E_SHOTS:-/tmp/solverboard-e2e}/" 2>/dev/null
fi
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
