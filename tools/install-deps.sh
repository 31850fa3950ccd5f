#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail
packages=(cmake make g++ pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev
          nlohmann-json3-dev libbenchmark-dev xvfb xauth xdotool python3 python3-xlib
          openbox   # a light window manager: the window test runs with and without one
          hershey-fonts-data   # strokes for tools/hershey_import.py
          clang libclang-rt-dev   # libFuzzer for the fuzz targets
          git   # the source files' licence lines are checked on git's list of them
          dpkg-dev go-md2man   # the Debian package: hardening flags, shared library
                               # dependencies, the manual pages from Markdown
          lintian desktop-file-utils appstream)  # the package's checks
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
