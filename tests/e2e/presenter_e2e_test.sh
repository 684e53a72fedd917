#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Presenter mode on a real desktop of two screens (Xorg's dummy driver: the laptop's 1280 x 1024
# at 0,0 and the projector's 1920 x 1080 at 1280,0), driven with xdotool and read back from
# screenshots: --presenter puts the board full screen on the projector and the teacher's view on
# the laptop; the teacher's keys and pen act on the board; P brings the board back with its ink;
# unplugging the projector does too; with one screen P only says so; "離開" ends the program.
# S twice exchanges the two screens; one S only asks, and neither it, another key, a click nor
# the screens rearranged moves a view off its screen. The question's time goes on through P
# twice, a swap and an unplug; unplugging the laptop leaves the board full screen on the
# projector; E opens the entry, and its refusal, and Ctrl+O the file dialog, on the teacher's
# view and leaves the projector as it was.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
. "$(dirname "$0")/../support/two_screens.sh"
program=$1
shots=${E2E_SHOTS:-/tmp/solverboard-e2e}

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
if ! two_screens_start 150 170; then
  echo "SKIP: no desktop of two screens here"
  exit 77
fi

"$program" --presenter >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
teacher=$(timeout 20 xdotool search --sync --onlyvisible --name '教師畫面' | head -n 1)
[[ -n $teacher ]] || { echo "FAIL: no teacher's view"; cat "$work/program.log"; echo "0 passed, 1 failed"; exit 1; }
sleep 1

shot() { import -window root "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
dark() { convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:; }
key() { xdotool key "$@"; sleep 0.6; }
# Where a worksheet point (x, y) shows, by the scale and origin of a view: "X Y".
at() { awk -v s="$1" -v ox="$2" -v oy="$3" -v x="$4" -v y="$5" 'BEGIN { printf "%d %d\n", ox + x * s, oy + y * s }'; }
# The board on the projector: 1024 x 768 scaled by 1080 / 768 = 1.40625, centred (240 on each
# side); the worksheet stands at (128, 42) on the board.
bs=1.40625; box=$((1280 + 240)); boy=0
bx=$(awk -v s=$bs -v o=$box 'BEGIN { print o + 128 * s }'); by=$(awk -v s=$bs 'BEGIN { print 42 * s }')
# The teacher's view fills the laptop: the worksheet fits beside the 120-pixel button column and
# under the 44-pixel strip, 8 pixels from the edges.
ts=$(awk 'BEGIN { a = 1144 / 775; b = (1024 - 44 - 16) / 577; print (a < b ? a : b) }'); tx=8; ty=52
# The teacher's clock, "mm:ss" at the right end of the text in the strip of the view whose
# top-left is X,Y: the strip's aqua text alone, the 70 pixels up to its right end.
clock() {
  local bbox w x
  convert "$work/$1.png" -crop "1000x44+$2+$3" +repage -fill black -fuzz 20% +opaque "#00FFFF" "$work/$1-text.png"
  bbox=$(convert "$work/$1-text.png" -trim -format '%w %X' info:)
  read -r w x <<<"$bbox"
  x=${x#+}
  convert "$work/$1-text.png" -crop "70x44+$((x + w - 70))+0" +repage "$work/$1-clock.png"
}
# The clock as it read in the question's first seconds (00:00 to 00:02): a clock that started
# again would read one of these.
early=()
reads_early() {
  local e
  for e in "${early[@]}"; do
    [[ $(compare -metric AE "$work/$1-clock.png" "$work/$e-clock.png" null: 2>&1) == 0 ]] && return 0
  done
  return 1
}
# Rows of the board's worksheet that show, read down its right margin on the projector, in
# worksheet pixels.
revealed() {
  local x=${bx%.*}
  x=$((x + 1085))  # worksheet x 772
  convert "$work/$1.png" -crop "1x1000+$x+$(printf %.0f "$by")" +repage -depth 8 txt:- |
    awk -v s=$bs 'NR > 1 { if ($3 != "#FFFFFF") exit; n++ } END { printf "%d\n", n / s + 0.5 }'
}

# The board full screen on the projector, the teacher's view on the laptop.
board=$(xdotool search --onlyvisible --name '^Solverboard$' | while read -r w; do
  eval "$(xdotool getwindowgeometry --shell "$w")"; [[ $X -ge 1280 ]] && echo "$w"; done | head -n 1)
[[ -n $board ]] || fail "no board on the projector"
eval "$(xdotool getwindowgeometry --shell "$board")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "1280,0,1920,1080" ]] || fail "the board is at $X,$Y ${WIDTH}x$HEIGHT, not full on the projector"
eval "$(xdotool getwindowgeometry --shell "$teacher")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,1280,1024" ]] || fail "the teacher's view is at $X,$Y ${WIDTH}x$HEIGHT, not on the laptop"

