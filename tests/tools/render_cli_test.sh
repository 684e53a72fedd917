#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# solverboard-render as a user runs it: exit codes, one-line errors, and each output format.
set -u
render=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the renderer with the arguments given as one string, split at '|', so that a value may hold
# spaces. Leaves stdout in $work/out, stderr in $work/err and the exit code in $code.
run() {
  local IFS='|'
  # shellcheck disable=SC2206
  local args=($1)
  "$render" "${args[@]}" >"$work/out" 2>"$work/err"
  code=$?
}
# Exit 2, nothing on stdout, exactly one line on stderr, mentioning $2 when given.
refused() {
  local what=$1 mentions=${2:-}
  [[ $code -eq 2 ]] || fail "$what exited $code, not 2"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$what did not print one line: $(cat "$work/err")"
  [[ -s "$work/out" ]] && fail "$what printed on stdout: $(head -c 200 "$work/out")"
  [[ -z $mentions ]] || grep -qF -- "$mentions" "$work/err" || fail "$what: '$mentions' not in: $(cat "$work/err")"
}

# Bad arguments: exit 2 and a single line on stderr saying what is accepted.
while IFS='#' read -r args mentions; do
  run "$args"
  refused "'$args'" "$mentions"
done <<'CASES'
#--question is required
--question|Q13#accepted: Q01 to Q12
--question|Q01|--count|0#from 1 to 4294967296
--question|Q01|--format|svg#accepted: json, png, pdf
--bogus#unknown argument '--bogus'
--question|Q01|--question|Q02#--question given twice
--question|Q01|--seed|1|--seed|2#--seed given twice
--question|Q01|--count|1|--count|1#--count given twice
--question|Q01|--format|png|--format|png#--format given twice
--question|Q01|-o|a.json|-o|b.json#-o given twice
--list|--list#--list given twice
--help|-h#given twice
--question|Q01|--seed| +5#plain digits
--question|Q01|--seed|+5#plain digits
--question|Q01|--seed|5 #plain digits
--question|Q01|--seed|-0#plain digits
--question|Q01|--seed|0x10#plain digits
--question|Q01|--seed|4294967296#from 0 to 4294967295
--question|Q01|--seed|99999999999999999999999#from 0 to 4294967295
--question|Q01|--count| 2#plain digits
--question|Q01|--count|1e3#plain digits
--question|Q01|--count|٣#plain digits
--question|Q01|--count|4294967297#from 1 to 4294967296
--question|Q01|--seed|4294967295|--count|2#would pass seed 4294967295
--question|Q01|--seed|4294967000|--count|297#accepted: a count up to 296
--question|Q01|--format|png|--scale|0#accepted: plain digits, 1 to 4
--question|Q01|--format|png|--scale|5#accepted: plain digits, 1 to 4
--question|Q01|--format|png|--scale|+2#accepted: plain digits, 1 to 4
--question|Q01|--scale|2#--scale is for --format png only
--question|Q01|--format|pdf|--scale|1#--scale is for --format png only
--question|Q01|--seed#--seed needs a value
--handout|--handout|--question|Q01#--handout given twice
--handout|--question|RANDOM|--count|1001#accepted: 1 to 1000
--handout|--question|Q01|--scale|2#--scale is for --format png only
--handout|--question|RANDOM|--seed|4294967290|--count|7#would pass seed 4294967295
CASES

# The last seeds of the range are drawn, and numbered as they are.
run "--question|Q01|--seed|4294967294|--count|2"
[[ $code -eq 0 ]] || fail "the last two seeds: exit $code: $(cat "$work/err")"
[[ $(grep -o '"seed":[0-9]*' "$work/out" | tr '\n' ' ') == '"seed":4294967294 "seed":4294967295 ' ]] \
  || fail "the last two seeds are not numbered 4294967294, 4294967295"

