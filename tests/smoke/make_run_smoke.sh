#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make run` on a built tree goes straight to the program: in a copy of the Makefile beside a
# stand-in tree, `make -n run` plans only the start once the packages were checked and the
# build is done, and plans the package check, the configuring or the build again exactly when
# the package list, the cache, an input of the build or an output the program needs says so.
#
# usage: make_run_smoke.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A tree with one file where the build's inputs lie, and a build folder that has everything.
cd "$work"
cp "$source/Makefile" .
mkdir -p tools platform core help input screens shell data build/data
cp "$source/tools/install-deps.sh" tools/
for d in platform core help input screens shell data; do echo x >"$d/file"; done
echo x >CMakeLists.txt
touch build/CMakeCache.txt build/kmity build/data/help.hlp build/data/obr.pic build/data/CS08.CHR
sleep 1
touch build/.packages-checked build/.built

# What `make -n run` would do, one kind of step a word.
plan() {
    make -n run 2>/dev/null | awk '
        /install-deps/ {print "packages"} /cmake -S/ {print "configure"}
        /cmake --build/ {print "build"} /\.\.\/kmity/ {print "start"}' | tr '\n' ' '
}
expect() {
    local got
    got=$(plan)
    [ "$got" = "$1 " ] || fail "$2: make run would do '$got', not '$1'"
    echo "$2: $1"
}

expect "start" "a built tree"
sleep 1
touch core/file
expect "build start" "a changed source"
touch build/.built
rm build/data/obr.pic
expect "build start" "a missing data file"
touch build/data/obr.pic build/.built
sleep 1
touch tools/install-deps.sh
expect "packages build start" "a changed package list"
touch build/.packages-checked build/.built
rm build/CMakeCache.txt
expect "configure build start" "no CMake cache"
echo PASS
