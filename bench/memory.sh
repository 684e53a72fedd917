#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Peak memory (resident set) of the two programs as a user runs them:
#   the renderer for 1 and for 100,000 JSON questions in one run (flat is the goal);
#   the window under Xvfb at start and after 2,000 questions drawn by RANDOM.
# Usage: bench/memory.sh BUILD_DIR [QUESTIONS] [RANDOM_CLICKS]
set -eu
. "$(dirname "$0")/../tests/support/window_harness.sh"
build=${1:-build}
questions=${2:-100000}
clicks=${3:-2000}
render=$build/tools/render/solverboard-render
window=$build/app/solverboard

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
for n in 1 "$questions"; do
  kb=$(peak_kb "$render" --question Q01 --seed 1 --count "$n" -o "$work/q.json")
  echo "renderer, $n JSON questions: peak RSS $((kb / 1024)).$(((kb % 1024) * 10 / 1024)) MiB"
done

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xvfb_start 1280x1024 171 199 || { echo "Xvfb did not start" >&2; exit 1; }
"$window" >/dev/null 2>&1 &
pid=$!
pids+=("$pid")
id=$(timeout 60 xdotool search --sync --name '^Solverboard$' | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$id")"
hwm() { awk '/VmHWM/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$pid/status"; }
echo "window at start: peak RSS $(hwm)"
cmd=()
for ((i = 0; i < clicks; i++)); do cmd+=(mousemove $((X + 64)) $((Y + 42 + 556)) mousedown 1 mouseup 1 sleep 0.02); done
xdotool "${cmd[@]}"
sleep 2
echo "window after $clicks RANDOM questions: peak RSS $(hwm)"
