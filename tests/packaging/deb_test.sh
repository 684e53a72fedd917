#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package as `make package` builds it: it holds the programs, the menu entry, the
# icons, the metadata and the manual pages under /usr and nothing else; its Depends names the Qt
# libraries (found by dpkg-shlibdeps) and the fonts; its programs are stripped, carry no path
# into the source or build tree, and run from the unpacked package.
set -u
cpack=$1
build=$2
app_id=$3
source=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
  echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
  exit $((failures > 0))
}

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; finish; }
debs=("$work"/out/solverboard_*.deb)
[[ ${#debs[@]} -eq 1 && -s ${debs[0]} ]] || { fail "no single solverboard_*.deb: ${debs[*]}"; finish; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
version=$(dpkg-deb -f "$deb" Version)
[[ $(basename "$deb") == "solverboard_${version}_$arch.deb" ]] || fail "the package is named $(basename "$deb")"

# Contents: every file expected, owned by root, nothing outside /usr.
dpkg-deb -c "$deb" >"$work/contents"
files=$(awk '$1 !~ /^d/ { print $6 }' "$work/contents")
expected=(
  ./usr/bin/solverboard ./usr/bin/solverboard-render
  "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml"
  ./usr/share/icons/hicolor/scalable/apps/solverboard.svg
  ./usr/share/man/man1/solverboard.1.gz ./usr/share/man/man1/solverboard-render.1.gz
  ./usr/share/doc/solverboard/README.md ./usr/share/doc/solverboard/changelog.gz
  ./usr/share/doc/solverboard/copyright
)
for size in 16 22 24 32 48 64; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/solverboard.png"); done
for f in "${expected[@]}"; do grep -qxF -- "$f" <<<"$files" || fail "the package lacks $f"; done
outside=$(grep -v '^\./usr/' <<<"$files")
[[ -z $outside ]] || fail "the package puts files outside /usr: $outside"
grep -q '^\./usr/local/' <<<"$files" && fail "the package installs into /usr/local"
for f in ./usr/bin/solverboard ./usr/bin/solverboard-render; do
  line=$(awk -v f="$f" '$6 == f' "$work/contents")
  [[ $line == -rwxr-xr-x\ root/root* ]] || fail "$f is listed as: $line"
done

# Control fields.
[[ $(dpkg-deb -f "$deb" Package) == solverboard ]] || fail "Package: $(dpkg-deb -f "$deb" Package)"
[[ $(dpkg-deb -f "$deb" Architecture) == "$arch" ]] || fail "Architecture: $(dpkg-deb -f "$deb" Architecture)"
[[ $(dpkg-deb -f "$deb" Section) == education ]] || fail "Section: $(dpkg-deb -f "$deb" Section)"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no Maintainer"
[[ $(dpkg-deb -f "$deb" Description) == classroom\ board* ]] || fail "Description: $(dpkg-deb -f "$deb" Description | head -n 1)"
depends=$(dpkg-deb -f "$deb" Depends)
for p in fonts-liberation2 fonts-arphic-ukai fonts-arphic-uming fonts-wine libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc\\+\\+6; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends does not name $p: $depends"
done
# Every dependency is a real Debian package that this machine, which built and runs the
# programs, has installed in a version the constraint accepts (a misspelt name fails here).
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
  read -r name op wanted <<<"$(tr -d '()' <<<"$clause")"
  have=$(dpkg-query -W -f='${Status} ${Version}\n' "$name" 2>/dev/null | head -n 1)
  if [[ $have != "install ok installed "* ]]; then
    fail "Depends names $name, which is not an installed package here"
  elif [[ -n $op ]] && ! dpkg --compare-versions "${have##* }" "$op" "$wanted"; then
    fail "Depends wants $name $op $wanted; this machine has ${have##* }"
  fi
done

# The unpacked programs.
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/solverboard usr/bin/solverboard-render; do
  file -b "$work/root/$f" | grep -q ', stripped' || fail "$f is not stripped: $(file -b "$work/root/$f")"
  # Source file names may appear in messages; a path to any other file in the trees would be read at run time.
  paths=$(strings "$work/root/$f" | grep -F -e "$source" -e "$build" | grep -vE '\.(cpp|h)$')
  [[ -z $paths ]] || fail "$f names files of the source or build tree: $paths"
done
# The copyright file is Debian's machine-readable format and gives the project's licence.
copyright=$work/root/usr/share/doc/solverboard/copyright
[[ $(head -n 1 "$copyright" 2>/dev/null) == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "the copyright file is not in the machine-readable format"
grep -qxF 'License: GPL-3+' "$copyright" 2>/dev/null || fail "the copyright file does not give the licence GPL-3+"
# The changelog's latest entry is this version.
zcat "$work/root/usr/share/doc/solverboard/changelog.gz" >"$work/changelog" 2>/dev/null
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)
[[ $logged == "$version" ]] || fail "the changelog's latest entry is '$logged', the package is $version"
mkdir -p "$work/home"
(cd "$work" && env -i PATH=/usr/bin:/bin "HOME=$work/home" "$work/root/usr/bin/solverboard-render" --question Q12 --seed 3 --format png -o q12.png) \
  >/dev/null 2>"$work/err" || fail "the packaged renderer failed: $(cat "$work/err")"
[[ $(identify -format '%wx%h' "$work/q12.png" 2>/dev/null) == 775x577 ]] || fail "the packaged renderer's PNG is not the 775 x 577 worksheet"
finish
