#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# Builds the Debian package and checks its control data and its files, runs
# Debian's own checks on it (lintian) and, when the build is hardened, checks
# the program's hardening.
set -euo pipefail
build=$1
version=$2 app_id=$3
hardening=${4:-OFF}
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
check "recommends the Wayland plugin" test "$(field Recommends)" = qt6-wayland
# Computed from the program's libraries: a versioned dependency on the package
# that ships each library the program loads, whatever that package is called
# on this release (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13).
ldd "$build/fretloom" >"$work/ldd"
shipped_by() { # library file: its package's name
    local path=$1 other
    # On a merged /usr the loader and dpkg may name the file with or without it.
    case $path in /usr/*) other=${path#/usr} ;; *) other=/usr$path ;; esac
    { dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "$other" 2>/dev/null || true; } |
        sed -n '1s/[:,].*//p'
}
for soname in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libcups.so.2 libc.so.6; do
    path=$(awk -v so="$soname" '$1 == so { print $3 }' "$work/ldd")
    lib=$(shipped_by "$path")
    check "$soname from a package: '$path'" test -n "$lib"
    check "depends on $lib: $depends" grep -Eq "(^|, )$lib \\(>= " <<<"$depends"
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
check "33 arpeggios" test "$(grep -c '^/usr/share/fretloom/patterns/Arpeggios/[^/]*\.pat$' "$work/contents")" -eq 33
check "desktop entry" has /usr/share/applications/$app_id.desktop
check "metainfo" has /usr/share/metainfo/$app_id.metainfo.xml
for size in 16x16 32x32 48x48 64x64 128x128; do
    check "icon $size" has "/usr/share/icons/hicolor/$size/apps/$app_id.png"
done
check "scalable icon" has /usr/share/icons/hicolor/scalable/apps/$app_id.svg
check "manual page" has /usr/share/man/man1/fretloom.1.gz
check "pattern file type" has /usr/share/mime/packages/$app_id.xml
check "copyright" has /usr/share/doc/fretloom/copyright
# Where lintian validates AppStream data, the missing homepage is overridden.
if [ -e /usr/share/lintian/tags/a/appstream-metadata-validation-failed.tag ]; then
    check "lintian overrides" has /usr/share/lintian/overrides/fretloom
fi
check "changelog" has /usr/share/doc/fretloom/changelog.gz
check "nothing outside /usr" test -z "$(grep -v '^/usr/' "$work/contents" | grep -vx '/')"

# Debian's checks: an error or a warning fails; notes are shown.
if ! lintian --fail-on error,warning --info "$deb" >"$work/lintian" 2>&1; then
    echo "FAIL: lintian"; fail=1
fi
cat "$work/lintian"

if [ "$hardening" = ON ]; then
    dpkg-deb -x "$deb" "$work/root"
    program=$work/root/usr/bin/fretloom
    hardening-check "$program" >"$work/hardening" || true
    cat "$work/hardening"
    for feature in "Position Independent Executable" "Stack protected" \
        "Read-only relocations" "Immediate binding"; do
        check "hardening-check: $feature" grep -q "^ $feature: yes" "$work/hardening"
    done
    # The rest the packaged program cannot show on Debian 12: hardening-check
    # finds fortified calls only where the compiler knows a buffer's size, and
    # there is none in the program; stack clash probes only in functions with
    # frames over a page, and there are none; and no program gets the
    # control-flow protection mark, as glibc's own start files lack it. So
    # every compile unit of the unstripped program must name the flags ...
    readelf --debug-dump=info "$build/fretloom" | grep -a 'DW_AT_producer.*GNU C++' \
        >"$work/producers"
    check "compile units of the program" test -s "$work/producers"
    for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
        check "every compile unit built with $flag" \
            test "$(grep -vc -- " $flag" "$work/producers")" -eq 0
    done
    # ... and every compile command fortify the source.
    check "every file compiled with _FORTIFY_SOURCE=2" \
        test "$(grep '"command"' "$build/compile_commands.json" | grep -vc -- -D_FORTIFY_SOURCE=2)" -eq 0
fi
exit $fail
