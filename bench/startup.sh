#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The window's start-up against a bare Qt window of the same size, side by side under one Xvfb:
# the two are started in turn, RUNS times each, and the medians of the time to a mapped window,
# of the processor time spent until then (steadier than the first on a busy machine) and of the
# peak memory (read once the first paint is done) are printed with their ratios; then the font
# files' pages within the peak, and the memory each program made itself (anonymous and shared,
# read with the peak: the rest is files mapped from the disk, shared with other programs).
# Usage: bench/startup.sh BENCH_BUILD_DIR [RUNS]   (a build with -DSOLVERBOARD_BUILD_BENCH=ON)
set -eu
. "$(dirname "$0")/../tests/support/window_harness.sh"
build=${1:-build-bench}
runs=${2:-21}
watch=$build/bench/solverboard-startup-watch
bare=$build/bench/solverboard-bare-window
window=$build/app/solverboard
for f in "$watch" "$bare" "$window"; do
  [[ -x $f ]] || { echo "$f is not built (configure with -DSOLVERBOARD_BUILD_BENCH=ON)" >&2; exit 1; }
done

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb_start 1280x1024 171 199 || { echo "Xvfb did not start" >&2; exit 1; }
# A desktop session has a D-Bus session bus, and so do these starts (when dbus-daemon is there).
# Without one, a program's first accessibility call has the D-Bus library try to start a bus, a
# few milliseconds no desktop spends, which a window with text spends before it maps and a bare
# window after. SESSION_BUS=no leaves it out.
if [[ ${SESSION_BUS:-yes} != no ]] && command -v dbus-daemon >/dev/null; then
  bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 --address="unix:path=$work/bus") ||
    { echo "dbus-daemon did not start" >&2; exit 1; }
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  pids+=("$(sed -n 2p <<<"$bus")")
else
  unset DBUS_SESSION_BUS_ADDRESS
fi
# One start of each first, not counted: the fonts' and libraries' files are then in the page cache.
"$watch" 300 "$bare" >/dev/null 2>>"$work/log"
"$watch" 300 "$window" >/dev/null 2>>"$work/log"
for ((i = 0; i < runs; i++)); do
  "$watch" 300 "$bare" >>"$work/bare" 2>>"$work/log" || { cat "$work/log" >&2; exit 1; }
  "$watch" 300 "$window" >>"$work/window" 2>>"$work/log" || { cat "$work/log" >&2; exit 1; }
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
window_ms=$(cut -d' ' -f1 "$work/window" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
window_kb=$(cut -d' ' -f2 "$work/window" | median)
bare_cpu=$(cut -d' ' -f3 "$work/bare" | median)
window_cpu=$(cut -d' ' -f3 "$work/window" | median)
bare_own=$(cut -d' ' -f4 "$work/bare" | median)
window_own=$(cut -d' ' -f4 "$work/window" | median)
bare_fonts=$(cut -d' ' -f5 "$work/bare" | median)
window_fonts=$(cut -d' ' -f5 "$work/window" | median)
echo "medians of $runs starts each, alternated, under Xvfb${DBUS_SESSION_BUS_ADDRESS:+ with a session bus}:"
awk -v b="$bare_ms" -v w="$window_ms" 'BEGIN { printf "  time to a mapped window: bare Qt window %.1f ms, solverboard %.1f ms (%.2fx)\n", b, w, w / b }'
awk -v b="$bare_cpu" -v w="$window_cpu" 'BEGIN { printf "  processor time to it:    bare Qt window %.1f ms, solverboard %.1f ms (%.2fx)\n", b, w, w / b }'
awk -v b="$bare_kb" -v w="$window_kb" 'BEGIN { printf "  peak memory:             bare Qt window %.1f MiB, solverboard %.1f MiB (%.2fx)\n", b / 1024, w / 1024, w / b }'
awk -v b="$bare_kb" -v w="$window_kb" -v bf="$bare_fonts" -v wf="$window_fonts" 'BEGIN { printf "    of which font files:   bare Qt window %.1f MiB, solverboard %.1f MiB; without them %.2fx\n", bf / 1024, wf / 1024, (w - wf) / (b - bf) }'
awk -v b="$bare_own" -v w="$window_own" 'BEGIN { printf "  memory of its own:       bare Qt window %.1f MiB, solverboard %.1f MiB (%.2fx)\n", b / 1024, w / 1024, w / b }'
