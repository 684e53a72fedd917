#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A lesson nothing can break, on the real program under Xvfb: "離開" and the desktop's close end
# the program however the board is shown; questions left are given back pixel for pixel; Delete
# is taken back; a presenter remote's keys never lose the board; the grip under the bar takes
# the bar, a stroke on the rest of the cover takes nothing, and a near miss lands on its step;
# the ink buttons answer a click.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
program=$1
support=$(cd "$(dirname "$0")/../support" && pwd)
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Starts Xvfb with a screen of $1 and the program with the rest as environment; sets $pid and
# $window, and X, Y, WIDTH, HEIGHT of the shown window.
start() {
  local geometry=$1
  shift
  xvfb_start "$geometry" 340 380 || { echo "FAIL: Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }
  env "$@" "$program" >"$work/program.log" 2>&1 &
  pid=$!
  pids+=($pid)
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Solverboard$' | head -n 1)
  [[ -n $window ]] || { echo "FAIL: no window"; cat "$work/program.log"; echo "0 passed, 1 failed"; exit 1; }
  sleep 0.8
  geometry
}
geometry() {
  window=$(xdotool search --onlyvisible --name '^Solverboard$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
}
key() { xdotool key "$@"; sleep 0.5; }
# A board point (logical x, y) on the screen, for a board at ($X, $Y) shown at scale $s.
at() { awk -v x="$1" -v y="$2" -v s="${s:-1}" -v X="$X" -v Y="$Y" 'BEGIN { printf "%d %d", X + x * s + 0.5, Y + y * s + 0.5 }'; }
click_board() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.6; }

# Whether the program ends with status 0 within a second, leaving no window.
ends_cleanly() {
  local what=$1 n status
  for n in $(seq 10); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what: the program is still running a second later"
    stop_started
    return
  fi
  wait "$pid"
  status=$?
  [[ $status -eq 0 ]] || fail "$what: the program ended with status $status"
  [[ -z $(xdotool search --onlyvisible --name '^Solverboard$' 2>/dev/null) ]] || fail "$what: a window stayed"
  stop_started
}
exit_button() { click_board 985 20; }

# "離開" at the window's place, after F11, after F11 and Escape, and on a screen the board is
# shown scaled on; the desktop's close of the window that shows the board.
start 1280x1024
exit_button
ends_cleanly "離開 at the window's place"
start 1280x1024
key F11
geometry
# The board fills the screen's width or height, centred.
read -r s X Y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
  s = w / 1024 < h / 768 ? w / 1024 : h / 768; printf "%s %d %d", s, (w - 1024 * s) / 2, (h - 768 * s) / 2 }')
exit_button
ends_cleanly "離開 in full screen"
start 1280x1024
key F11
key Escape
geometry
s=1
exit_button
ends_cleanly "離開 after F11 and Escape"
start 1920x1080 QT_SCALE_FACTOR=1.5
s=1.40625
exit_button
ends_cleanly "離開 at 150 %"
start 1920x1080 QT_SCALE_FACTOR=1.5
/usr/bin/python3 "$support/send_close.py" "$window"
ends_cleanly "the desktop's close of the scaled board"
start 1280x1024
key F11
geometry
/usr/bin/python3 "$support/send_close.py" "$window"
ends_cleanly "the desktop's close in full screen"
start 1280x1024
/usr/bin/python3 "$support/send_close.py" "$window"
ends_cleanly "the desktop's close of the window"

# The lesson, on a 1280 x 1024 screen where the board is its own window at 128, 42.
start 1280x1024
s=1
sx=$((X + 128)) sy=$((Y + 42))
# The worksheet as shown, and the whole board.
sheet() { import -window root -crop "775x692+$sx+$sy" +repage "$work/$1.png"; }
board() { import -window root -crop "1024x768+$X+$Y" +repage "$work/$1.png"; }
differ() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
same() { local d; d=$(differ "$1" "$2"); [[ $d == 0 ]] || fail "$3 ($d pixels differ)"; }
revealed() {
  convert "$work/$1.png" -crop "1x700+770+0" +repage -depth 8 txt:- |
    awk 'NR > 1 { if ($3 != "#FFFFFF") exit; n++ } END { print n + 0 }'
}
draw_stroke() {
  xdotool mousemove $((sx + $1)) $((sy + $2)) mousedown 1
  sleep 0.1
  xdotool mousemove $((sx + ($1 + $3) / 2)) $((sy + ($2 + $4) / 2))
  sleep 0.1
  xdotool mousemove $((sx + $3)) $((sy + $4)) mouseup 1
  sleep 0.4
}

