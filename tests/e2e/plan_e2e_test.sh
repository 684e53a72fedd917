#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson plan and a remote alone on the real program under Xvfb, driven with xdotool and
# read back from screenshots: `--equations FILE` names the plan in the title strip; PageDown
# from the opening sheet draws each line of the file in its order, at the end of each solution
# the next, and past the end only the title strip changes; PageUp walks back, each question as
# it was left. A file with bad lines opens with its good ones and says so. Without a plan,
# PageDown on a fresh start draws a question, and at the end of it a new one.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
program=$1

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xvfb_start 1280x1024 440 470 || { echo "FAIL: Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }
shots=${E2E_SHOTS:-/tmp/solverboard-e2e}

# Starts the program with the arguments given and waits for its window; sets X and Y.
start() {
  "$program" "$@" >"$work/program.log" 2>&1 &
  pids+=($!)
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Solverboard$' | head -n 1)
  [[ -n $window ]] || { fail "no window for $*"; cat "$work/program.log"; return 1; }
  sleep 0.8
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
}
key() { xdotool key "$@"; sleep 0.5; }
# The whole board, the worksheet alone and the title strip alone, as shown.
board() { import -window root -crop "1024x768+$X+$Y" +repage "$work/$1.png"; }
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$1-$3.png"; }
differ() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
sheet_of() { crop "$1" 775x700+128+42 sheet; }
title_of() { crop "$1" 473x40+0+0 title; }
revealed() {
  convert "$work/$1.png" -crop "1x700+898+42" +repage -depth 8 txt:- |
    awk 'NR > 1 { if ($3 != "#FFFFFF") exit; n++ } END { print n + 0 }'
}
ink() {
  convert "$work/$1.png" -crop "775x$(revealed "$1")+128+42" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The plan: three equations, a comment and a blank line.
printf '# lesson 3: fractions first\n3/4x = 12\n\n(x - 3)/4 = 5\n0.5x = 2\n' >"$work/plan.txt"
start --equations "$work/plan.txt" || { echo "0 passed, $failures failed"; exit 1; }
board open
title_of open
[[ $(revealed open) -gt 500 ]] || fail "the opening sheet is not the blank worksheet"
# Each PageDown at the end of a solution draws the plan's next line: its question alone, a title
# of its own; End then shows its whole solution.
previous=open
for item in 1 2 3; do
  key Next
  board "item$item"
  title_of "item$item"
  sheet_of "item$item"
  h=$(revealed "item$item")
  [[ $h -gt 60 && $h -lt 300 ]] || fail "PageDown did not draw question $item alone: $h rows show"
  [[ $(ink "item$item") -gt 150 ]] || fail "question $item has no question row"
  [[ $(differ "$previous-title" "item$item-title") != 0 ]] || fail "the title strip did not change for question $item"
  key End
  board "end$item"
  [[ $(revealed "end$item") -gt $h ]] || fail "End did not uncover question $item"
  previous=item$item
done
[[ $(differ item1-sheet item2-sheet) != 0 && $(differ item2-sheet item3-sheet) != 0 ]] ||
  fail "the plan's questions are not three different questions"
# Past the end: the worksheet stays, the title strip says so; another press changes nothing.
key Next
board past
sheet_of past
title_of past
sheet_of end3
[[ $(differ end3-sheet past-sheet) == 0 ]] || fail "PageDown past the plan's end changed the worksheet"
[[ $(differ end3 past) != 0 ]] || fail "PageDown past the plan's end said nothing"
key Next
board past2
[[ $(differ past past2) == 0 ]] || fail "a second PageDown past the end changed the board"
# PageUp from each question alone walks back, each question as it was left, with its title.
key Home
key Prior
board back2
[[ $(differ end2 back2) == 0 ]] || fail "PageUp did not give question 2 back as it was left"
key Home
key Prior
board back1
[[ $(differ end1 back1) == 0 ]] || fail "PageUp did not give question 1 back as it was left"
key Next
board forward2
[[ $(differ item2 forward2) == 0 ]] || fail "PageDown at the end of question 1 did not give question 2 back as it was left"
cp "$work/open.png" "$work/past.png" "$shots/" 2>/dev/null || { mkdir -p "$shots" && cp "$work/open.png" "$work/past.png" "$shots/"; }
cp "$work/item2.png" "$shots/plan-item2.png"
stop_started

# A file with bad lines opens with its good ones; the title strip names the first left out.
printf 'x + y = 3\n3/4x = 12\nnonsense\n(x - 3)/4 = 5\n' >"$work/bad.txt"
xvfb_start 1280x1024 440 470 || { fail "Xvfb did not restart"; }
start --equations "$work/bad.txt"
board badopen
title_of badopen
[[ $(differ open-title badopen-title) != 0 ]] || fail "the title strip does not tell the bad lines"
key Next
board bad1
sheet_of bad1
[[ $(differ item1-sheet bad1-sheet) == 0 ]] || fail "the first good line of the file is not the first question"
key End
key Next
board bad2
sheet_of bad2
[[ $(differ item2-sheet bad2-sheet) == 0 ]] || fail "the second good line of the file is not the second question"
cp "$work/badopen.png" "$shots/plan-badopen.png"
stop_started

# A file with no equation at all does not open; the program says why and runs without it.
printf '# nothing yet\nx + y = 3\n' >"$work/none.txt"
xvfb_start 1280x1024 440 470 || { fail "Xvfb did not restart"; }
start --equations "$work/none.txt"
grep -q 'none.txt' "$work/program.log" || fail "a plan with no equation was not refused on stderr"
stop_started

# A remote alone, no plan: PageDown on a fresh start draws a question; at the end of it a new one.
xvfb_start 1280x1024 440 470 || { fail "Xvfb did not restart"; }
start
key Next
board r1
h=$(revealed r1)
[[ $h -gt 60 && $h -lt 400 ]] || fail "PageDown on a fresh start did not draw a question: $h rows show"
[[ $(ink r1) -gt 150 ]] || fail "PageDown on a fresh start left the worksheet blank"
key End
board r1end
key Next
board r2
[[ $(revealed r2) -lt $(revealed r1end) ]] || fail "PageDown at the end of the newest question did not draw a new one"
[[ $(differ r1end r2) != 0 ]] || fail "PageDown at the end of the newest question changed nothing"
key Prior
board rback
[[ $(differ r1end rback) == 0 ]] || fail "PageUp did not give the first question back as it was left"

if [[ $failures -gt 0 ]]; then
  mkdir -p "$shots"
  cp "$work"/*.png "$shots/" 2>/dev/null
fi
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
