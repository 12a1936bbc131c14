#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The built program under GNOME's dark theme, as Qt's GTK platform theme gives
# it. Each run first proves that the theme is on: the buttons, which keep the
# theme's colours, are dark. Without the theme (its plugin missing, say) Qt
# falls back to a light palette, under which every other check here would
# pass as well.
#   screen: captions on the windows' grey are black and the help document is
#           a white page.
#   print:  Print puts black labels on white paper through a private print
#           server, which can run its backends only as root: elsewhere the
#           part is skipped (status 77).
# Exit ends the program cleanly.
set -euo pipefail
build=$1
part=${2:-screen}
case $part in
screen | print) ;;
*)
    echo "unknown part '$part': screen or print" >&2
    exit 2
    ;;
esac
if [ "$part" = print ] && [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the private print server can run its backends only as root"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/xvfb.sh"
source "$here/../../support/screen_colours.sh"
source "$here/../../support/cups.sh"
start_xvfb

if [ "$part" = print ]; then
    cups=$(mktemp -d /tmp/fretloom-cups.XXXXXX)
    chmod 755 "$cups"   # the server's filters run as user lp
    at_exit 'rm -rf "$cups"'
    at_exit stop_cups
    start_cups "$cups/server"
    add_file_printer TestPDF "$cups/server/out/page.out"
fi

export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CURRENT_DESKTOP=GNOME
start_fretloom "$build"
fail=0
view_in_c "$work/main.png"
[ -n "${FRETLOOM_SHOT:-}" ] && cp "$work/main.png" "$FRETLOOM_SHOT"

# The theme is on: the faces of Open and Exit, away from their captions and
# from the pointer, are the theme's dark.
expect_dark "Open's face" "$work/main.png" $((MX + 8 + 4)) $((MY + 248 + 4)) 73 25 || fail=1
expect_dark "Exit's face" "$work/main.png" $((MX + 536 + 4)) $((MY + 248 + 4)) 73 25 || fail=1

if [ "$part" = screen ]; then
    grey="224,224,224"
    expect_readable '"Key:"' "$work/main.png" $((MX + 24)) $((MY + 176)) 33 17 $grey || fail=1
    # The captions on the right end where the formula row and field begin.
    expect_readable '"Pattern:"' "$work/main.png" $((MX + 256)) $((MY + 176)) 70 17 $grey || fail=1
    expect_readable '"View Using:"' "$work/main.png" $((MX + 24)) $((MY + 208)) 65 17 $grey || fail=1
    expect_readable '"Dots"' "$work/main.png" $((MX + 116)) $((MY + 208)) 29 17 $grey || fail=1
    expect_readable '"Numbers"' "$work/main.png" $((MX + 172)) $((MY + 208)) 45 17 $grey || fail=1
    expect_readable '"Formula:"' "$work/main.png" $((MX + 256)) $((MY + 208)) 70 17 $grey || fail=1
    expect_readable "the formula" "$work/main.png" $((MX + 331)) $((MY + 211)) 219 13 $grey || fail=1

    # The editor's captions, on its own grey.
    xdotool mousemove $((MX + 400)) $((MY + 264)) click 1    # Custom
    editor=$(wait_for_window "Enter a custom pattern")
    eval "$(xdotool getwindowgeometry --shell "$editor")"
    EX=$X EY=$Y
    sleep 0.5
    import -window root "$work/editor.png"
    expect_readable '"View Using:" (editor)' "$work/editor.png" $((EX + 16)) $((EY + 16)) 89 17 $grey || fail=1
    expect_readable '"Enter your pattern here:"' "$work/editor.png" $((EX + 16)) $((EY + 56)) 193 17 $grey ||
        fail=1
    expect_readable '"24 characters max"' "$work/editor.png" $((EX + 16)) $((EY + 192)) 145 25 $grey ||
        fail=1
    close_window "$editor"
    wait_for_window_gone "Enter a custom pattern" || fail=1

    # The help document is a white page with black text.
    xdotool mousemove $((MX + 488)) $((MY + 264)) click 1    # Help
    help=$(wait_for_window "Fretloom Help")
    eval "$(xdotool getwindowgeometry --shell "$help")"
    sleep 0.5
    import -window root "$work/help.png"
    expect_readable "the help document" "$work/help.png" $((X + 8)) $((Y + 16)) 280 260 "255,255,255" || fail=1
    close_window "$help"
    wait_for_window_gone "Fretloom Help" || fail=1
fi

if [ "$part" = print ]; then
    xdotool windowfocus --sync "$main" key alt+p
    # The job is done when the server has no job left and the file is written.
    for _ in $(seq 100); do
        [ -s "$cups/server/out/page.out" ] && [ -z "$(lpstat -W not-completed -o 2>/dev/null)" ] && break
        sleep 0.2
    done
    ps2pdf "$cups/server/out/page.out" "$work/page.pdf"
    pdftoppm -r 100 -singlefile -png "$work/page.pdf" "$work/sheet"
    # PostScript sets a landscape page sideways on an upright sheet: turn it back.
    mogrify -rotate 90 "$work/sheet.png"
    [ -n "${FRETLOOM_SHEET:-}" ] && cp "$work/sheet.png" "$FRETLOOM_SHEET"
    expect_printed_page "$work/sheet.png" || fail=1
fi

exit_fretloom || fail=1
exit $fail
