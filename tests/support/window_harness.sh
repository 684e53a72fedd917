# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that drive the real program under a virtual display. Sourcing it sets
# up what each of them needs: a scratch folder $work, a failure count with fail(), the array
# `pids` of what was started, and an exit trap that ends those and removes $work. A script ends
# with the plain "N passed, N failed" line.
#
#   stop_started
#     Ends everything in `pids` and waits for it, and half a second more: Xvfb sometimes refuses
#     a new client right after another one was killed.
#
#   xvfb_start GEOMETRY FIRST LAST
#     Starts Xvfb with one screen of GEOMETRY (WxH, 24-bit) on the first free display number in
#     FIRST..LAST (scripts that ctest may run side by side use ranges of their own), waits until
#     it answers, exports DISPLAY and adds Xvfb's pid to the caller's array `pids`. Returns 1
#     when no display would start. A display that does not answer is passed over after half a
#     second: Xvfb sometimes refuses a new client right after another one was killed.
xvfb_start() {
  local geometry=$1 first=$2 last=$3 n
  for n in $(seq "$first" "$last"); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 "${geometry}x24" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
      if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    sleep 0.5
  done
  return 1
}

# The windows are found by their titles, which follow the desktop's language: these tests read
# the English ones.
export LC_ALL=C.UTF-8
unset LANGUAGE
work=$(mktemp -d)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pids=()
stop_started() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
  sleep 0.5
}
trap 'stop_started; rm -rf "$work"' EXIT
