#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lessons shipped beside the page (web/lessons/) are scripts the headless host takes and
# plays to their end: a malformed one would be refused by the page.
#
# usage: lessons_smoke.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
count=0
for lesson in "$source"/web/lessons/*.txt; do
    status=0
    output=$(ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$build/kmity" --headless \
             --script "$lesson" --data-dir "$build/data" 2>&1) || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $(basename "$lesson"): exit code $status: $output"
        exit 1
    fi
    count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "FAIL: no lessons in $source/web/lessons"; exit 1; }
echo "$count lessons played to their end"
