#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts solverboard. Without a display it says how to run it, then draws every question type
# that is built, with its whole solution, to PNG files, and prints their paths.
set -euo pipefail
build=${1:-build}

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$build/app/solverboard"
fi

cat >&2 <<MSG
solverboard is a desktop program and no display was found (DISPLAY and WAYLAND_DISPLAY are unset).
Run \`make run\` on a desktop, or start it under a virtual display:
  xvfb-run -s '-screen 0 1280x1024x24' $build/app/solverboard
MSG
# make run installs what the program needs, not the virtual display: say where xvfb-run comes from.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "(xvfb-run is in the Debian package xvfb: apt-get install --no-install-recommends xvfb xauth)" >&2
fi
echo "Meanwhile, here is every question type drawn with its full solution:" >&2
# Without a desktop session there is no runtime folder, and Qt would warn of it at every start.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
out="$build/preview"
mkdir -p "$out"
for q in $("$build/tools/render/solverboard-render" --list); do
  "$build/tools/render/solverboard-render" --question "$q" --format png -o "$out/$q.png"
done
