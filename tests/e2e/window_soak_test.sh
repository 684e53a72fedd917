#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A bounded soak of the real program under Xvfb: thousands of seeded random clicks, drags and pen
# strokes on the window, in batches; the program must stay up, print no sanitizer report, and
# end cleanly through "離開". The seed is printed; SOLVERBOARD_SOAK_SEED=N replays a run, and
# SOLVERBOARD_SOAK_ACTIONS sets how many actions it makes.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
program=$1
actions=${SOLVERBOARD_SOAK_ACTIONS:-3000}
seed=${SOLVERBOARD_SOAK_SEED:-$(( $(date +%s%N) % 1000000000 ))}
echo "soak: seed $seed, $actions actions (replay with SOLVERBOARD_SOAK_SEED=$seed)"
RANDOM=$seed

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xvfb_start 1280x1024 300 330 || { echo "FAIL: Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Solverboard$' | head -n 1)
[[ -n $window ]] || { echo "FAIL: no window"; cat "$work/program.log"; echo "0 passed, 1 failed"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

# A point anywhere on the window except "離開" (top right) and the logo (bottom left, which
# would start a browser).
point() {
  local x y
  while :; do
    x=$((RANDOM % WIDTH)) y=$((RANDOM % HEIGHT))
    ((y < 42 && x >= 930)) && continue
    ((x < 70 && y >= 680)) && continue
    break
  done
  px=$((X + x)) py=$((Y + y))
}
# One action as xdotool commands: a click on a question button or RANDOM, a click anywhere, a
# drag or a pen stroke from anywhere (the bar, the worksheet, the palette), with a few steps.
action() {
  local kind=$((RANDOM % 10)) steps i
  case $kind in
    0 | 1 | 2)  # a question button or RANDOM in the left column
      cmd+=(mousemove $((X + 10 + RANDOM % 110)) $((Y + 45 + RANDOM % 560)) mousedown 1 mouseup 1 sleep 0.05) ;;
    3 | 4 | 5)
      point
      cmd+=(mousemove "$px" "$py" mousedown 1 mouseup 1 sleep 0.02) ;;
    *)
      point
      cmd+=(mousemove "$px" "$py" mousedown 1)
      steps=$((2 + RANDOM % 6))
      for ((i = 0; i < steps; i++)); do
        point
        cmd+=(mousemove "$px" "$py" sleep 0.01)
      done
      cmd+=(mouseup 1 sleep 0.02) ;;
  esac
}

batch=250
done_actions=0
while ((done_actions < actions)); do
  cmd=()
  for ((k = 0; k < batch && done_actions < actions; k++, done_actions++)); do action; done
  xdotool "${cmd[@]}"
  if ! kill -0 "$program_pid" 2>/dev/null; then
    fail "the program ended after about $done_actions actions"
    break
  fi
done

if kill -0 "$program_pid" 2>/dev/null; then
  sleep 1
  awk '/VmHWM/ { printf "soak: peak RSS of the program %.1f MiB\n", $2 / 1024 }' "/proc/$program_pid/status"
  # "離開": the program ends itself, so that leaks are checked at its exit.
  xdotool mousemove $((X + 985)) $((Y + 20)) click 1
  for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program_pid" 2>/dev/null; then
    fail "the program did not end on 離開"
    kill "$program_pid"
  fi
fi
wait "$program_pid"
code=$?
[[ $code -eq 0 ]] || fail "the program exited $code"
if grep -qE 'Sanitizer|runtime error:' "$work/program.log"; then
  fail "a sanitizer report (seed $seed):"
  grep -A 30 -E 'Sanitizer|runtime error:' "$work/program.log" | head -n 60
fi
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
