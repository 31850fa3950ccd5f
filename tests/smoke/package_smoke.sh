#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as `make deb` builds it (tools/build-deb.sh, into BUILD_DIR/deb): lintian
# finds nothing to warn of, its control names the libraries it needs and its maintainer, and
# unpacked with dpkg-deb into a temporary root it holds, under /usr, the binary, the data, the
# menu entry (which desktop-file-validate accepts, in three languages), the AppStream metadata
# (which appstreamcli accepts), the icon in three sizes, the manual page in three languages
# naming every option and exit code of --help, the copyright file and the changelog; the
# installed binary, started headless from another folder, runs a script to the same pictures
# as the build's own binary.
#
# usage: package_smoke.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

for tool in cmake cpack dpkg-deb lintian desktop-file-validate appstreamcli; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is missing (tools/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# The package's own build, kept beside the test's so that a second run builds only what changed.
package_build=$build/deb
rm -f "$package_build"/*.deb
start=$(date +%s)
(cd "$source" && bash tools/build-deb.sh "$source" "$package_build" "${KMITY_PACKAGE_JOBS:-4}") \
    >"$work/build.log" 2>&1 || { tail -30 "$work/build.log"; fail "tools/build-deb.sh did not make the package"; }
deb=$(ls "$package_build"/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb was made"
echo "package $(basename "$deb"), built in $(($(date +%s) - start)) s"

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*) ;; *) fail "Depends names no SDL2: $depends" ;; esac
case "$depends" in *libpng*) ;; *) fail "Depends names no libpng: $depends" ;; esac
echo "depends on: $depends"
maintainer=$(sed -n 's/^KMITY_MAINTAINER:STRING=//p' "$package_build/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
    fail "the Maintainer field is '$(dpkg-deb -f "$deb" Maintainer)', not the build's '$maintainer'"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$package_build/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] ||
    fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version-1"

start=$(date +%s)
status=0
lintian -I --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
sed 's/^/lintian: /' "$work/lintian.log" | grep -v 'root privileges' || true
[ "$status" -eq 0 ] || fail "lintian ended with $status: errors, warnings or no run (above)"
echo "lintian: no errors, no warnings ($(($(date +%s) - start)) s)"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
outside=$(cd "$root" && find . -mindepth 1 -not -path './usr' -not -path './usr/*')
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
[ -z "$(cd "$root" && find ./usr/local 2>/dev/null)" ] || fail "the package installs into /usr/local"
prefix=$root/usr
binary=$prefix/bin/kmity
[ -f "$binary" ] && [ -x "$binary" ] || fail "the package holds no /usr/bin/kmity"
data=$prefix/share/kmity
for f in help.hlp help-cs.hlp help-en.hlp obr.pic CS08.CHR; do
    cmp -s "$data/$f" "$build/data/$f" || fail "share/kmity/$f is not the build's $f"
done

doc=$prefix/share/doc/kmity
grep -q '^License: GPL-3+$' "$doc/copyright" || fail "the copyright file names no GPL-3+"
grep -q '^License: hershey-license$' "$doc/copyright" ||
    fail "the copyright file does not give the Hershey fonts' licence"
zcat "$doc/changelog.Debian.gz" | head -1 | grep -q "^kmity ($version-1) " ||
    fail "the changelog does not begin with kmity ($version-1)"

entry=$prefix/share/applications/kmity.desktop
[ -f "$entry" ] || fail "no share/applications/kmity.desktop"
grep -qx 'Type=Application' "$entry" || fail "the menu entry is no application"
grep -qx "Exec=kmity" "$entry" ||
    fail "the menu entry does not start kmity: $(grep ^Exec "$entry")"
grep -qx 'Icon=kmity' "$entry" || fail "the menu entry names no kmity icon"
for key in 'Name=Vibrations & waves' 'Name[sk]=Kmity a vlny' 'Name[cs]=Kmitání a vlnění' \
           GenericName= 'GenericName[sk]=' 'GenericName[cs]=' Comment= 'Comment[sk]=' 'Comment[cs]='; do
    grep -qF -- "$key" "$entry" || fail "the menu entry has no $key"
done
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | head -1)
[ -n "$metainfo" ] || fail "no share/metainfo/*.metainfo.xml"
# The screenshots' and the home page's addresses are not reached from here.
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli refuses $(basename "$metainfo")"; }
grep -q '<launchable type="desktop-id">kmity.desktop</launchable>' "$metainfo" ||
    fail "the AppStream metadata does not name the menu entry"
echo "the menu entry and $(basename "$metainfo") are valid"

# The manual page in each language names every option and exit code that --help prints.
help=$("$binary" --help)
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
codes=$(sed -n '/^exit codes:/,$p' <<<"$help" | grep -oE '\b[0-9]+\b' | sort -u)
[ -n "$options" ] && [ -n "$codes" ] || fail "--help names no options or exit codes: $help"
for page in man/man1 man/sk/man1 man/cs/man1; do
    file=$prefix/share/$page/kmity.1.gz
    [ -f "$file" ] || fail "no share/$page/kmity.1.gz"
    roff=$(zcat "$file")
    for option in $options; do
        grep -qF -- "$option" <<<"$roff" || fail "share/$page/kmity.1 does not name $option"
    done
    for code in $codes; do
        grep -qF -- "\fB$code\fP" <<<"$roff" || fail "share/$page/kmity.1 does not name the exit code $code"
    done
    grep -qF -- "$version" <<<"$roff" || fail "share/$page/kmity.1 names no version $version"
done
echo "the manual pages in English, Slovak and Czech name the $(wc -w <<<"$options") options and" \
    "$(wc -w <<<"$codes") exit codes of --help"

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
echo "installed under /usr: bin/kmity, share/kmity, the menu entry, icons 48, 128, 256"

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
said=$("$binary" --version)
[ "$said" = "$("$build/kmity" --version)" ] || fail "the installed binary says $said"
echo "the installed binary ($said), run from another folder, gives the build's pictures"
echo "PASS"
