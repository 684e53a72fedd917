#!/usr/bin/env bash
# solverboard-render as a user runs it: exit codes, one-line errors, and each output format.
set -u
render=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Bad arguments: exit 2 and a single line on stderr.
for args in "" "--question Q13" "--question Q01 --count 0" "--question Q01 --format svg" "--bogus"; do
  # shellcheck disable=SC2086
  "$render" $args >"$work/out" 2>"$work/err"
  code=$?
  [[ $code -eq 2 ]] || fail "'$args' exited $code, not 2"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "'$args' did not print one line: $(cat "$work/err")"
  [[ -s "$work/out" ]] && fail "'$args' printed on stdout"
done

# JSON: one object a line, seeds counting up from --seed, the same for the same seed.
"$render" --question Q01 --seed 42 --count 3 >"$work/a.json" 2>/dev/null || fail "json run failed"
"$render" --question Q01 --seed 42 --count 3 --format json -o "$work/b.json" 2>/dev/null || fail "json -o failed"
[[ $(wc -l <"$work/a.json") -eq 3 ]] || fail "3 questions did not give 3 lines"
cmp -s "$work/a.json" "$work/b.json" || fail "the same seed drew different questions"
for n in 0 1 2; do
  line=$(sed -n "$((n + 1))p" "$work/a.json")
  [[ $line == '{"question":"Q01","seed":'$((42 + n))',"letter":"'?'","revealHeight":120,"width":775,"height":577,"ops":[{"op":"fill"'* ]] \
    || fail "line $((n + 1)) does not start as expected: ${line:0:120}"
done

# PNG: the whole 775 x 577 worksheet; several questions get numbered files.
"$render" --question Q01 --seed 1 --count 2 --format png -o "$work/q.png" >"$work/paths" 2>/dev/null || fail "png run failed"
for f in "$work/q-1.png" "$work/q-2.png"; do
  [[ -s $f ]] || { fail "$f missing"; continue; }
  size=$(od -An -tu1 -j16 -N8 "$f" | tr -s ' ')
  [[ $size == " 0 0 3 7 0 0 2 65" ]] || fail "$f is not 775 x 577: $size"
  grep -qx "$f" "$work/paths" || fail "$f not printed"
done

# PDF: one worksheet a page.
"$render" --question Q01 --seed 1 --count 2 --format pdf -o "$work/q.pdf" >/dev/null 2>&1 || fail "pdf run failed"
head -c 5 "$work/q.pdf" | grep -q '%PDF-' || fail "not a PDF"
pages=$(grep -a -c '/Type /Page\b' "$work/q.pdf" || true)
[[ $pages -eq 2 ]] || fail "PDF has $pages pages, not 2"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
