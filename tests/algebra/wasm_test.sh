#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The algebra core built to WebAssembly with Debian's emscripten, and one equation solved in
# node through its C entry point, as a page's script would call it; then a few thousand generated
# rows checked by both builds, which must judge each alike (accepted or refused, the moves named,
# the error and its sentence).
#   wasm_test.sh SOURCE_DIR WORK_DIR CHECK_ROWS
set -euo pipefail
src=$1
work=$2
check_rows=$3
if ! command -v em++ >/dev/null; then
  echo "SKIP: em++ is missing; scripts/install-deps.sh installs Debian's emscripten"
  exit 77
fi
# Debian's node, which finds emscripten's own modules under /usr/share/nodejs.
node=/usr/bin/node
if [[ ! -x $node ]]; then
  echo "SKIP: $node is missing; scripts/install-deps.sh installs it with emscripten"
  exit 77
fi
mkdir -p "$work"
# emscripten runs node itself (acorn, for the JavaScript it writes), with the same modules.
export NODE_PATH=/usr/share/nodejs
# -fexceptions: a number that leaves 64 bits is thrown and caught as a refusal, and without it
# emscripten's build would abort there.
em++ -std=c++17 -O2 -fexceptions -I"$src" "$src"/questions/algebra/*.cpp -o "$work/solver.js" \
  -sMODULARIZE -sEXPORT_NAME=createSolver \
  -sEXPORTED_FUNCTIONS=_solverboard_solve,_solverboard_check,_solverboard_next -sEXPORTED_RUNTIME_METHODS=ccall

cat > "$work/solve.js" <<'JS'
const createSolver = require(process.argv[2]);
createSolver().then((solver) => {
  const solve = (text) => JSON.parse(solver.ccall('solverboard_solve', 'string', ['string'], [text]));
  const expect = (what, got, want) => {
    if (JSON.stringify(got) !== JSON.stringify(want)) {
      console.log(`FAIL: ${what}: ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);
      process.exitCode = 1;
    }
  };
  const q = solve('３/４ｘ＝１２');
  // Drawn as typed, whatever its shape: a general equation, its first row as typed.
  expect('the type', q.type, 13);
  expect('the first and last rows', [q.rows[0], q.rows[q.rows.length - 1]], ['3/4 x = 12', 'x = 16']);
  expect('the answer', q.answer, '16');
  const general = solve('3(x + 1) - 2(x - 1) = 6');
  expect('a general equation', [general.type, general.rows.length, general.answer], [13, 4, '1']);
  // A fault's place counts UTF-16 units, as the page's strings do.
  const refused = solve('😀3x = 1');
  expect('a refusal', refused, {refusal: '第 1 個字不能用在方程式裡。', faultStart: 0, faultLength: 2});
  if (!process.exitCode)
    console.log('solved in node: ' + JSON.stringify(q));
});
JS
# This emscripten loads the .wasm with fetch wherever fetch exists, and node's fetch takes no file
# names: node reads the file itself without it.
"$node" --no-experimental-fetch "$work/solve.js" "$work/solver.js"

cat > "$work/check.js" <<'JS'
const createSolver = require(process.argv[2]);
const lines = require('fs').readFileSync(process.argv[3], 'utf8').split('\n').filter((l) => l);
createSolver().then((solver) => {
  const out = lines.map((l) => solver.ccall('solverboard_check', 'string', ['string', 'string', 'string'], l.split('\t')));
  require('fs').writeFileSync(process.argv[4], out.join('\n') + '\n');
});
JS
"$check_rows" generate 4000 20261218 > "$work/rows.tsv"
"$check_rows" check < "$work/rows.tsv" > "$work/native.txt"
"$node" --no-experimental-fetch "$work/check.js" "$work/solver.js" "$work/rows.tsv" "$work/wasm.txt"
if ! cmp -s "$work/native.txt" "$work/wasm.txt"; then
  echo "FAIL: the WebAssembly build judges rows otherwise than the native build:"
  paste "$work/rows.tsv" "$work/native.txt" "$work/wasm.txt" | awk -F'\t' '$4 != $5' | head -5
  exit 1
fi
# Both builds must have judged something of each kind, or the agreement says little.
for kind in '"accepted":true' move-sign bracket-sign denominator-term one-side collect-slip; do
  if ! grep -q -- "$kind" "$work/native.txt"; then
    echo "FAIL: no generated row was judged $kind"
    exit 1
  fi
done
echo "$(wc -l < "$work/rows.tsv") rows judged alike by both builds"
