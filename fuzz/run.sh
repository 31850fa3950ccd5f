#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets side by side for a number of seconds each.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET ...]     (targets: help_file picture_block
#                                                    stroked_font script; default all)
# Each target starts from the shipped data files and the inputs kept in fuzz/regressions/;
# what it learns stays in BUILD_DIR/fuzz/corpus/, what it finds in BUILD_DIR/fuzz/findings/.
set -uo pipefail
build=$1
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(help_file picture_block stroked_font script)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$build/fuzz
mkdir -p "$work/findings" "$work/logs"

# The seeds of a target: the shipped file it reads, or the example scripts.
seed() {
    local target=$1 corpus=$2
    case $target in
        help_file)
            cp "$build/data/help.hlp" "$corpus/shipped.hlp"
            # The first few topics alone: small inputs keep the fuzzer quick.
            { head -c 3000 "$build/data/help.hlp"; printf '\x1a'; } > "$corpus/first-topics.hlp" ;;
        picture_block) cp "$build/data/obr.pic" "$corpus/shipped.pic" ;;
        stroked_font) cp "$build/data/CS08.CHR" "$corpus/shipped.chr" ;;
        script) cp "$source_dir"/fuzz/seeds/script/* "$corpus/" ;;
    esac
}

pids=()
for target in "${targets[@]}"; do
    corpus=$work/corpus/$target
    regressions=$source_dir/fuzz/regressions/$target
    mkdir -p "$corpus" "$regressions"
    seed "$target" "$corpus"
    "$work/${target}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/findings/$target-" \
        "$corpus" "$regressions" > "$work/logs/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then result=ok; else result=FAILED; status=1; fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/logs/$target.log" | grep -o '[0-9]*$')
    echo "fuzz $target: $result, ${runs:-0} inputs in ${seconds} s (log: $work/logs/$target.log)"
    [ "$result" = ok ] || tail -n 40 "$work/logs/$target.log"
done
exit $status