# Without the worksheet's fonts the renderer draws nothing and names the packages to install.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/empty-fonts.conf"
FONTCONFIG_FILE="$work/empty-fonts.conf" "$render" --question Q01 --seed 1 >"$work/out" 2>"$work/err"
code=$?
refused "an empty font configuration" "fonts-liberation2"
grep -q "fonts-arphic-ukai" "$work/err" || fail "the Kai face's package is not named: $(cat "$work/err")"

# JSON: one object a line, seeds counting up from --seed, the same for the same seed.
"$render" --question Q01 --seed 42 --count 3 >"$work/a.json" 2>/dev/null || fail "json run failed"
"$render" --question Q01 --seed 42 --count 3 --format json -o "$work/b.json" 2>/dev/null || fail "json -o failed"
[[ $(wc -l <"$work/a.json") -eq 3 ]] || fail "3 questions did not give 3 lines"
cmp -s "$work/a.json" "$work/b.json" || fail "the same seed drew different questions"
for n in 0 1 2; do
  line=$(sed -n "$((n + 1))p" "$work/a.json")
  [[ $line == '{"question":"Q01","seed":'$((42 + n))',"letter":"'?'","revealHeight":120,"steps":['*'],"width":775,"height":577,"ops":[{"op":"fill"'* ]] \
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

# PNG --scale 2: the same worksheet at twice the pixels.
"$render" --question Q01 --seed 1 --format png --scale 2 -o "$work/big.png" >/dev/null 2>&1 || fail "png --scale 2 failed"
size=$(od -An -tu1 -j16 -N8 "$work/big.png" | tr -s ' ')
[[ $size == " 0 0 6 14 0 0 4 130" ]] || fail "--scale 2 is not 1550 x 1154: $size"

