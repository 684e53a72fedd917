#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Ctrl+O on a bare X server with a session bus, as a teacher types it: the real program under
# Xvfb, no desktop, driven with xdotool and read back from screenshots. In the window and in
# full screen (F11) the file dialog shows above the board, painted and on the screen, takes the
# plan's name typed into it, and Enter opens the plan: the title strip and the first question
# PageDown draws are those of the same plan opened with --equations. Escape in the dialog opens
# nothing and gives the keys back to the board.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
program=$1

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
shots=${E2E_SHOTS:-/tmp/solverboard-e2e}
# A desktop session has a session bus; the dialog must work with one.
command -v dbus-daemon >/dev/null || { echo "SKIP: dbus-daemon is not installed (scripts/install-deps.sh --test)"; exit 77; }
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 --address="unix:path=$work/bus") ||
  { echo "FAIL: dbus-daemon did not start"; echo "0 passed, 1 failed"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
buspid=$(sed -n 2p <<<"$bus")
trap 'stop_started; kill "$buspid" 2>/dev/null; rm -rf "$work"' EXIT

key() { xdotool key "$@"; sleep 0.6; }
shot() { import -window root "$work/$1.png"; }
differ() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
# The window's title strip and worksheet, as shown at the window's place (128, 42).
strip_of() { convert "$work/$1.png" -crop 473x40+128+42 +repage "$work/$1-strip.png"; }
sheet_of() { convert "$work/$1.png" -crop 775x700+256+84 +repage "$work/$1-sheet.png"; }
# Starts the program with the arguments given and waits for its window.
start() {
  "$program" "$@" >>"$work/program.log" 2>&1 &
  pids+=($!)
  [[ -n $(timeout 20 xdotool search --sync --onlyvisible --name '^Solverboard$' | head -n 1) ]] ||
    { fail "no window for $*"; cat "$work/program.log"; return 1; }
  sleep 0.8
}
# Waits for the file dialog; sets dialog, X, Y, WIDTH and HEIGHT.
dialog_shows() {
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '開啟題目檔' | head -n 1)
  [[ -n $dialog ]] || { fail "$1: Ctrl+O showed no dialog"; return 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
}
# The dialog as shown on the screen: large enough to choose a file in, wholly on the screen, and
# painted: a black window is what a dialog nothing paints looks like.
dialog_readable() {
  local what=$1 shot=$2 colours
  [[ $WIDTH -ge 400 && $HEIGHT -ge 250 ]] || fail "$what: the dialog is ${WIDTH}x$HEIGHT"
  [[ $X -ge 0 && $Y -ge 0 && $((X + WIDTH)) -le 1280 && $((Y + HEIGHT)) -le 1024 ]] ||
    fail "$what: the dialog at $X,$Y ${WIDTH}x$HEIGHT is not wholly on the screen"
  convert "$work/$shot.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/$shot-dialog.png"
  colours=$(convert "$work/$shot-dialog.png" -format '%k' info:)
  [[ $colours -gt 20 ]] || fail "$what: the dialog shows $colours colours: it is not painted"
  local light
  light=$(convert "$work/$shot-dialog.png" -colorspace gray -threshold 50% -format '%[fx:int(100*mean)]' info:)
  [[ $light -gt 30 ]] || fail "$what: the dialog is ${light}% light: it is not painted"
  # Above the board: what shows there is the dialog, not the board under it.
  xdotool getwindowfocus | grep -qx "$dialog" || fail "$what: the dialog does not have the keyboard"
}
# Types the plan's name into the dialog and presses Enter; the dialog closes.
type_plan() {
  xdotool type --delay 30 "$work/plan.txt"
  sleep 0.3
  key Return
  sleep 0.5
  [[ -z $(xdotool search --onlyvisible --name '開啟題目檔' 2>/dev/null) ]] || fail "$1: Enter did not close the dialog"
}

printf '# three questions\n3/4x = 12\n(x - 3)/4 = 5\n0.5x = 2\n' >"$work/plan.txt"
xvfb_start 1280x1024 520 550 || { echo "FAIL: Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }

# What the plan looks like opened from the command line: its title strip, and its first question.
start --equations "$work/plan.txt" || { echo "0 passed, $failures failed"; exit 1; }
shot ref-open; strip_of ref-open
key Next
shot ref-first; sheet_of ref-first
stop_started

# In the window: Ctrl+O, the plan's name, Enter.
xvfb_start 1280x1024 520 550 || fail "Xvfb did not restart"
start
shot fresh; strip_of fresh
[[ $(differ fresh-strip ref-open-strip) != 0 ]] || fail "a fresh start already shows the plan's title"
key ctrl+o
if dialog_shows "the window"; then
  shot window-dialog
  dialog_readable "the window" window-dialog
  type_plan "the window"
fi
shot window-open; strip_of window-open
[[ $(differ window-open-strip ref-open-strip) == 0 ]] || fail "the window: the title strip does not name the plan"
key Next
shot window-first; sheet_of window-first
[[ $(differ window-first-sheet ref-first-sheet) == 0 ]] || fail "the window: PageDown did not draw the plan's first question"
# Escape in the dialog opens nothing; the keys are the board's again.
key ctrl+o
if dialog_shows "Escape"; then
  key Escape
  [[ -z $(xdotool search --onlyvisible --name '開啟題目檔' 2>/dev/null) ]] || fail "Escape did not close the dialog"
fi
shot escaped
[[ $(differ window-first escaped) == 0 ]] || fail "Escape in the dialog changed the board"
key End
shot end
[[ $(differ escaped end) != 0 ]] || fail "after Escape in the dialog the keys are not the board's"
cp "$work/window-dialog.png" "$shots/open-window-dialog.png" 2>/dev/null ||
  { mkdir -p "$shots" && cp "$work/window-dialog.png" "$shots/open-window-dialog.png"; }
stop_started

# In full screen: the dialog over the board that fills the screen, the same plan opened.
xvfb_start 1280x1024 520 550 || fail "Xvfb did not restart"
start
key F11
shot full
key ctrl+o
if dialog_shows "full screen"; then
  shot full-dialog
  dialog_readable "full screen" full-dialog
  [[ $(differ full full-dialog) != 0 ]] || fail "full screen: the dialog does not show over the board"
  type_plan "full screen"
fi
# Still full screen; F11 gives the window back, with the plan open.
board=$(xdotool search --onlyvisible --name '^Solverboard$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$board")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,1280,1024" ]] || fail "full screen: after the dialog the board is at $X,$Y ${WIDTH}x$HEIGHT"
key F11
shot full-open; strip_of full-open
[[ $(differ full-open-strip ref-open-strip) == 0 ]] || fail "full screen: the title strip does not name the plan"
key Next
shot full-first; sheet_of full-first
[[ $(differ full-first-sheet ref-first-sheet) == 0 ]] || fail "full screen: PageDown did not draw the plan's first question"
cp "$work/full-dialog.png" "$shots/open-full-dialog.png"

if [[ $failures -gt 0 ]]; then
  mkdir -p "$shots"
  cp "$work"/*.png "$shots/" 2>/dev/null
fi
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
