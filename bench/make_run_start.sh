#!/usr/bin/env bash
# How soon `make run` shows the main screen on a tree that is already built: RUNS starts of
# `make run` (10 unless given) in a virtual X server of their own, each timed from the start
# of make to the first picture in the window; prints each time and the median.
#
# usage: bench/make_run_start.sh [RUNS]     (from the source folder, after `make`)
set -euo pipefail
runs=${1:-10}
cd "$(dirname "$0")/.."
[ -x build/kmity ] || { echo "build the program first: make"; exit 1; }
python=/usr/bin/python3
[ -x $python ] || python=python3

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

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