# Output targets, for each format. A good output starts with its format's magic.
magic() {
  case $1 in
    json) [[ $(head -c 14 "$2") == '{"question":"Q' ]] ;;
    png) [[ $(head -c 4 "$2" | tail -c 3) == PNG ]] ;;
    pdf) [[ $(head -c 5 "$2") == %PDF- ]] ;;
  esac
}
# No temporary file is ever left behind in a folder.
no_leftovers() {
  local left
  left=$(find "$1" -maxdepth 1 -name '.*.??????' | head -n 3)
  [[ -z $left ]] || fail "$2 left a temporary file: $left"
}
written() {
  local what=$1
  [[ $code -eq 0 ]] || fail "$what exited $code: $(cat "$work/err")"
  [[ -s "$work/err" ]] && fail "$what printed on stderr: $(cat "$work/err")"
}
for format in json png pdf; do
  dir="$work/$format"
  mkdir -p "$dir"
  one=(--question Q01 --seed 7 --format "$format")

  # A new file.
  "$render" "${one[@]}" -o "$dir/new.$format" >"$work/out" 2>"$work/err"; code=$?
  written "$format to a new file"
  magic "$format" "$dir/new.$format" || fail "$format: the new file is not $format"

  # An existing file is replaced, keeping its permissions.
  echo old >"$dir/old.$format"
  chmod 640 "$dir/old.$format"
  "$render" "${one[@]}" -o "$dir/old.$format" >"$work/out" 2>"$work/err"; code=$?
  written "$format over an existing file"
  magic "$format" "$dir/old.$format" || fail "$format: the existing file was not replaced"
  [[ $(stat -c %a "$dir/old.$format") == 640 ]] || fail "$format: the file's permissions became $(stat -c %a "$dir/old.$format")"
  cmp -s "$dir/new.$format" "$dir/old.$format" || [[ $format == pdf ]] || fail "$format: the same seed wrote different files"

  # A link to a file: the file it leads to is replaced, the link stays.
  ln -s "old.$format" "$dir/link.$format"
  "$render" "${one[@]}" -o "$dir/link.$format" >"$work/out" 2>"$work/err"; code=$?
  written "$format through a link"
  [[ -L "$dir/link.$format" ]] || fail "$format: the link was replaced by a file"

  # A write that fails half-way (a file-size limit, which holds for root too): exit 2 with the
  # system's reason, the earlier file intact, no temporary file left.
  cp "$dir/old.$format" "$dir/keep.$format"
  (trap '' XFSZ; ulimit -f 1; exec "$render" "${one[@]}" -o "$dir/keep.$format") >"$work/out" 2>"$work/err"; code=$?
  refused "$format cut short by a file-size limit" "File too large"
  cmp -s "$dir/old.$format" "$dir/keep.$format" || fail "$format: the earlier file was not kept intact"

  # A device node (a copy of /dev/null): written to, and still the same device afterwards.
  if mknod "$dir/null" c 1 3 2>/dev/null; then
    "$render" "${one[@]}" -o "$dir/null" >"$work/out" 2>"$work/err"; code=$?
    written "$format to a device node"
    [[ -c "$dir/null" ]] || fail "$format: the device node was replaced"
    rm -f "$dir/null"
  else
    echo "skip: $format to a device node: mknod is not allowed here"
  fi

  # A FIFO: its reader gets the output, and it stays a FIFO.
  mkfifo "$dir/fifo"
  cat "$dir/fifo" >"$dir/from-fifo" &
  reader=$!
  timeout 60 "$render" "${one[@]}" -o "$dir/fifo" >"$work/out" 2>"$work/err"; code=$?
  wait "$reader"
  written "$format to a FIFO"
  [[ -p "$dir/fifo" ]] || fail "$format: the FIFO was replaced"
  magic "$format" "$dir/from-fifo" || fail "$format: the FIFO's reader did not get $format"

  # A full device: exit 2 with the system's reason.
  "$render" "${one[@]}" -o /dev/full >"$work/out" 2>"$work/err"; code=$?
  refused "$format to /dev/full" "No space left on device"
  [[ -c /dev/full ]] || fail "/dev/full is no longer a device"

  # A missing folder.
  "$render" "${one[@]}" -o "$dir/missing/x.$format" >"$work/out" 2>"$work/err"; code=$?
  refused "$format into a missing folder" "No such file or directory"

  # A read-only folder. Root writes anywhere, so as root the renderer runs as nobody.
  mkdir -p "$dir/ro"
  echo old >"$dir/ro/x.$format"
  chmod 555 "$dir/ro"
  chmod 755 "$work" "$dir"
  as_user=()
  [[ $(id -u) -eq 0 ]] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  if "${as_user[@]}" test -x "$render"; then
    "${as_user[@]}" "$render" "${one[@]}" -o "$dir/ro/x.$format" >"$work/out" 2>"$work/err"; code=$?
    refused "$format into a read-only folder" "Permission denied"
    [[ $(cat "$dir/ro/x.$format") == old ]] || fail "$format: the file in the read-only folder changed"
  else
    echo "skip: $format into a read-only folder: the renderer cannot be run as an unprivileged user here"
  fi
  chmod 755 "$dir/ro"
  no_leftovers "$dir" "$format"
  no_leftovers "$dir/ro" "$format"
done

# Standard output that cannot take the output: exit 2 with the reason, for JSON and the paths
# the other formats list.
"$render" --question Q01 --seed 7 --count 3 >/dev/full 2>"$work/err"; code=$?; : >"$work/out"
refused "JSON to a full standard output" "No space left on device"
"$render" --question Q01 --seed 7 --format png -o "$work/listed.png" >/dev/full 2>"$work/err"; code=$?; : >"$work/out"
refused "a listed path to a full standard output" "standard output"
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

# A handout goes through the same writer: a device stays a device, a full one is an error.
if mknod "$t/null" c 1 3 2>/dev/null; then
  "$render" --handout --question RANDOM --count 3 --seed 1 -o "$t/null" >/dev/null 2>"$work/err" \
    || fail "handout to a device node: $(cat "$work/err")"
  [[ -c "$t/null" ]] || fail "handout replaced the device node"
fi
"$render" --handout --question RANDOM --count 3 --seed 1 -o /dev/full >"$work/out" 2>"$work/err"; code=$?
refused "handout to /dev/full" "No space left on device"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
