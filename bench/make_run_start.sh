#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon `make run` shows the main screen on a tree that is already built: RUNS starts of
# `make run` (10 unless given) in a virtual X server of their own, each timed from the start
# of make to the first picture in the window; prints each time and the median.
#
# usage: bench/make_run_start.sh [RUNS]     (from anywhere, after `make`)
set -euo pipefail
if [ -z "${KMITY_BENCH_DISPLAY:-}" ]; then
    exec env KMITY_BENCH_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
runs=${1:-10}
cd "$(dirname "$0")/.."
[ -x build/kmity ] || { echo "build the program first: make"; exit 1; }
python=/usr/bin/python3
[ -x $python ] || python=python3

# One start first, so that every timed one finds the files in the cache.
$python bench/first_frame.py make run >/dev/null
times=()
for _ in $(seq "$runs"); do
    t=$($python bench/first_frame.py make run)
    times+=("$t")
    echo "make run: first picture after $t s"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2;
    printf "median %.3f s, fastest %.3f s, slowest %.3f s over %d starts\n", m, a[1], a[NR], NR}'
