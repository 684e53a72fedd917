#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages that solverboard needs and that are missing.
# Idempotent: a machine that already has everything is left alone.
#   scripts/install-deps.sh          build and run the program and its renderer
#   scripts/install-deps.sh --test   also what the tests and benchmarks need (GoogleTest,
#                                    Google Benchmark, Xvfb, xdotool, ImageMagick,
#                                    poppler-utils, the Debian package tools, the
#                                    desktop file validators, Xorg's dummy driver with
#                                    xrandr for a desktop of two screens, a D-Bus session
#                                    bus for the start-up bench, clang's libFuzzer,
#                                    Chromium with its driver for the lesson page's
#                                    browser tests and Firefox as a second engine)
#   scripts/install-deps.sh --package   also what building the Debian package needs
#   scripts/install-deps.sh --release   also the checks a distribution runs on a release
#                                    (make release-check): reuse, lintian, hardening-check
#                                    from devscripts, diffoscope and git for the two clones
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev
  fonts-liberation2 fonts-arphic-ukai fonts-arphic-uming fonts-wine
  fontconfig
  # The algebra core built to WebAssembly for the students' practice page (emscripten runs
  # node), and run in node by the tests.
  emscripten nodejs
)
# CPack's Debian generator finds the libraries' packages with dpkg-shlibdeps and tells programs
# from other files with file(1).
package_tools=(dpkg-dev file)
case "${1:-}" in
  --test)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev)
    packages+=(xvfb xauth xdotool imagemagick poppler-utils "${package_tools[@]}")
    packages+=(desktop-file-utils appstream man-db groff-base librsvg2-bin)
    packages+=(xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
    # The start-up bench gives the programs it times a session bus, as a desktop has.
    packages+=(dbus-daemon)
    # The equation reader's fuzzer: clang with its libFuzzer runtime.
    packages+=(clang libclang-rt-dev)
    # The lesson page is driven in a real browser by /usr/bin/python3.
    packages+=(chromium chromium-driver python3-selenium python3-pil firefox-esr)
    ;;
  --package)
    packages+=("${package_tools[@]}")
    ;;
  --release)
    packages+=("${package_tools[@]}" reuse lintian devscripts diffoscope-minimal git)
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "solverboard: installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  echo "solverboard: cannot install ${missing[*]}: run as root or with sudo, or install them yourself:" >&2
  echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
