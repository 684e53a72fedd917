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

# Handout: one PDF, named after the seed without -o, its path printed.
mkdir "$work/cwd"
(cd "$work/cwd" && "$render" --handout --question Q04,Q11 --count 3 --seed 9 >"$work/out" 2>"$work/err") \
  || fail "handout run failed: $(cat "$work/err")"
[[ $(cat "$work/out") == handout-9.pdf ]] || fail "handout printed '$(cat "$work/out")', not handout-9.pdf"
head -c 5 "$work/cwd/handout-9.pdf" | grep -q '%PDF-' || fail "handout is not a PDF"
[[ $(ls -A "$work/cwd") == handout-9.pdf ]] || fail "handout left more than its file: $(ls -A "$work/cwd")"

# Handout refusals and failures: exit 2, one line, and nothing left in the folder (an existing
# target keeps its contents). The full disk is a file size limit, with the signal ignored so
# that writing fails as it would on a full disk.
mkdir "$work/t" && touch "$work/t/afile" && mkdir "$work/t/adir" && echo keep >"$work/t/old.pdf"
t=$work/t
check_refused() {
  local what=$1; shift
  local before; before=$(ls -AR "$t")
  "$@" >"$work/out" 2>"$work/err"
  local code=$?
  [[ $code -eq 2 ]] || fail "$what: exited $code, not 2"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$what: not one line: $(cat "$work/err")"
  [[ -s "$work/out" ]] && fail "$what: printed on stdout"
  [[ $(ls -AR "$t") == "$before" ]] || fail "$what: left files behind: $(ls -AR "$t")"
  [[ $(cat "$t/old.pdf") == keep ]] || fail "$what: changed an existing file"
}
check_refused "list without --handout" "$render" --question Q01,Q02 -o "$t/h.pdf"
check_refused "RANDOM without --handout" "$render" --question RANDOM --format pdf -o "$t/h.pdf"
check_refused "handout as png" "$render" --handout --question Q01 --format png -o "$t/h.pdf"
check_refused "empty caption in a list" "$render" --handout --question Q01,,Q02 -o "$t/h.pdf"
check_refused "unknown caption in a list" "$render" --handout --question Q01,Q13 -o "$t/h.pdf"
check_refused "count 0" "$render" --handout --question RANDOM --count 0 -o "$t/h.pdf"
check_refused "missing folder" "$render" --handout --question Q01 -o "$t/missing/h.pdf"
check_refused "folder is a file" "$render" --handout --question Q01 -o "$t/afile/h.pdf"
check_refused "target is a folder" "$render" --handout --question Q01 -o "$t/adir"
check_refused "full disk" bash -c 'trap "" XFSZ; ulimit -f 4; exec "$@"' _ \
  "$render" --handout --question RANDOM --count 24 --seed 1 -o "$t/h.pdf"
check_refused "full disk over an old file" bash -c 'trap "" XFSZ; ulimit -f 4; exec "$@"' _ \
  "$render" --handout --question RANDOM --count 24 --seed 1 -o "$t/old.pdf"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
