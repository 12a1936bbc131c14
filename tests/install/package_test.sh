#!/usr/bin/env bash
# Builds the Debian package and checks its control data and its files.
set -euo pipefail
build=$1
version=$2 app_id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$work/fretloom_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$work"; exit 1; }
dpkg-deb --info "$deb" >"$work/info"
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"

fail=0
check() { # message command...
    local message=$1
    shift
    if ! "$@"; then echo "FAIL: $message"; fail=1; fi
}
field() { sed -n "s/^ $1: //p" "$work/info"; }
depends=$(field Depends)
check "package name" test "$(field Package)" = fretloom
check "version" test "$(field Version)" = "$version"
check "section" test "$(field Section)" = sound
check "maintainer" test "$(field Maintainer)" = "Fretloom developers <developers@fretloom.example.org>"
check "depends on the fonts: $depends" grep -q 'fonts-liberation' <<<"$depends"
# Computed from the program's libraries.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    check "depends on $lib: $depends" grep -q "$lib (>= " <<<"$depends"
done

has() { grep -qx "$1" "$work/contents"; }
check "program" has /usr/bin/fretloom
for picture in "$build"/pictures/*.bmp; do
    check "picture $(basename "$picture")" has "/usr/share/fretloom/pictures/$(basename "$picture")"
done
check "20 pictures" test "$(grep -c '^/usr/share/fretloom/pictures/[^@]*\.bmp$' "$work/contents")" -eq 20
check "20 double-size pictures" \
    test "$(grep -c '^/usr/share/fretloom/pictures/.*@2x\.bmp$' "$work/contents")" -eq 20
for preset in "$build"/patterns/*.pat "$build"/patterns/Arpeggios/*.pat; do
    check "preset ${preset#"$build"/patterns/}" has "/usr/share/fretloom/patterns/${preset#"$build"/patterns/}"
done
check "26 arpeggios" test "$(grep -c '^/usr/share/fretloom/patterns/Arpeggios/[^/]*\.pat$' "$work/contents")" -eq 26
check "desktop entry" has /usr/share/applications/$app_id.desktop
check "metainfo" has /usr/share/metainfo/$app_id.metainfo.xml
for size in 16x16 32x32 48x48 64x64 128x128; do
    check "icon $size" has "/usr/share/icons/hicolor/$size/apps/$app_id.png"
done
check "scalable icon" has /usr/share/icons/hicolor/scalable/apps/$app_id.svg
check "manual page" has /usr/share/man/man1/fretloom.1.gz
check "nothing outside /usr" test -z "$(grep -v '^/usr/' "$work/contents" | grep -vx '/')"
exit $fail
