#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: the program for /usr, optimised, with the hardening flags of
# dpkg-buildflags, packed by CPack into BUILD_DIR/kmity_VERSION_ARCH.deb. `make deb` and the
# package test build it so. KMITY_MAINTAINER and KMITY_HOMEPAGE in the environment set the
# package's maintainer and the program's home page (kept in the build's cache after that).
#
# usage: build-deb.sh SOURCE_DIR BUILD_DIR [JOBS]
set -euo pipefail

source=$1
build=$2
jobs=${3:-4}
settings=()
[ -n "${KMITY_MAINTAINER:-}" ] && settings+=("-DKMITY_MAINTAINER=$KMITY_MAINTAINER")
[ -n "${KMITY_HOMEPAGE:-}" ] && settings+=("-DKMITY_HOMEPAGE=$KMITY_HOMEPAGE")

cmake -S "$source" -B "$build" -DKMITY_SANITIZE=OFF -DKMITY_TESTS=OFF -DKMITY_HARDENING=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr "${settings[@]}"
cmake --build "$build" -j "$jobs"
cd "$build" && cpack -G DEB