# The teacher's "Q01" button draws the question on the one board.
xdotool mousemove 1220 70 click 1
sleep 0.3
shot early0; clock early0 0 0; early+=(early0)
sleep 1; shot early1; clock early1 0 0; early+=(early1)
sleep 1; shot early2; clock early2 0 0; early+=(early2)
[[ $(compare -metric AE "$work/early0-clock.png" "$work/early2-clock.png" null: 2>&1) != 0 ]] ||
  fail "the teacher's clock does not count"
shot q01
h=$(revealed q01)
[[ $h -ge 119 && $h -le 121 ]] || fail "the board shows $h rows of Q01, not the question's 120"
read -r x y < <(at $bs "$bx" "$by" 300 150)
[[ $(dark q01 "$x" "$y" 600 300) -eq 0 ]] || fail "the board shows solution rows under the question"
# Every row on the teacher's view: ink under the question, tinted, and no white left there.
read -r x y < <(at "$ts" $tx $ty 150 130)
ink=$(dark q01 "$x" "$y" 700 350)
[[ $ink -gt 400 ]] || fail "the teacher's view shows only $ink dark pixels of the solution"
read -r x y < <(at "$ts" $tx $ty 772 100)
[[ $(pixel q01 "$x" "$y") == "255,255,255" ]] || fail "the rows the class sees are not white on the teacher's view"
read -r x y < <(at "$ts" $tx $ty 772 200)
[[ $(pixel q01 "$x" "$y") != "255,255,255" ]] || fail "the rows the class cannot see are not tinted"

# PageDown on the teacher's view uncovers the next step on the board and moves the tint.
xdotool mousemove 600 20  # over the teacher's strip
key Next
shot next
h2=$(revealed next)
[[ $h2 -gt 125 && $h2 -lt 320 ]] || fail "PageDown on the teacher's view showed $h2 rows on the board"
read -r x y < <(at "$ts" $tx $ty 772 $((h2 - 4)))
[[ $(pixel next "$x" "$y") == "255,255,255" ]] || fail "the tint did not move down to $h2"
read -r x y < <(at "$ts" $tx $ty 772 $((h2 + 4)))
[[ $(pixel next "$x" "$y") != "255,255,255" ]] || fail "the tint is gone below $h2"
# Escape on either view never quits, nor takes the board off the projector.
key Escape
xdotool mousemove 2000 900
key Escape
eval "$(xdotool getwindowgeometry --shell "$board")"
kill -0 $app 2>/dev/null || fail "Escape ended the program"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "1280,0,1920,1080" ]] || fail "Escape moved the board to $X,$Y ${WIDTH}x$HEIGHT"

# A stroke on the teacher's view shows on the board at the same place on the sheet.
read -r x0 y0 < <(at "$ts" $tx $ty 600 100)
xdotool mousemove "$x0" "$y0" mousedown 1
for d in 20 40 60 80; do
  read -r x y < <(at "$ts" $tx $ty $((600 + d)) 100)
  xdotool mousemove "$x" "$y"; sleep 0.05
