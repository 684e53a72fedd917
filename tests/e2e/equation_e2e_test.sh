#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's own equation on the real program under Xvfb, driven with xdotool and read back
# from screenshots: "自訂" and E open the entry over the title strip, a refusal shows its sentence
# and leaves the board as it was, Enter draws the typed equation shrunk to its question, PageDown
# uncovers it, Escape restores; an equation of none of the twelve shapes is drawn with its whole
# worked solution, and PageDown uncovers it one step at a time, its 驗算 last, which C turns off
# and on.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
program=$1

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xvfb_start 1280x1024 400 430 || { echo "FAIL: Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --name '^Solverboard$' | head -n 1)
[[ -n $window ]] || { echo "FAIL: no window"; cat "$work/program.log"; echo "0 passed, 1 failed"; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
sx=$((X + 128))  # the worksheet's top-left on the screen
sy=$((Y + 42))

shot() { import -window root "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
dark() { convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:; }
revealed() {
  convert "$work/$1.png" -crop "1x700+$((sx + 770))+$sy" +repage -depth 8 txt:- |
    awk 'NR > 1 { if ($3 != "#FFFFFF") exit; n++ } END { print n + 0 }'
}
# Pixels that differ between two screenshots in a rectangle of the screen.
differ() {
  convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage "$work/crop-a.png"
  convert "$work/$6.png" -crop "$4x$5+$2+$3" +repage "$work/crop-b.png"
  compare -metric AE "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 | cut -d' ' -f1
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.6; }
key() { xdotool key "$@"; sleep 0.5; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.3; }
navy="0,0,128"

click $((X + 64)) $((Y + 60))  # "Q01"
key Next
shot before
title=$(pixel before $((X + 600)) $((Y + 20)))
[[ $title == "$navy" ]] || fail "the title strip is not navy before the entry: $title"

# "自訂", in the middle of the spacer between Q12 and RANDOM, opens the entry over the title.
click $((X + 64)) $((Y + 41 + 464 + 18))
shot open
[[ $(pixel open $((X + 600)) $((Y + 20))) != "$navy" ]] || fail "自訂 did not open the entry over the title strip"

# A refusal: the sentence shows under the strip, the board stays as it was.
type_text '3/x = 10'
key Return
shot refused
[[ $(pixel refused $((X + 600)) $((Y + 20))) != "$navy" ]] || fail "the entry closed on a refusal"
ink=$(dark refused $((sx + 4)) $((sy + 4)) 700 50)
[[ $ink -gt 100 ]] || fail "no refusal sentence under the strip ($ink dark pixels)"
changed=$(differ before "$sx" $((sy + 60)) 775 600 refused)
[[ $changed -eq 0 ]] || fail "a refusal changed $changed pixels of the board"

# Enter draws the corrected equation, shrunk to its question; PageDown uncovers it.
key ctrl+a
type_text '3/4x = 12'
key Return
shot drawn
[[ $(pixel drawn $((X + 600)) $((Y + 20))) == "$navy" ]] || fail "the entry did not close after Enter"
h=$(revealed drawn)
# Drawn as typed in the general layout: the heading and the stacked 3/4 x = 12 alone.
[[ $h -gt 60 && $h -lt 200 ]] || fail "the typed 3/4x = 12 left $h rows showing, not its question alone"
ink=$(dark drawn $((sx + 150)) $((sy + 60)) 450 80)
[[ $ink -gt 150 ]] || fail "the typed question row has only $ink dark pixels"
key Next
shot uncovered
h2=$(revealed uncovered)
[[ $h2 -gt $h ]] || fail "PageDown did not uncover the typed question: $h2 rows"

# E opens it again; the step keys stay away from the board, Escape restores.
key e
type_text 'x + y = 3'
key Return
key Next
key End
shot keys
# (The sentence covers the worksheet's top: the board is compared below it.)
changed=$(differ uncovered "$sx" $((sy + 60)) 775 640 keys)
[[ $changed -eq 0 ]] || fail "a step key reached the board while the entry was open: $changed pixels changed"
key Escape
shot escaped
[[ $(pixel escaped $((X + 600)) $((Y + 20))) == "$navy" ]] || fail "Escape did not close the entry"
changed=$(differ uncovered "$X" "$Y" 1024 768 escaped)
[[ $changed -eq 0 ]] || fail "Escape left $changed pixels of the window changed"

# Any linear equation: 自訂, the equation, Enter shows its question alone; PageDown uncovers one
# step at a time (each further down), until the whole solution shows and PageDown does nothing.
click $((X + 64)) $((Y + 41 + 464 + 18))
type_text '(x + 1)/2 = (x - 1)/3'
key Return
shot general0
[[ $(pixel general0 $((X + 600)) $((Y + 20))) == "$navy" ]] || fail "the entry did not close after Enter on a general equation"
h=$(revealed general0)
[[ $h -gt 60 && $h -lt 200 ]] || fail "the general equation left $h rows showing, not its question alone"
ink=$(dark general0 $((sx + 150)) $((sy + 60)) 450 80)
[[ $ink -gt 150 ]] || fail "the general question row has only $ink dark pixels"
presses=0
for i in $(seq 1 12); do
  key Next
  shot "general$i"
  h2=$(revealed "general$i")
  [[ $h2 -ge $h ]] || fail "PageDown covered rows: $h2 after $h"
  [[ $h2 -eq $h ]] && break
  presses=$((presses + 1))
  h=$h2
done
[[ $presses -ge 5 ]] || fail "PageDown uncovered the general solution in $presses steps, not 5 or more"
[[ $h -gt 350 ]] || fail "the whole general solution ends at $h"
rows=$(dark "general$((presses + 1))" $((sx + 100)) $((sy + 300)) 600 $((h - 300)))
[[ $rows -gt 100 ]] || fail "the last steps of the general solution show only $rows dark pixels"
# Past its end PageDown draws nothing: a typed equation has no next question of its own.
last="general$((presses + 1))"
key Next
shot past
changed=$(differ "$last" "$sx" $((sy + 60)) 775 600 past)
[[ $changed -eq 0 ]] || fail "PageDown past the typed equation's end changed $changed pixels of the board"

# 驗算 is the last step: C draws the question again without it, uncovered to its answer; C
# brings it back still covered, PageDown uncovers it exactly as before, and past it the board
# stays.
whole=$h
key c
shot nocheck
h=$(revealed nocheck)
[[ $h -lt $((whole - 60)) ]] || fail "C left $h rows showing of $whole: the check did not go"
key c
shot check
[[ $(revealed check) -lt $((whole - 60)) ]] || fail "C uncovered the check as it brought it back"
key Next
shot checked
[[ $(revealed checked) -eq $whole ]] || fail "PageDown did not uncover the check again: $(revealed checked) rows of $whole"
changed=$(differ "general$((presses + 1))" "$sx" "$sy" 775 "$whole" checked)
[[ $changed -eq 0 ]] || fail "the check drawn again differs from the first by $changed pixels"
key Next
shot past
[[ $(revealed past) -eq $whole ]] || fail "PageDown past the check changed the board"

if [[ $failures -gt 0 ]]; then
  mkdir -p "${E2E_SHOTS:-/tmp/solverboard-e2e}"
  cp "$work"/*.png "${E2E_SHOTS:-/tmp/solverboard-e2e}/" 2>/dev/null
fi
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
