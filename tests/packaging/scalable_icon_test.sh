#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The scalable icon is the program's logo: drawn at the logo's own size, the part of the square
# canvas that the logo covers matches the logo picture. A replaced logo fails this until the
# vector drawing follows it.
set -u
svg=$1
logo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

read -r w h < <(identify -format '%w %h\n' "$logo")
side=$((w > h ? w : h))
rsvg-convert -w "$side" -h "$side" "$svg" -o "$work/svg.png" || { echo "FAIL: rsvg-convert"; echo "0 passed, 1 failed"; exit 1; }
convert "$work/svg.png" -crop "${w}x${h}+$(((side - w) / 2))+$(((side - h) / 2))" +repage -depth 8 "$work/drawn.png"
convert "$logo" -depth 8 "$work/logo.png"
# Root mean square difference over all channels, from 0 (the same) to 1; the edges of shapes
# drawn by two rasterisers differ a little, a different picture differs a lot.
rmse=$(compare -metric RMSE "$work/drawn.png" "$work/logo.png" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/')
if awk -v d="$rmse" 'BEGIN { exit !(d < 0.07) }'; then
  echo "1 passed, 0 failed"
else
  echo "FAIL: the scalable icon differs from the logo (RMSE $rmse)"
  echo "0 passed, 1 failed"
  exit 1
fi
