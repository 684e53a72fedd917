#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The manual pages as man shows them: no warning from man or groff, a NAME line that the
# whatis database can read, and every option the renderer's --help names is described.
set -u
dir=$1
render=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export LC_ALL=C.UTF-8
for page in solverboard.1 solverboard-render.1; do
  gz=$dir/$page.gz
  [[ -s $gz ]] || { fail "$gz is missing"; continue; }
  # As Debian's package checks read a page: man's own warnings, then every groff warning.
  warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man warns about $page: $warnings"
  warnings=$(zcat "$gz" | groff -k -ww -man -z -Tutf8 2>&1)
  [[ -z $warnings ]] || fail "groff warns about $page: $warnings"
  whatis=$(lexgrog "$gz" 2>&1)
  [[ $whatis == *": \"${page%.1} - "* ]] || fail "$page has no usable NAME line: $whatis"
done

# The options the renderer itself names, as written on its --help, all appear in its page.
text=$(MANWIDTH=1000 man -l "$dir/solverboard-render.1.gz" 2>/dev/null)
options=$("$render" --help | grep -oE -- '(^|[][ |])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[[ -n $options ]] || fail "no option found in the renderer's --help"
for option in $options --help; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$text" || fail "solverboard-render(1) does not describe $option"
done

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
