#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The floors of the tree: the worksheet includes only itself, the algebra core under the
# questions includes only itself and the standard library (no Qt: it builds with the compiler
# alone and to WebAssembly), the questions stand on the worksheet and the core, the lesson layer
# on the questions, and the window and the renderer on the lesson
# layer, never on each other.
set -u
src=$1
failures=0
check() {  # folder, then the folders its sources may include from
  local folder=$1; shift
  local allowed
  allowed=$(printf '%s|' "$@")
  allowed=${allowed%|}
  local bad
  bad=$(grep -rnE '^#include "[a-z]+/' --include='*.h' --include='*.cpp' "$src/$folder" |
        grep -vE "#include \"($allowed)/" || true)
  if [[ -n $bad ]]; then
    echo "FAIL: $folder includes from above its floor:"
    echo "$bad"
    failures=$((failures + 1))
  fi
}
# A folder whose sources include nothing of Qt's.
no_qt() {
  local bad
  bad=$(grep -rnE '^#include <(Q|qt)' --include='*.h' --include='*.cpp' "$src/$1" || true)
  if [[ -n $bad ]]; then
    echo "FAIL: $1 includes Qt:"
    echo "$bad"
    failures=$((failures + 1))
  fi
}
check worksheet worksheet
check questions/algebra questions/algebra
no_qt questions/algebra
check questions worksheet questions
check lesson worksheet questions lesson
check tools/render worksheet questions lesson tools/render
check app worksheet questions lesson app
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
