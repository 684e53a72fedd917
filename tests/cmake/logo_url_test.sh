#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The logo's address as given to CMake: an http or https address is taken, anything that is not
# one, or that would change the program's source, stops the configure with a clear message.
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The project's own check, on a table of addresses.
cat >"$work/check.cmake" <<CMAKE
include("$source_dir/cmake/LogoUrl.cmake")
solverboard_logo_url_problem("\${URL}" problem)
if(problem)
  message(FATAL_ERROR "\${problem}")
endif()
CMAKE
accepted=("https://example.org/" "http://www.example.edu/maths/?q=1&r=%20#top" "https://[::1]:8080/a;b" "HTTPS://X.ORG")
refused=('https://x.org/"' 'https://x.org/a b' 'https://x.org/\' 'https://x.org/${x}' 'ftp://x.org/' 'https://'
         'javascript:alert(1)' 'file:///etc/passwd' '' 'https://x.org/
')
for url in "${accepted[@]}"; do
  cmake -DURL="$url" -P "$work/check.cmake" >/dev/null 2>&1 || fail "refused '$url'"
done
for url in "${refused[@]}"; do
  cmake -DURL="$url" -P "$work/check.cmake" >/dev/null 2>&1 && fail "took '$url'"
done

# The real configure stops before anything is built, naming the setting.
out=$(cmake -S "$source_dir" -B "$work/build" '-DSOLVERBOARD_LOGO_URL=https://x.org/"' 2>&1)
[[ $? -ne 0 ]] || fail "configure took a quote in the address"
grep -q "SOLVERBOARD_LOGO_URL 'https://x.org/\"' is refused" <<<"$out" || fail "no clear message: $out"

# A taken address reaches the program's source as the same text.
sed "s|@SOLVERBOARD_LOGO_URL@|https://[::1]/a;b?c='d'\&e=(f)|" "$source_dir/lesson/LogoUrlConfig.h.in" >"$work/LogoUrlConfig.h"
cat >"$work/main.cpp" <<'CPP'
#include "LogoUrlConfig.h"
#include <cstring>
int main() { return std::strcmp(SOLVERBOARD_LOGO_URL, "https://[::1]/a;b?c='d'&e=(f)") == 0 ? 0 : 1; }
CPP
c++ -std=c++17 -I"$work" "$work/main.cpp" -o "$work/main" && "$work/main" || fail "the address did not reach the source as given"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
