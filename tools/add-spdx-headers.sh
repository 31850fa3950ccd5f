#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later", in the comment form of the
# file's language, at the top of every source file of the tree that lacks it: C++ and its
# headers, CMake, make, shell, Python and JavaScript. A first line "#!..." stays first, and so
# does a Python coding line after it; the licence line follows them. Data files, pictures and
# the licence text itself are left alone, and so is the CI's entry script (.ci/). Running it
# again changes nothing.
#
# usage: add-spdx-headers.sh [--check] [ROOT]
#   ROOT     a git work tree (default: the one this script lies in); its tracked files and
#            the new ones git does not ignore are looked at
#   --check  change nothing: name each source file without the line and fail if there is one
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then
    check=1
    shift
fi
root=${1:-$(dirname "$0")/..}
identifier='SPDX-License-Identifier: GPL-3.0-or-later'

# The comment leader of a source file, or nothing for a file that is no source.
comment_of() {
    local file=$1
    case "$file" in
        *.cpp | *.cc | *.h | *.hpp | *.js | *.mjs) echo '//' ;;
        *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | */Makefile | Makefile) echo '#' ;;
        *)
            # A script without a known ending: its interpreter line says what it is.
            case "$(head -c 2 "$root/$file")" in
                '#!') case "$(head -1 "$root/$file")" in
                          *node*) echo '//' ;;
                          *sh* | *python*) echo '#' ;;
                      esac ;;
            esac ;;
    esac
}

# How many lines at the top of a file must stay above the licence line: an interpreter line,
# and a Python coding line right after it (or first).
lines_above() {
    local file=$1 count=0
    local first second
    first=$(sed -n 1p "$file")
    second=$(sed -n 2p "$file")
    if [[ $first == '#!'* ]]; then
        count=1
        [[ $second =~ ^#.*coding[:=] ]] && count=2
    elif [[ $first =~ ^#.*coding[:=] ]]; then
        count=1
    fi
    echo $count
}

# One block, read whole before it runs: the script may put the line into its own file.
{
    scratch=$(mktemp)
    trap 'rm -f "$scratch"' EXIT
    missing=0
    while IFS= read -r -d '' file; do
        path=$root/$file
        [ -f "$path" ] && [ ! -L "$path" ] || continue
        [[ $file == .ci/* ]] && continue
        leader=$(comment_of "$file")
        [ -n "$leader" ] || continue
        above=$(lines_above "$path")
        line="$leader $identifier"
        at=$(sed -n "$((above + 1))p" "$path")
        [ "$at" = "$line" ] && continue
        if [[ $at =~ ^(//|#)\ SPDX-License-Identifier: ]]; then
            echo "$file: has another licence line: $at"
            missing=1
            continue
        fi
        if [ $check -eq 1 ]; then
            echo "$file: no \"$line\" line at the top"
            missing=1
            continue
        fi
        # Written back over the file, so that it keeps its mode.
        { head -n "$above" "$path"; echo "$line"; tail -n "+$((above + 1))" "$path"; } >"$scratch"
        cat "$scratch" >"$path"
        echo "$file: licence line added"
    done < <(git -C "$root" ls-files -z --cached --others --exclude-standard)
    exit $missing
}
