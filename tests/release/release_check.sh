#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a distribution's packager checks before taking a release, each with Debian's own tool:
#   reuse lint               every file states its copyright and licence;
#   lintian --pedantic       the package: no error, no warning, and every info or pedantic tag
#                            that stays is overridden with its reason;
#   hardening-check          both programs are built with Debian's hardening;
#   two builds               the committed sources cloned into two different folders and
#                            packaged with `make package` give the same .deb, byte for byte
#                            (diffoscope shows what differs when they do not).
# Usage: tests/release/release_check.sh SOURCE_DIR DEB [reuse|lintian|hardening|reproducible ...]
# With no check named, all four run. SOURCE_DATE_EPOCH, when set, is passed to the two builds.
set -u
source_dir=$(cd "$1" && pwd)
deb=$2
shift 2
checks=("$@")
[[ ${#checks[@]} -gt 0 ]] || checks=(reuse lintian hardening reproducible)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; passes=$((passes + 1)); }

check_reuse() {
  if (cd "$source_dir" && reuse lint) >"$work/reuse.log" 2>&1; then
    pass "reuse lint"
  else
    cat "$work/reuse.log"
    fail "reuse lint"
  fi
}

check_lintian() {
  # Overridden tags are not shown; whatever is shown, from an error down to a pedantic tag, fails.
  lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  local shown
  shown=$(grep -E '^[EWIP]: ' "$work/lintian.log")
  if [[ -z $shown ]] && ! grep -q '^[EW]: ' "$work/lintian.log"; then
    pass "lintian --pedantic $(basename "$deb")"
  else
    cat "$work/lintian.log"
    fail "lintian --pedantic reports tags on $(basename "$deb")"
  fi
}

check_hardening() {
  dpkg-deb -x "$deb" "$work/root"
  # A program is marked as built for control-flow protection only when every object linked into
  # it is, the C library's start files too; Debian 12's are not, so there no program can carry
  # the mark, though the compiler protected every function of ours (-fcf-protection). The mark
  # is asked for wherever the start files carry it.
  local options=() start_file
  start_file=$(${CXX:-c++} -print-file-name=Scrt1.o 2>/dev/null)
  if ! readelf -n "$start_file" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
    options+=(--nocfprotection)
    echo "note: $start_file is not marked for control-flow protection, so no program linked with it is"
  fi
  local program
  for program in solverboard solverboard-render; do
    if hardening-check "${options[@]}" "$work/root/usr/bin/$program" >"$work/hardening.log" 2>&1; then
      pass "hardening-check $program"
    else
      cat "$work/hardening.log"
      fail "hardening-check $program"
    fi
  done
}

check_reproducible() {
  # Two clones of the committed sources, at different depths and under different names; each
  # builds only the programs (the tests do not go into the package) and without ccache, so that
  # no object is shared between the two.
  local one=$work/one/solverboard two=$work/two/elsewhere/solverboard-copy dir
  for dir in "$one" "$two"; do
    mkdir -p "$(dirname "$dir")"
    git clone -q "$source_dir" "$dir" || { fail "git clone into $dir"; return; }
    if ! CCACHE_DISABLE=1 make -C "$dir" package CMAKE_ARGS=-DSOLVERBOARD_BUILD_TESTS=OFF >"$dir.log" 2>&1; then
      tail -n 40 "$dir.log"
      fail "make package in $dir"
      return
    fi
  done
  local a b
  a=$(echo "$one"/build/solverboard_*.deb)
  b=$(echo "$two"/build/solverboard_*.deb)
  if [[ -s $a && -s $b ]] && cmp -s "$a" "$b"; then
    pass "two builds in two folders give the same $(basename "$a") ($(sha256sum <"$a" | cut -c1-16)...)"
  else
    fail "two builds in two folders give different packages"
    if command -v diffoscope >/dev/null; then
      diffoscope --text - --max-report-size 200000 "$a" "$b" | head -n 300
    fi
  fi
}

for check in "${checks[@]}"; do
  case $check in
    reuse | lintian | hardening | reproducible) "check_$check" ;;
    *) fail "no check named $check" ;;
  esac
done
echo "$passes passed, $failures failed"
exit $((failures > 0))
