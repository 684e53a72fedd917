#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
# solverboard-render with typed equations: --equation and --equations in each format, the
# handout from a file and its footer's command, and the refusals, which write nothing.
set -u
render=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cd "$work" || exit 1

# Exit 2, nothing on stdout, exactly one line on stderr holding $2, and no file $3 written.
refused() {
  local what=$1 mentions=$2 target=${3:-}
  [[ $code -eq 2 ]] || fail "$what exited $code, not 2"
  [[ $(wc -l <err) -eq 1 ]] || fail "$what did not print one line: $(cat err)"
  [[ -s out ]] && fail "$what printed on stdout: $(head -c 200 out)"
  grep -qF -- "$mentions" err || fail "$what: '$mentions' not in: $(cat err)"
  [[ -z $target || ! -e $target ]] || fail "$what wrote $target"
}
run() { "$render" "$@" >out 2>err; code=$?; }

# The teacher's file: a comment, blank lines, full-width and ASCII, CRLF line ends.
printf '# exercise 7\r\n3/4 x = 12\r\n\r\n  # more\nｘ×３０％＋０．５＝２．６\n(x - 3)/4 = 5\n' >lesson.txt

# Refusals: one line each, nothing written.
run --equation '3/4 x = 12' --question Q06; refused "--equation with --question" "--question cannot be used with --equation"
run --equation '3/4 x = 12' --seed 1; refused "--equation with --seed" "--seed cannot be used with --equation"
run --equations lesson.txt --count 2; refused "--equations with --count" "--count cannot be used with --equations"
run --equation '3/4 x = 12' --equations lesson.txt; refused "both" "cannot be used together"
run --equation '3/x = 10' -o one.json; refused "a refused equation" "分母裡" one.json
run --equation 'x + y = 3' --format png -o one.png; refused "two letters" "兩個不同的字母" one.png
printf '3/4 x = 12\n# fine so far\n2/3 x^2 - 5 = 8\n' >bad.txt
run --equations bad.txt -o many.json; refused "a refused line" "bad.txt:3: 次方" many.json
run --equations bad.txt --handout -o bad.pdf; refused "a refused line in a handout" "bad.txt:3:" bad.pdf
# Every bad line is named, one line each, and nothing is written.
printf 'x + y = 3\n3/4 x = 12\n\nx = y\n' >two-bad.txt
run --equations two-bad.txt -o many.json
[[ $code -eq 2 && ! -e many.json && ! -s out ]] || fail "two bad lines: exit $code, or something was written"
[[ $(sed 's/: [^:]*$//' err | tr '\n' '|') == 'solverboard-render: two-bad.txt:1|solverboard-render: two-bad.txt:4|' ]] \
  || fail "two bad lines are not named one line each: $(cat err)"
printf '3/4 x = 12\n\xff\xfe = 3\n' >latin.txt
run --equations latin.txt -o many.json; refused "invalid UTF-8" "latin.txt:2: not valid UTF-8" many.json
printf '# nothing\n\n' >empty.txt
run --equations empty.txt; refused "no equations" "empty.txt: no equations"
run --equations missing.txt; refused "a missing file" "cannot read missing.txt"
head -c 2000000 /dev/zero | tr '\0' 'x' >huge.txt
run --equations huge.txt; refused "a huge file" "larger than"
printf '3/4 x = 12\x00\n' >nul.txt
run --equations nul.txt; refused "a NUL" "nul.txt:1: 第 11 個字是看不見的控制字元"

# JSON: the record carries the caption, the equation as typed and its letter, no seed. An
# equation of one of the twelve shapes is no exception: drawn as typed, it is the entry's.
run --equation '3/4x=12'
[[ $code -eq 0 ]] || fail "--equation json exited $code: $(cat err)"
[[ $(head -c 120 out) == '{"question":"自訂","equation":"3/4 x = 12","values":{"letter":"x"},"rows":["3/4 x = 12",'* ]] \
  || fail "the JSON record does not start as expected: $(head -c 220 out)"
grep -qF '"x = 16"],"check":["' out && grep -qF '"answer":"16"' out || fail "the typed 3/4 x = 12 does not end x = 16: $(head -c 300 out)"
# A Q06 sheet's rows, typed, read back with the same answer.
for row in '3/4 x × 4/3 = 12 × 4/3' 'x = 16'; do
  run --equation "$row"
  [[ $code -eq 0 ]] && grep -qF '"answer":"16"' out || fail "the Q06 row $row does not read back to 16: $(cat err)"