done
xdotool mouseup 1
sleep 0.6
shot stroke
read -r x y < <(at $bs "$bx" "$by" 640 100)
[[ $(pixel stroke "$x" "$y") == "0,0,255" ]] || fail "the teacher's stroke is not on the board: $(pixel stroke "$x" "$y")"
read -r x y < <(at "$ts" $tx $ty 640 100)
[[ $(pixel stroke "$x" "$y") == "0,0,255" ]] || fail "the stroke is not on the teacher's view: $(pixel stroke "$x" "$y")"

# P ends presenter mode: the board is back at its place on the laptop with its ink.
xdotool mousemove 600 20
key p
shot back
main=$(xdotool search --onlyvisible --name '^Solverboard$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "128,42,1024,768" ]] || fail "after P the board is at $X,$Y ${WIDTH}x$HEIGHT"
[[ -z $(xdotool search --onlyvisible --name '教師畫面' 2>/dev/null) ]] || fail "the teacher's view stays after P"
[[ $(pixel back $((128 + 128 + 640)) $((42 + 42 + 100))) == "0,0,255" ]] || fail "the ink did not come back with the board"

# Presenter mode again: the question's time went on.
key p
[[ -n $(xdotool search --onlyvisible --name '教師畫面' 2>/dev/null) ]] || fail "P did not start presenter mode again"
teacher=$(xdotool search --onlyvisible --name '教師畫面' | head -n 1)
shot again; clock again 0 0
reads_early again && fail "the teacher's clock started again after P twice"
# One S only asks, on the teacher's view, and nothing else changes: neither view moves and the
# projector shows what it showed. Another key, a click, or three seconds cancel the question; a
# held S is one press.
places_kept() {
  eval "$(xdotool getwindowgeometry --shell "$teacher")"
  [[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,1280,1024" ]] || fail "$1: the teacher's view moved to $X,$Y ${WIDTH}x$HEIGHT"
  eval "$(xdotool getwindowgeometry --shell "$board")"
  [[ "$X,$Y,$WIDTH,$HEIGHT" == "1280,0,1920,1080" ]] || fail "$1: the board moved to $X,$Y ${WIDTH}x$HEIGHT"
  shot "$2"
  convert "$work/$2.png" -crop 1920x1080+1280+0 +repage "$work/$2-projector.png"
  [[ $(compare -metric AE "$work/before-s-projector.png" "$work/$2-projector.png" null: 2>&1) == 0 ]] ||
    fail "$1: the projector changed"
}
xdotool mousemove 600 20
shot before-s
convert "$work/before-s.png" -crop 1920x1080+1280+0 +repage "$work/before-s-projector.png"
key s
places_kept "one S" asked
convert "$work/before-s.png" -crop 1000x80+0+44 +repage "$work/before-s-top.png"
convert "$work/asked.png" -crop 1000x80+0+44 +repage "$work/asked-top.png"
[[ $(compare -metric AE "$work/before-s-top.png" "$work/asked-top.png" null: 2>&1) -gt 1000 ]] ||
  fail "one S did not ask on the teacher's view"
cp "$work/asked.png" "$shots/presenter-one-s.png" 2>/dev/null || { mkdir -p "$shots" && cp "$work/asked.png" "$shots/presenter-one-s.png"; }
key x
key s
places_kept "S, another key, S" other-key
xdotool click 1
sleep 0.3
key s
places_kept "S, a click, S" clicked
sleep 3.5
key s
places_kept "S, three seconds, S" lapsed
sleep 3.5
xdotool keydown s
sleep 1.5
xdotool keyup s
sleep 0.5
places_kept "S held down" held
sleep 3.5
# S twice: the teacher's view on the projector, the board full on the laptop; the time goes on.
xdotool mousemove 600 20
key s
key s
shot swapped; clock swapped 1280 0
eval "$(xdotool getwindowgeometry --shell "$teacher")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "1280,0,1920,1080" ]] || fail "after S the teacher's view is at $X,$Y ${WIDTH}x$HEIGHT"
eval "$(xdotool getwindowgeometry --shell "$board")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,1280,1024" ]] || fail "after S the board is at $X,$Y ${WIDTH}x$HEIGHT"
reads_early swapped && fail "the teacher's clock started again after S"
sleep 1.2
shot swapped2; clock swapped2 1280 0
[[ $(compare -metric AE "$work/swapped-clock.png" "$work/swapped2-clock.png" null: 2>&1) != 0 ]] ||
  fail "the teacher's clock stopped after S"
# S twice again: back as P placed them.
xdotool mousemove 1800 20
key s
key s
eval "$(xdotool getwindowgeometry --shell "$teacher")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,1280,1024" ]] || fail "after S twice the teacher's view is at $X,$Y ${WIDTH}x$HEIGHT"
eval "$(xdotool getwindowgeometry --shell "$board")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "1280,0,1920,1080" ]] || fail "after S twice the board is at $X,$Y ${WIDTH}x$HEIGHT"

