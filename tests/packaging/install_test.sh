#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# `cmake --install` into a fresh prefix, then the installed programs used from there with a bare
# environment and another working folder: the renderer draws as the built one does, and the
# window starts the way the menu starts it (the entry's Exec line) under its own Xvfb and is
# found by the window class the entry names.
set -u
. "$(dirname "$0")/../support/window_harness.sh"
build=$1
app_id=$2
finish() {
  echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
  exit $((failures > 0))
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; finish; }

entry=$prefix/share/applications/$app_id.desktop
icon_sizes=(16 22 24 32 48 64)
expected=(
  bin/solverboard bin/solverboard-render
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
  share/icons/hicolor/scalable/apps/solverboard.svg
  share/man/man1/solverboard.1.gz share/man/man1/solverboard-render.1.gz
  share/doc/solverboard/README.md share/doc/solverboard/changelog.gz share/doc/solverboard/copyright
)
for size in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/solverboard.png"); done
for f in "${expected[@]}"; do [[ -s $prefix/$f ]] || fail "$f was not installed"; done
for f in bin/solverboard bin/solverboard-render; do [[ -x $prefix/$f ]] || fail "$f is not executable"; done

# Every icon is a square of its folder's size, and the entry's icon name is the one installed.
for size in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/solverboard.png
  [[ -s $png ]] || continue
  got=$(identify -format '%wx%h %[channels]' "$png")
  [[ $got == "${size}x${size} srgba"* ]] || fail "the ${size}x${size} icon is $got"
done
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ $icon == solverboard ]] || fail "the entry names the icon '$icon', not the installed 'solverboard'"

# man finds both pages in the prefix's manual folder, by name.
for page in solverboard solverboard-render; do
  found=$(MANPATH=$prefix/share/man man -w "$page" 2>&1)
  [[ $found == "$prefix/share/man/man1/$page.1.gz" ]] || fail "man -w $page gives '$found'"
done

# The tree as a software centre reads it: the metadata, its entry and its icon together.
appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1 || fail "appstreamcli validate-tree: $(cat "$work/tree.log")"

# Nothing points back into the build: no run path, and the programs run from elsewhere.
for f in bin/solverboard bin/solverboard-render; do
  readelf -d "$prefix/$f" | grep -qE 'RPATH|RUNPATH' && fail "$f keeps a run path: $(readelf -d "$prefix/$f" | grep -E 'RPATH|RUNPATH')"
done
bare=(env -i "PATH=$prefix/bin:/usr/bin:/bin" "HOME=$work/home" "XDG_RUNTIME_DIR=$work/run")
mkdir -p "$work/home" "$work/run" "$work/out"
chmod 700 "$work/run"
cd "$work/out" || exit 1
"${bare[@]}" solverboard-render --question Q06 --seed 42 >installed.json 2>"$work/err" || fail "the installed renderer failed: $(cat "$work/err")"
"$build/tools/render/solverboard-render" --question Q06 --seed 42 >built.json 2>/dev/null
{ [[ -s installed.json ]] && cmp -s installed.json built.json; } || fail "the installed renderer drew Q06 seed 42 otherwise than the built one"
"${bare[@]}" solverboard-render --question Q01 --seed 7 --format png -o q01.png >/dev/null 2>"$work/err" || fail "installed renderer, PNG: $(cat "$work/err")"
[[ $(identify -format '%wx%h' q01.png 2>/dev/null) == 775x577 ]] || fail "the installed renderer's PNG is not the 775 x 577 worksheet"

# The window, started as the menu starts it.
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
command=$(sed -E 's/ %[fFuUdDnNickvm]//g' <<<"$exec_line")
[[ -n $command && -n $wm_class ]] || { fail "the entry has no Exec or StartupWMClass"; finish; }

xvfb_start 1280x1024 140 170 || { fail "Xvfb did not start"; finish; }
display=$DISPLAY
sleep 0.5
# shellcheck disable=SC2086
(cd / && exec "${bare[@]}" "DISPLAY=$display" $command) >"$work/window.log" 2>&1 &
pids+=($!)
window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --class "^$wm_class\$" | head -n 1)
if [[ -z $window ]]; then
  fail "no window of class $wm_class appeared: $(cat "$work/window.log")"
else
  sleep 0.5
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
  DISPLAY=$display import -window root "$work/shot.png"
  # The window shows its board: many colours, not an empty frame.
  colours=$(convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -format '%k' info:)
  [[ $colours -gt 20 ]] || fail "the window shows only $colours colours"
fi
finish
