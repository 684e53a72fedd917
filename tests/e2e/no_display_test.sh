#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Without a display, or with one that cannot be used, the program says what it needs and exits
# 1; it never aborts.
set -u
program=$1
failures=0
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
check() {
  local what=$1; shift
  out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" XDG_RUNTIME_DIR="$runtime" "$program" 2>&1)
  code=$?
  [[ $code -eq 1 ]] || { echo "FAIL: $what: exit code $code"; failures=$((failures + 1)); }
  grep -q 'solverboard needs a desktop' <<<"$out" || { echo "FAIL: $what: $out"; failures=$((failures + 1)); }
  grep -q 'xvfb-run' <<<"$out" || { echo "FAIL: $what: no hint how to run it"; failures=$((failures + 1)); }
  [[ $(grep -c . <<<"$out") -eq 3 ]] || { echo "FAIL: $what: not the program's own three lines: $out"; failures=$((failures + 1)); }
}
check "no display" -u DISPLAY
check "a display that does not answer" DISPLAY=:247
check "xcb asked for without a display" -u DISPLAY QT_QPA_PLATFORM=xcb
check "xcb with options asked for without a display" -u DISPLAY QT_QPA_PLATFORM=xcb:nograb
check "only a Wayland display, which does not answer or has no plugin" -u DISPLAY WAYLAND_DISPLAY=wayland-9
check "wayland asked for without a Wayland display" -u DISPLAY QT_QPA_PLATFORM=wayland
# With no Wayland platform plugin, even a Wayland socket that exists is no use.
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" >/dev/null; then
  : >"$runtime/wayland-1"
  check "only a Wayland display, and no Wayland plugin" -u DISPLAY WAYLAND_DISPLAY=wayland-1
  grep -q 'qt6-wayland' <<<"$out" || { echo "FAIL: the missing plugin's package is not named: $out"; failures=$((failures + 1)); }
fi
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