# The projector made the desktop's primary screen: neither view moves, and the projector shows
# what it showed.
xrandr --output DUMMY1 --primary
sleep 1.5
places_kept "the projector made primary" primary
xrandr --output DUMMY0 --primary
sleep 1
# The laptop's screen moved on the desktop (its top 56 pixels lower): the teacher's view follows
# it and fills it again; the board stays on the projector.
xrandr --output DUMMY0 --pos 0x56
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$teacher")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "0,56,1280,1024" ]] || fail "with the laptop's screen moved the teacher's view is at $X,$Y ${WIDTH}x$HEIGHT"
eval "$(xdotool getwindowgeometry --shell "$board")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "1280,0,1920,1080" ]] || fail "with the laptop's screen moved the board is at $X,$Y ${WIDTH}x$HEIGHT"
xrandr --output DUMMY0 --pos 0x0
sleep 1.5
places_kept "the laptop's screen put back" put-back

# The projector's cable is pulled.
unplug DUMMY1
sleep 1.5
shot unplugged
main=$(xdotool search --onlyvisible --name '^Solverboard$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "128,42,1024,768" ]] || fail "after unplugging the board is at $X,$Y ${WIDTH}x$HEIGHT"
[[ $(pixel unplugged $((128 + 128 + 640)) $((42 + 42 + 100))) == "0,0,255" ]] || fail "the ink did not survive the unplugging"
rows=$(convert "$work/unplugged.png" -crop "1x700+$((128 + 128 + 772))+$((42 + 42))" +repage -depth 8 txt:- |
  awk 'NR > 1 { if ($3 != "#FFFFFF") exit; n++ } END { print n + 0 }')
[[ $rows -eq $h2 ]] || fail "after unplugging $rows rows show, not the step's $h2"
[[ $(dark unplugged 300 200 450 40) -gt 100 ]] || fail "the question is gone after unplugging"

# One screen: P says so in the title strip and changes nothing else.
xdotool mousemove 600 600
key p
shot one
[[ -z $(xdotool search --onlyvisible --name '教師畫面' 2>/dev/null) ]] || fail "P opened a teacher's view on one screen"
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "128,42,1024,768" ]] || fail "P on one screen moved the board to $X,$Y ${WIDTH}x$HEIGHT"
strip() { convert "$work/$1.png" -crop 600x40+130+43 +repage "$work/$1-strip.png"; }
strip unplugged; strip one
[[ $(compare -metric AE "$work/unplugged-strip.png" "$work/one-strip.png" null: 2>&1) -gt 50 ]] ||
  fail "P on one screen left the title strip as it was"