click_board 64 60  # "Q01"
draw_stroke 150 60 450 110
key Next
key Next
sheet first
key F2
draw_stroke 100 100 300 30
key End
sheet second
key Home
key Prior
sheet back
same first back "PageUp from the question alone did not give the first question back as it was"
key End
sheet firstend
key Next
key End
sheet forward
same second forward "PageDown at the end did not give the second question back as it was"
key alt+Left
sheet altback
same firstend altback "Alt+Left did not give the first question back"
key alt+Right
key Delete
sheet deleted
[[ $(differ second deleted) != 0 ]] || fail "Delete left the ink"
key ctrl+z
sheet undeleted
same second undeleted "Ctrl+Z did not bring the cleared ink back exactly"

# A presenter remote: F5 is full screen with the same board, Escape the window again; B and "."
# blank the screen and any key brings the board back as it was; no key draws a question.
board before
key F5
geometry
[[ $WIDTH -eq 1280 && $HEIGHT -eq 1024 ]] || fail "F5 gave a ${WIDTH}x${HEIGHT} window, not full screen"
key Escape
geometry
[[ $WIDTH -eq 1024 && $X -eq 128 && $Y -eq 42 ]] || fail "Escape did not bring the window back to its place"
board after
same before after "full screen and back changed the board"
for blank in b period; do
  key "$blank"
  import -window root "$work/black.png"
  lit=$(convert "$work/black.png" -colorspace gray -threshold 1% -format '%[fx:int(mean*w*h+0.5)]' info:)
  [[ $lit -eq 0 ]] || fail "$blank left $lit pixels lit"
  key Next
  board restored
  same before restored "the board after $blank and a key is not as it was"
done

# The bar: a stroke begun in the middle of the green cover, down to its foot, moves nothing,
# uncovers nothing and draws nothing; a press on the grip under the bar (12 rows, a shade
# darker, with dots) and a drag uncover as a drag of the bar does; a release 5 pixels from a
# step's edge (Q01's third step is at 216) lands on it.
# Presses worksheet row $1, drags by $2 and releases; prints the rows then showing.
drag_from() {
  xdotool mousemove $((sx + 300)) $((sy + $1)) mousedown 1
  sleep 0.2
  for d in 30 60 "$2"; do xdotool mousemove $((sx + 300)) $((sy + $1 + d)); sleep 0.1; done
  xdotool mouseup 1
  sleep 0.6
  sheet cover
  revealed cover
}
pane() { import -window root -crop "775x725+$sx+$sy" +repage "$work/$1.png"; }
pixel() { convert "$work/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- | awk 'NR == 2 { print $3 }'; }
click_board 64 60  # "Q01", question alone at 120
pane untouched
[[ $(pixel untouched 300 123) == "#70EC70" && $(pixel untouched 1 126) == "#2E9E2E" ]] ||
  fail "no grip under the bar: $(pixel untouched 300 123), $(pixel untouched 1 126)"
xdotool mousemove $((sx + 300)) $((sy + 420)) mousedown 1
sleep 0.2
for y in 480 560 640 700 724; do xdotool mousemove $((sx + 300 + y / 20)) $((sy + y)); sleep 0.1; done
xdotool mouseup 1
sleep 0.6
pane stroked
same untouched stroked "a stroke from the middle of the cover to its foot changed the board"
h=$(drag_from 129 101)
[[ $h -eq 216 ]] || fail "a drag of the grip to 221 left $h rows showing, not the step at 216"
h=$(drag_from 225 84)
[[ $h -eq 300 ]] || fail "a drag of the grip by 84 from 216 left $h rows showing, not 300"

# The ink buttons, by click.
sheet bare
draw_stroke 200 40 400 100
sheet inked
ink_button() { xdotool mousemove $((X + 963)) $((Y + $1)) click 1; sleep 0.5; }
ink_button 641  # 收回
sheet undone
same bare undone "收回 did not take the stroke back"
ink_button 689  # 畫回
sheet redone
same inked redone "畫回 did not put the stroke back"
ink_button 737  # 清除
sheet cleared
same bare cleared "清除 did not clear the ink"
exit_button
ends_cleanly "離開 after the lesson"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
[[ $failures -eq 0 ]]
