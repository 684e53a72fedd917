#!/usr/bin/env bash
# Without a display, or with one that does not answer, the program says what it needs and
# exits 1; it never aborts.
set -u
program=$1
failures=0
check() {
  local what=$1; shift
  out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
  code=$?
  [[ $code -eq 1 ]] || { echo "FAIL: $what: exit code $code"; failures=$((failures + 1)); }
  grep -q 'solverboard needs a desktop' <<<"$out" || { echo "FAIL: $what: $out"; failures=$((failures + 1)); }
  grep -q 'xvfb-run' <<<"$out" || { echo "FAIL: $what: no hint how to run it"; failures=$((failures + 1)); }
}
check "no display" -u DISPLAY
check "a display that does not answer" DISPLAY=:247
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
