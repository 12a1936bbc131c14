#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# Installs the built program into a temporary folder and checks what a user
# gets: the installed files, the menu entry and AppStream data, and the
# program started from an unrelated folder working in a fresh pattern folder.
# The program is ended as a user ends it (Exit, then the close box) and must
# end cleanly each time.
set -euo pipefail
build=$1 app_id=$2
source "$(dirname "$0")/../support/xvfb.sh"

start_xvfb
work=$(mktemp -d)
APP_PID=
at_exit 'rm -rf "$work"'
at_exit 'kill $APP_PID 2>/dev/null'
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share

fail=0
check() { # message command...
    local message=$1
    shift
    if ! "$@"; then echo "FAIL: $message"; fail=1; fi
}
same_files() { # folder-a folder-b pattern: the same names and the same bytes
    local a=$1 b=$2 pattern=$3 name
    [ "$(cd "$a" && ls $pattern)" = "$(cd "$b" && ls $pattern)" ] || return 1
    for name in $(cd "$a" && ls $pattern); do cmp -s "$a/$name" "$b/$name" || return 1; done
}

picture_size() { identify -format '%w %h' "$1"; }
# Beside every picture its @2x variant, twice as wide and twice as high.
double_sized() { # folder
    local folder=$1 name w h w2 h2
    for name in $(cd "$folder" && ls | grep -v '@2x\.bmp$'); do
        read -r w h <<<"$(picture_size "$folder/$name")"
        read -r w2 h2 <<<"$(picture_size "$folder/${name%.bmp}@2x.bmp")" || return 1
        [ "$w2" = $((2 * w)) ] && [ "$h2" = $((2 * h)) ] || { echo "$name: ${w}x$h, @2x ${w2}x$h2"; return 1; }
    done
}

# The files.
pictures=$share/fretloom/pictures
check "program installed" test -x "$root/usr/bin/fretloom"
# The print server's library and the score it brings are loaded when the
# user prints, not before the window can show.
check "no print server library at start" \
    bash -c "! ldd '$root/usr/bin/fretloom' | grep -q 'libcups\\.'"
check "20 pictures" test "$(ls "$pictures" | grep -vc '@2x\.bmp$')" -eq 20
check "20 double-size pictures" test "$(ls "$pictures" | grep -c '@2x\.bmp$')" -eq 20
check "each picture with its double-size variant" double_sized "$pictures"
check "a 24 x 16 picture doubles to 48 x 32" test "$(picture_size "$pictures/dot@2x.bmp")" = "48 32"
check "pictures as built" same_files "$build/pictures" "$pictures" '*.bmp'
check "every preset" same_files "$build/patterns" "$share/fretloom/patterns" '*.pat'
check "every arpeggio" same_files "$build/patterns/Arpeggios" "$share/fretloom/patterns/Arpeggios" '*.pat'
check "33 arpeggios" test "$(ls "$share/fretloom/patterns/Arpeggios" | grep -c '\.pat$')" -eq 33
for size in 16 32 48 64 128; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
    check "icon $size" bash -c "file -b '$icon' | grep -q '^PNG image data, $size x $size,'"
done
check "scalable icon" bash -c "file -b '$share/icons/hicolor/scalable/apps/$app_id.svg' | grep -q '^SVG'"
check "manual page" gzip -t "$share/man/man1/fretloom.1.gz"

# The menu entry names the installed program and icon.
desktop=$share/applications/$app_id.desktop
check "desktop entry valid" desktop-file-validate "$desktop"
check "desktop entry runs fretloom" grep -qx 'Exec=fretloom' "$desktop"
check "desktop entry icon" grep -qx "Icon=$app_id" "$desktop"
check "desktop entry name" grep -qx 'Name=Fretloom' "$desktop"
metainfo=$share/metainfo/$app_id.metainfo.xml
check "metainfo valid" appstreamcli validate --no-net --pedantic "$metainfo"
check "metainfo names the licence" grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo"
check "metainfo launches the entry" grep -q "<launchable type=\"desktop-id\">$app_id.desktop<" "$metainfo"
# The release they name is the newest entry of debian/changelog, where the
# version and the date are written once.
changelog=$(dirname "$0")/../../debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
released=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
check "metainfo names the changelog's release" \
    grep -q "<release version=\"$version\" date=\"$(date -u -d "@$released" +%F)\"/>" "$metainfo"
