#!/usr/bin/env bash
# The Debian package of the build: CPack makes it, its control names the libraries it needs,
# and unpacked with dpkg-deb into a temporary root it holds the binary, the data, the menu
# entry (pointing at the data as installed) and the icon in three sizes; the installed
# binary, started headless from another folder, runs a script to the same pictures as the
# build's own binary.
#
# usage: package_smoke.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)

for tool in cpack dpkg-deb; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
[ -f "$build/CPackConfig.cmake" ] || { echo "FAIL: the build has no package configuration"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    [ -s "$work/cpack.log" ] && tail -20 "$work/cpack.log"
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack did not make the package"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb was made"
echo "package $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*) ;; *) fail "Depends names no SDL2: $depends" ;; esac
case "$depends" in *libpng*) ;; *) fail "Depends names no libpng: $depends" ;; esac
echo "depends on: $depends"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
binary=$(find "$root" -path '*/bin/kmity' -type f | head -1)
[ -n "$binary" ] && [ -x "$binary" ] || fail "the package holds no bin/kmity"
prefix=$(dirname "$(dirname "$binary")")
installed=${prefix#"$root"}  # the prefix the package installs into
data=$prefix/share/kmity
for f in help.hlp obr.pic CS08.CHR; do
    cmp -s "$data/$f" "$build/data/$f" || fail "share/kmity/$f is not the build's $f"
done

entry=$prefix/share/applications/kmity.desktop
[ -f "$entry" ] || fail "no share/applications/kmity.desktop"
grep -qx 'Type=Application' "$entry" || fail "the menu entry is no application"
grep -qx "Exec=kmity" "$entry" ||
    fail "the menu entry does not start kmity: $(grep ^Exec "$entry")"
grep -qx 'Icon=kmity' "$entry" || fail "the menu entry names no kmity icon"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
fi

# Width and height from a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in 48 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kmity.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
        fail "the ${size}x${size} icon is no PNG"
    [ "$(png_size "$icon")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon is $(png_size "$icon")"
done
echo "installed under $installed: bin/kmity, share/kmity, the menu entry, icons 48, 128, 256"

# The same script through the installed binary and through the build's, each started in a
# folder of its own away from the data: the installed binary finds its data by itself, in
# share/kmity beside its bin/.
script='wait 3
shot menu.png
key Enter
wait 3
key F2
key Space
key Space
shot run.png
state run.json'
mkdir -p "$work/elsewhere" "$work/reference"
printf '%s\n' "$script" >"$work/run.txt"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
status=0
(cd "$work/elsewhere" && "$binary" --headless --script "$work/run.txt") \
    >"$work/installed.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/installed.log"; fail "the installed binary ended with $status"; }
(cd "$work/reference" && "$build/kmity" --data-dir "$build/data" --headless --script "$work/run.txt") \
    >/dev/null 2>&1 || fail "the build's binary did not run the script"
for f in menu.png run.png run.json; do
    [ -s "$work/elsewhere/$f" ] || fail "the installed binary wrote no $f"
    cmp -s "$work/elsewhere/$f" "$work/reference/$f" || fail "$f differs from the build's"
done
version=$("$binary" --version)
[ "$version" = "$("$build/kmity" --version)" ] || fail "the installed binary says $version"
echo "the installed binary ($version), run from another folder, gives the build's pictures"
echo "PASS"
