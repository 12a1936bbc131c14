#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers
# The built program in a real X window: a key typed into the key box by its
# name or either of its notes, in any letter case, is viewed whether View is
# pressed by Alt+V, by Enter or by the mouse; text that names no key gets the
# message. With no pattern opened, View marks the key's notes with the root
# ring alone.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../support/xvfb.sh"
start_xvfb
start_fretloom "$build"

fail=0
# Note cell of string 1 at a fret, left edge in the window.
fret_left() { echo $((40 + 24 * ($1 - 1))); }
# A root ring leaves the middle of its cell white and inks the cell above it;
# a plain string is black in the middle.
is_ring() { # shot x
    [ "$(pixel_at "$1" $((MX + $2 + 11)) $((MY + 8 + 8)))" = "255,255,255" ] &&
        [ "$(pixel_at "$1" $((MX + $2 + 11)) $((MY + 8 + 3)))" = "0,0,0" ]
}
message_shown() {
    xdotool search --onlyvisible --name '^No Key Selected$' >/dev/null 2>&1
}
# Closes the message with its OK button, which has the focus.
close_message() {
    local box
    box=$(wait_for_window "No Key Selected") || return 1
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for_window_gone "No Key Selected"
}
type_key() {
    xdotool windowfocus --sync "$main"
    xdotool mousemove $((MX + 90)) $((MY + 186)) click 1 # the key box's text
    xdotool key --delay 20 ctrl+a BackSpace
    xdotool type --delay 20 "$1"
}
# Views the typed key and checks that the rings stand on its fret of string 1.
expect_view() { # what fret other-fret
    local shot="$work/view.png" x
    x=$(fret_left "$2")
    for _ in $(seq 50); do
        import -window root "$shot"
        is_ring "$shot" "$x" && break
        message_shown && break
        sleep 0.2
    done
    if message_shown; then
        echo "$1: the message came instead of the view"
        close_message || true
        fail=1
    elif ! is_ring "$shot" "$x"; then
        echo "$1: no root ring at fret $2"; fail=1
    elif is_ring "$shot" "$(fret_left "$3")"; then
        echo "$1: a ring is left at fret $3"; fail=1
    fi
}

# Alt+V straight after typing, while the key box still has the focus.
type_key "g"
xdotool key alt+v
expect_view "g, Alt+V" 3 10

type_key "c#"
xdotool key alt+v
expect_view "c#, Alt+V" 9 3

# Enter on View, reached with Tab from the key box (Open, Save, View).
type_key "a"
xdotool key --delay 50 Tab Tab Tab Return
expect_view "a, Tab to View, Enter" 5 9

# Alt+V to View, then Enter presses it again.
type_key "D"
xdotool key alt+v
expect_view "D, Alt+V" 10 5
type_key "b"
xdotool key --delay 50 alt+v
expect_view "b, Alt+V" 7 10
type_key "e"
xdotool key Tab Tab Tab
xdotool key Return
expect_view "e, Enter on View" 12 7

# The mouse.
type_key "f"
xdotool mousemove $((MX + 136)) $((MY + 264)) click 1
expect_view "f, click View" 1 12

# A key typed by its flat name.
type_key "bb"
xdotool key alt+v
expect_view "bb, Alt+V" 6 1

# Text that names no key.
for text in "h" "ebb"; do
    type_key "$text"
    xdotool key alt+v
    close_message || { echo "$text: no message, or it stayed"; fail=1; }
done

# Exit as a user does; the program must end cleanly.
xdotool windowfocus --sync "$main"
xdotool mousemove $((MX + 576)) $((MY + 264)) click 1
wait_for_exit || fail=1
exit $fail