convert "$work/unplugged.png" -crop 1022x720+129+85 +repage "$work/unplugged-rest.png"
convert "$work/one.png" -crop 1022x720+129+85 +repage "$work/one-rest.png"
[[ $(compare -metric AE "$work/unplugged-rest.png" "$work/one-rest.png" null: 2>&1) -eq 0 ]] ||
  fail "P on one screen changed the board below the title strip"

# The projector plugged in again: presenter mode once more, and "離開" on the class's board
# ends the program with 0, as it does in every mode.
xrandr --output DUMMY1 --mode projector --pos 1280x0
sleep 1.5

# Wherever the window stands, P gives the teacher's view to the laptop (the desktop's primary
# screen) and the board to the projector: the answer never reaches the class by chance.
teacher_on_laptop() {
  local what=$1 w
  [[ -n $(xdotool search --onlyvisible --name '教師畫面' 2>/dev/null) ]] || { fail "$what: P did not start presenter mode"; return; }
  w=$(xdotool search --onlyvisible --name '教師畫面' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$w")"
  [[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,1280,1024" ]] || fail "$what: the teacher's view is at $X,$Y ${WIDTH}x$HEIGHT, not on the laptop"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  [[ "$X,$Y,$WIDTH,$HEIGHT" == "1280,0,1920,1080" ]] || fail "$what: the board is at $X,$Y ${WIDTH}x$HEIGHT, not full on the projector"
  xdotool mousemove 600 20
  key p
}
xdotool windowmove "$main" 1500 100
sleep 0.6
xdotool mousemove 1700 400
key p
teacher_on_laptop "the window on the projector"
# A desktop that names no primary screen: the teacher's view goes to the smaller one.
xrandr --noprimary
xdotool windowmove "$main" 1500 100
sleep 0.6
xdotool mousemove 1700 400
key p
teacher_on_laptop "no primary screen"
# The laptop's output off at first, then on again as the primary.
unplug DUMMY0
sleep 1.5
xrandr --fb 3200x1080 --output DUMMY0 --mode laptop --pos 0x0 --primary --output DUMMY1 --mode projector --pos 1280x0
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 500)) $((Y + 300))
key p
teacher_on_laptop "the laptop's output turned on again"

# The question's time went on through the unplugging; E opens the entry on the teacher's view,
# its refusal there too, and the projector shows the board as it was.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 500)) $((Y + 300))
key p
[[ -n $(xdotool search --onlyvisible --name '教師畫面' 2>/dev/null) ]] || fail "P did not start presenter mode after the unplugging"
shot replugged; clock replugged 0 0
reads_early replugged && fail "the teacher's clock started again after the unplugging"
convert "$work/replugged.png" -crop 1920x1080+1280+0 +repage "$work/projector-before.png"
xdotool mousemove 600 20
key e
shot entry
[[ $(pixel entry 600 22) == "255,255,255" ]] || fail "E did not open the entry on the teacher's strip: $(pixel entry 600 22)"
xdotool type --delay 40 'x + = 3'
key Return
shot refused
[[ $(pixel refused 600 72) == "255,255,224" ]] || fail "the refusal is not under the teacher's strip: $(pixel refused 600 72)"
convert "$work/refused.png" -crop 1920x1080+1280+0 +repage "$work/projector-after.png"
[[ $(compare -metric AE "$work/projector-before.png" "$work/projector-after.png" null: 2>&1) == 0 ]] ||
  fail "the entry or its refusal showed on the projector"
key Escape
# Ctrl+O: the file dialog over the teacher's view, taking the teacher's typing; the plan opens on
# the one board.
printf '3/4x = 12\n0.5x = 2\n' >"$work/plan.txt"
xdotool mousemove 600 20
key ctrl+o
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '開啟題目檔' | head -n 1)
if [[ -z $dialog ]]; then
  fail "Ctrl+O in presenter mode showed no dialog"