done
# Any other linear equation: its rows top to bottom and its answer, each row read back.
run --equation '(x + 1)/2 = (x - 1)/3'
[[ $code -eq 0 ]] || fail "a general --equation exited $code: $(cat err)"
# With its 驗算 it keeps to one sheet, the multiplied row left out; without, the row is there.
general='"rows":["(x + 1)/2 = (x - 1)/3","3(x + 1) = 2(x - 1)","3x + 3 = 2x - 2","3x - 2x = -2 - 3","x = -5"],"check":["左式 = (-5 + 1)/2 = -2","右式 = (-5 - 1)/3 = -2","左式 = 右式"],"answer":"-5"'
grep -qF "$general" out || fail "the general record's rows, check and answer: $(head -c 400 out)"
grep -qF '"question":"自訂"' out || fail "the general record's caption: $(head -c 60 out)"
# --no-check: no check, and a step for each row as with it, where the check is one step more.
steps() { grep -o '"steps":\[[0-9,]*\]' "$1" | tr -cd ',' | wc -c; }
rows() { grep -o '"rows":\[[^]]*\]' "$1" | tr -cd ',' | wc -c; }
cp out checked
run --equation '(x + 1)/2 = (x - 1)/3' --no-check
[[ $code -eq 0 ]] && grep -qF '"check":[],"answer":"-5"' out || fail "--no-check still checks: $(head -c 400 out)"
grep -qF '"rows":["(x + 1)/2 = (x - 1)/3","6 × (x + 1)/2 = 6 × (x - 1)/3","3(x + 1) = 2(x - 1)",' out \
  || fail "--no-check leaves out the multiplied row: $(head -c 400 out)"
[[ $(steps out) -eq $(rows out) && $(steps checked) -eq $(($(rows checked) + 1)) ]] \
  || fail "--no-check steps $(steps out) for $(rows out) rows; checked $(steps checked) for $(rows checked)"
run --question Q01 --no-check; refused "--no-check without a typed equation" "--no-check is for --equation or --equations"
for row in '6 × (x + 1)/2 = 6 × (x - 1)/3' '3(x + 1) = 2(x - 1)' '3x - 2x = -2 - 3' 'x = -5'; do
  run --equation "$row"
  [[ $code -eq 0 ]] && grep -qF '"answer":"-5"' out || fail "the row $row does not read back to -5: $(cat err)"
done
run --equation '2x + 1 = 2x + 3'
grep -qF '"answer":"none"' out || fail "no answer is not \"none\": $(head -c 300 out)"
run --equations lesson.txt -o lesson.json
[[ $code -eq 0 ]] || fail "--equations json exited $code: $(cat err)"
[[ $(wc -l <lesson.json) -eq 3 ]] || fail "three equations did not give three lines"
[[ $(grep -o '"question":"[^"]*","equation":"[^"]*"' lesson.json | tr '\n' '|') == \
   '"question":"自訂","equation":"3/4 x = 12"|"question":"自訂","equation":"x * 30% + 0.5 = 2.6"|"question":"自訂","equation":"(x - 3)/4 = 5"|' ]] \
  || fail "the captions and equations of the file: $(grep -o '"question":"[^"]*","equation":"[^"]*"' lesson.json)"
[[ $(grep -o '"answer":"[^"]*"' lesson.json | tr '\n' '|') == '"answer":"16"|"answer":"7"|"answer":"23"|' ]] \
  || fail "the answers of the file: $(grep -o '"answer":"[^"]*"' lesson.json)"

# PNG: one file an equation, numbered.
run --equations lesson.txt --format png -o e.png
[[ $code -eq 0 ]] || fail "--equations png exited $code: $(cat err)"
for f in e-1.png e-2.png e-3.png; do
  size=$(od -An -tu1 -j16 -N8 "$f" 2>/dev/null | tr -s ' ')
  [[ $size == " 0 0 3 7 0 0 2 65" ]] || fail "$f is not a 775 x 577 PNG: $size"
done
run --equation '2/3 (x + 4) = 8' --format png
[[ $code -eq 0 && -s equation.png ]] || fail "--equation png without -o did not write equation.png: $(cat err)"

# PDF: one page an equation.
run --equations lesson.txt --format pdf -o e.pdf
[[ $code -eq 0 ]] || fail "--equations pdf exited $code: $(cat err)"
[[ $(pdfinfo e.pdf 2>/dev/null | awk '/^Pages:/ {print $2}') == 3 ]] || fail "the PDF has not 3 pages"
pdftotext -f 2 -l 2 e.pdf - >page2.txt
grep -qF 'x × 30% + 0.5 = 2.6' page2.txt && grep -q '移項' page2.txt || fail "page 2 is not the second equation's worked solution, as typed"

# The handout from the file: questions then answers, and the footer's command draws it again.
run --handout --equations lesson.txt -o h.pdf
[[ $code -eq 0 ]] || fail "--handout --equations exited $code: $(cat err)"
pdftotext -layout h.pdf h.txt
grep -q 'solverboard-render --handout --equations lesson.txt' h.txt || fail "the footer does not hold the command"
grep -q '答案' h.txt || fail "the handout has no answer pages"
command=$(grep -o 'solverboard-render --handout --equations lesson.txt' h.txt | head -n 1)
"$render" ${command#solverboard-render } -o again.pdf >out 2>err || fail "the footer's command failed: $(cat err)"
pdftotext -layout again.pdf again.txt
cmp -s h.txt again.txt || fail "the footer's command drew a different handout"

[[ $failures -eq 0 ]] && echo "all passed"
exit $((failures > 0))
