#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project starts with its licence line (tools/add-spdx-headers.sh
# puts it there). First the script itself on a small tree: the comment form of each language,
# the line below an interpreter line and a coding line, data left alone, a second run that
# changes nothing, and --check naming what lacks the line. Then --check on the project.
#
# usage: spdx_test.sh SOURCE_DIR
set -euo pipefail

source=$(cd "$1" && pwd)
script=$source/tools/add-spdx-headers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

tree=$work/tree
mkdir -p "$tree/src" "$tree/data"
printf '// A unit.\nint x;\n' >"$tree/src/a.cpp"
printf '#pragma once\n' >"$tree/src/a.h"
printf '#!/usr/bin/env bash\necho hi\n' >"$tree/run.sh"
printf '#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\nprint(1)\n' >"$tree/tool.py"
printf '#!/usr/bin/env node\nconsole.log(1);\n' >"$tree/serve.mjs"
printf '#!/bin/sh\ntrue\n' >"$tree/launcher"
printf 'project(x)\n' >"$tree/CMakeLists.txt"
printf 'set(a 1)\n' >"$tree/src/b.cmake"
printf 'all:\n\ttrue\n' >"$tree/Makefile"
printf '{"a": 1}\n' >"$tree/data/table.json"
printf 'glyph 0x41\n' >"$tree/data/font.txt"
printf 'GNU GENERAL PUBLIC LICENSE\n' >"$tree/LICENSE"
chmod +x "$tree/run.sh"
# The script's own copy in the tree, without its licence line: the run puts the line into the
# very file it runs from.
mkdir -p "$tree/tools"
grep -v '^# SPDX-License-Identifier:' "$script" >"$tree/tools/add-spdx-headers.sh"
git -C "$tree" init -q
git -C "$tree" add .

out=$(bash "$script" --check "$tree") && fail "--check passed a tree without licence lines"
for f in src/a.cpp src/a.h run.sh tool.py serve.mjs launcher CMakeLists.txt src/b.cmake Makefile; do
    grep -q "^$f: " <<<"$out" || fail "--check does not name $f: $out"
done
for f in data/table.json data/font.txt LICENSE; do
    grep -q "^$f: " <<<"$out" && fail "--check names the data file $f"
done

bash "$tree/tools/add-spdx-headers.sh" "$tree" >"$work/added.txt" 2>&1 ||
    fail "the run ended with an error: $(cat "$work/added.txt")"
line() { sed -n "$2p" "$tree/$1"; }
c='// SPDX-License-Identifier: GPL-3.0-or-later'
h='# SPDX-License-Identifier: GPL-3.0-or-later'
# file, line number, what that line must be
while read -r file n want; do
    [ "$(line "$file" "$n")" = "$want" ] || fail "$file line $n is '$(line "$file" "$n")', not '$want'"
done <<TABLE
src/a.cpp 1 $c
src/a.cpp 2 // A unit.
src/a.h 1 $c
run.sh 1 #!/usr/bin/env bash
run.sh 2 $h
tool.py 2 # -*- coding: utf-8 -*-
tool.py 3 $h
serve.mjs 2 $c
launcher 2 $h
CMakeLists.txt 1 $h
src/b.cmake 1 $h
Makefile 1 $h
Makefile 2 all:
tools/add-spdx-headers.sh 2 $h
TABLE
[ -x "$tree/run.sh" ] || fail "run.sh lost its mode"
[ "$(cat "$tree/data/table.json")" = '{"a": 1}' ] || fail "the data file was changed"
[ "$(cat "$tree/LICENSE")" = 'GNU GENERAL PUBLIC LICENSE' ] || fail "LICENSE was changed"

before=$(cd "$tree" && find . -path ./.git -prune -o -type f -exec md5sum {} + | sort)
again=$(bash "$script" "$tree") || fail "a second run found a file without the line: $again"
[ -z "$again" ] || fail "a second run changed files: $again"
after=$(cd "$tree" && find . -path ./.git -prune -o -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "a second run changed the tree"
bash "$script" --check "$tree" >/dev/null || fail "--check fails on a tree with every line"

# A new file git has not been told of yet counts too.
printf 'int y;\n' >"$tree/src/new.cpp"
out=$(bash "$script" --check "$tree") && fail "--check passed a new file without the line"
grep -q '^src/new.cpp: ' <<<"$out" || fail "--check does not name the new file: $out"
echo "the script: every form, data left alone, a second run changes nothing"

bash "$script" --check "$source" || fail "the source files above have no licence line"
echo "PASS"