else
  sleep 0.6
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  [[ $X -ge 0 && $Y -ge 0 && $((X + WIDTH)) -le 1280 && $((Y + HEIGHT)) -le 1024 ]] ||
    fail "the file dialog is at $X,$Y ${WIDTH}x$HEIGHT, not on the teacher's screen"
  shot dialog
  convert "$work/dialog.png" -crop 1920x1080+1280+0 +repage "$work/projector-dialog.png"
  [[ $(compare -metric AE "$work/projector-before.png" "$work/projector-dialog.png" null: 2>&1) == 0 ]] ||
    fail "the file dialog showed on the projector"
  xdotool type --delay 30 "$work/plan.txt"
  key Return
  [[ -z $(xdotool search --onlyvisible --name '開啟題目檔' 2>/dev/null) ]] || fail "Enter did not close the file dialog"
  shot planned
  convert "$work/planned.png" -crop 1920x1080+1280+0 +repage "$work/projector-planned.png"
  [[ $(compare -metric AE "$work/projector-before.png" "$work/projector-planned.png" null: 2>&1) -gt 100 ]] ||
    fail "the plan chosen in the dialog did not open on the board"
fi
# The laptop's screen unplugged: the board stays full screen on the projector.
unplug DUMMY0
sleep 1.5
board=$(xdotool search --onlyvisible --name '^Solverboard$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$board")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "1280,0,1920,1080" ]] || fail "after unplugging the laptop the board is at $X,$Y ${WIDTH}x$HEIGHT"
[[ -z $(xdotool search --onlyvisible --name '教師畫面' 2>/dev/null) ]] || fail "the teacher's view stays without the laptop"
xrandr --fb 3200x1080 --output DUMMY0 --mode laptop --pos 0x0 --primary --output DUMMY1 --mode projector --pos 1280x0
sleep 1.5
xdotool mousemove 1800 500
key p
[[ -n $(xdotool search --onlyvisible --name '教師畫面' 2>/dev/null) ]] || fail "P did not start presenter mode with the laptop back"
shot laptopback; clock laptopback 0 0
reads_early laptopback && fail "the teacher's clock started again after the laptop's unplugging"
xdotool mousemove 600 20
key p

xdotool windowmove "$main" 128 42
sleep 0.6

xdotool mousemove 600 600
key p
[[ -n $(xdotool search --onlyvisible --name '教師畫面' 2>/dev/null) ]] || fail "P did not start presenter mode on the plugged-in projector"
read -r x y < <(at $bs $box $boy $((948 + 37)) $((1 + 20)))
xdotool mousemove "$x" "$y" click 1
for _ in $(seq 30); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then
  fail "離開 did not end the program in presenter mode"
else
  wait $app; status=$?
  [[ $status -eq 0 ]] || fail "the program ended with $status"
fi

# A desktop whose only screen is the projector's at +1280+0 (the laptop's output off): the
# window opens wholly on it, centred across it. xrandr(1) moves a lone output to +0+0, so the
# screen at +1280+0 is the projector's output made a monitor there (Qt's screens are RandR's
# monitors).
unplug DUMMY0
xrandr --fb 3200x1080
xrandr --setmonitor alone 1920/508x1080/286+1280+0 DUMMY1 >/dev/null
sleep 1
"$program" >"$work/alone.log" 2>&1 &
alone=$!
pids+=($alone)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Solverboard$' | head -n 1)
if [[ -z $window ]]; then
  fail "no window on the screen at +1280+0"
else
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ "$X,$Y,$WIDTH,$HEIGHT" == "1728,52,1024,768" ]] ||
    fail "on the only screen at +1280+0 the window is at $X,$Y ${WIDTH}x$HEIGHT, not centred on it"
  shot alone
  [[ $(pixel alone $((X + 600)) $((Y + 300))) == "255,255,255" ]] || fail "the worksheet does not show on the screen at +1280+0"
  cp "$work/alone.png" "$shots/presenter-only-screen-at-1280.png"
fi

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
