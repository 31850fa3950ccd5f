#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the web build and its browser test need, when any is missing: Debian's
# emscripten and chromium, binaryen (its wasm-dis reads the module for the build's check),
# terser (minifies the scripts), brotli (gzip is always there), Node.js with npm, and the
# test's npm packages (tests/web).
set -euo pipefail
packages=(emscripten binaryen chromium terser brotli)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ "${1:-}" = "--test" ]; then
  here="$(cd "$(dirname "$0")/.." && pwd)"
  if [ ! -d "$here/tests/web/node_modules/playwright-core" ] || [ ! -d "$here/tests/web/node_modules/pngjs" ]; then
    (cd "$here/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