check "manual page dated as the changelog" bash -c "zcat '$share/man/man1/fretloom.1.gz' |
    grep -qx '.TH FRETLOOM 1 \"$(LC_ALL=C date -u -d "@$released" '+%B %Y')\" \"Fretloom ${version%.*}\" \"User Commands\"'"

# Typed as `fretloom` in an unrelated folder, with a fresh data folder: the
# main window opens with its fretboard, in the user's new pattern folder.
mkdir -p "$work/home" "$work/elsewhere"
export HOME=$work/home XDG_DATA_HOME=$work/data PATH=$root/usr/bin:$PATH
patterns=$XDG_DATA_HOME/fretloom/patterns
cd "$work/elsewhere"
fretloom 2>"$work/first.log" &
APP_PID=$!
if wid=$(wait_for_window "$FRETLOOM_MAIN_TITLE"); then
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # The nut is a black picture cell; a missing picture stops the start.
    shoot_until "$work/shot.png" $((X + 36)) $((Y + 50)) "0,0,0"
    nut=$(pixel_at "$work/shot.png" $((X + 36)) $((Y + 50)))
    check "fretboard pictures shown" test "$nut" = "0,0,0"
    check "works in the pattern folder" test "$(readlink "/proc/$APP_PID/cwd")" = "$patterns"
    main=$wid
    exit_fretloom || { echo "FAIL: Exit"; cat "$work/first.log"; fail=1; }
else
    echo "FAIL: main window did not open"; cat "$work/first.log"; fail=1
fi
check "pattern folder holds every preset" same_files "$share/fretloom/patterns" "$patterns" '*.pat'
check "pattern folder holds every arpeggio" \
    same_files "$share/fretloom/patterns/Arpeggios" "$patterns/Arpeggios" '*.pat'
check "nothing written where it was started" test -z "$(ls -A "$work/elsewhere")"

# A second start keeps the user's file of a preset's name and brings back a
# preset the user removed, among the scales and the arpeggios alike.
# Globs, not listings cut short by head, which pipefail would take for a failure.
scales=("$share/fretloom/patterns"/*.pat)
arpeggios=("$share/fretloom/patterns/Arpeggios"/*.pat)
preset=$(basename "${scales[0]}")
other=$(basename "${scales[-1]}")
arpeggio=Arpeggios/$(basename "${arpeggios[0]}")
other_arpeggio=Arpeggios/$(basename "${arpeggios[-1]}")
printf 'Mine,100000000001\r\n' >"$patterns/$preset"
printf 'Mine,100000000001\r\n' >"$patterns/$arpeggio"
[ "$other" != "$preset" ] && rm "$patterns/$other"
[ "$other_arpeggio" != "$arpeggio" ] && rm "$patterns/$other_arpeggio"
fretloom 2>"$work/second.log" &
APP_PID=$!
if wid=$(wait_for_window "$FRETLOOM_MAIN_TITLE"); then
    # This time the user closes the main window with its close box.
    close_window "$wid"
    wait_for_exit || { echo "FAIL: close box"; cat "$work/second.log"; fail=1; }
else
    echo "FAIL: second start"; cat "$work/second.log"; fail=1
fi
check "user's file kept" bash -c "printf 'Mine,100000000001\r\n' | cmp -s - '$patterns/$preset'"
check "removed preset back" cmp -s "$share/fretloom/patterns/$other" "$patterns/$other"
check "user's arpeggio kept" bash -c "printf 'Mine,100000000001\r\n' | cmp -s - '$patterns/$arpeggio'"
check "removed arpeggio back" cmp -s "$share/fretloom/patterns/$other_arpeggio" "$patterns/$other_arpeggio"

exit $fail
