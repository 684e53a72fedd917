#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program under Xvfb, driven with xdotool and read back from screenshots:
# "Q01" draws and shrinks the worksheet, the bar uncovers more, the step keys and Ctrl+Z answer,
# RANDOM draws a question.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
program=$1

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xvfb_start 1280x1024 90 130 || { echo "FAIL: Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --name '^Solverboard$' | head -n 1)
[[ -n $window ]] || { echo "FAIL: no window"; cat "$work/program.log"; echo "0 passed, 1 failed"; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
[[ $WIDTH -eq 1024 && $HEIGHT -eq 768 ]] || fail "window is ${WIDTH}x${HEIGHT}"
[[ $X -eq 128 && $Y -eq 42 ]] || fail "window is at $X,$Y, not 128,42 on a 1280 x 1024 screen"
# The worksheet's top-left on the screen.
sx=$((X + 128))
sy=$((Y + 42))

shot() { import -window root "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# Dark pixels in a rectangle of a screenshot.
dark() { convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:; }
# The visible height: white rows of the worksheet from its top, read down its right margin.
revealed() {
  convert "$work/$1.png" -crop "1x700+$((sx + 770))+$sy" +repage -depth 8 txt:- |
    awk 'NR > 1 { if ($3 != "#FFFFFF") exit; n++ } END { print n + 0 }'
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.6; }

click $((X + 64)) $((Y + 60))  # "Q01"
shot q01
[[ $(pixel q01 $((X + 600)) $((Y + 20))) == "0,0,128" ]] || fail "title strip is not navy: $(pixel q01 $((X + 600)) $((Y + 20)))"
h=$(revealed q01)
[[ $h -eq 120 ]] || fail "Q01 left $h rows showing, not 120"
# Under the bar (120) its grip, 12 rows a shade darker with dots; under the grip the pane's green.
[[ $(pixel q01 $((sx + 702)) $((sy + 123))) == "112,236,112" ]] || fail "no grip under the bar: $(pixel q01 $((sx + 702)) $((sy + 123)))"
[[ $(pixel q01 $((sx + 700)) $((sy + 140))) == "128,255,128" ]] || fail "below the worksheet is not the pane's green"
ink=$(dark q01 $((sx + 150)) $((sy + 72)) 450 36)
[[ $ink -gt 150 ]] || fail "the question row has only $ink dark pixels"

# Drag the bar under the worksheet down by 200 pixels.
xdotool mousemove $((sx + 400)) $((sy + 121)) mousedown 1
sleep 0.2
for d in 50 100 150 200; do xdotool mousemove $((sx + 400)) $((sy + 121 + d)); sleep 0.1; done
xdotool mouseup 1
sleep 0.6
shot dragged
h=$(revealed dragged)
# 320 is 8 pixels short of the step under Q01's fourth row band, at 328: the bar lands there.
[[ $h -eq 328 ]] || fail "after the drag $h rows show, not the step at 328"
ink=$(dark dragged $((sx + 150)) $((sy + 160)) 450 160)
[[ $ink -gt 150 ]] || fail "the uncovered rows show only $ink dark pixels"

# The presenter remote's keys: Home shows the question alone, PageDown the next step, End all.
key() { xdotool key "$@"; sleep 0.5; }
key Home
shot home
h=$(revealed home)
[[ $h -eq 120 ]] || fail "Home left $h rows showing, not 120"
key Next
shot next
next=$(revealed next)
[[ $next -gt 120 && $next -lt 320 ]] || fail "PageDown from the question showed $next rows"
key End
shot end
end=$(revealed end)
[[ $end -gt $next ]] || fail "End showed $end rows, not more than the next step's $next"
# A stroke over the uncovered solution, then Ctrl+Z takes it back.
xdotool mousemove $((sx + 600)) $((sy + 200)) mousedown 1
for d in 20 40 60 80; do xdotool mousemove $((sx + 600 + d)) $((sy + 200)); sleep 0.05; done
xdotool mouseup 1
sleep 0.5
shot stroke
[[ $(pixel stroke $((sx + 640)) $((sy + 200))) == "0,0,255" ]] || fail "the stroke is not blue: $(pixel stroke $((sx + 640)) $((sy + 200)))"
key ctrl+z
shot undone
[[ $(pixel undone $((sx + 640)) $((sy + 200))) == "255,255,255" ]] || fail "Ctrl+Z left $(pixel undone $((sx + 640)) $((sy + 200)))"

click $((X + 64)) $((Y + 42 + 556))  # "RANDOM"
shot random
h=$(revealed random)
case $h in 108 | 120 | 144 | 150) ;; *) fail "RANDOM left $h rows showing, not a reveal height" ;; esac
ink=$(dark random $((sx + 48)) $((sy + 24)) 160 32)
[[ $ink -gt 100 ]] || fail "RANDOM drew no heading ($ink dark pixels)"

if [[ $failures -gt 0 ]]; then
  mkdir -p "${E2E_SHOTS:-/tmp/solverboard-e2e}"
  cp "$work"/*.png "${E2E_SHOTS:-/tmp/solverboard-e2e}/" 2>/dev/null
fi
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
