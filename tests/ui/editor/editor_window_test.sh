#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The editor in a real X window: Custom opens it centred, its built-in
# pictures show on screen, Done hands the pattern over and closes it, and
# View then draws the pattern in G; Exit ends the program cleanly.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../support/xvfb.sh"
start_xvfb

start_fretloom "$build"
xdotool windowfocus --sync "$main"
xdotool mousemove $((MX + 400)) $((MY + 264)) click 1   # Custom

editor=$(wait_for_window "Enter a custom pattern")
eval "$(xdotool getwindowgeometry --shell "$editor")"
EX=$X EY=$Y
[ "$WIDTH" -eq 394 ] && [ "$HEIGHT" -eq 280 ] || { echo "editor is ${WIDTH}x$HEIGHT"; exit 1; }
[ "$EX" -eq $(( (1280 - 394) / 2 )) ] && [ "$EY" -eq $(( (1024 - 280) / 2 )) ] ||
    { echo "editor not centred: $EX,$EY"; exit 1; }

xdotool windowfocus --sync "$editor"
add() { xdotool mousemove $((EX + 16 + 24 * ($1 - 1) + 12)) $((EY + 84)) click 1; sleep 0.05; }
for slot in 3 5 6 8 10 12; do add "$slot"; done
# The dot of the last slot added shows once all clicks are handled.
shoot_until "$work/dots.png" $((EX + 16 + 24 * 11 + 11)) $((EY + 94)) "0,0,0"
[ -n "${FRETLOOM_SHOT_DIR:-}" ] && cp "$work/dots.png" "$FRETLOOM_SHOT_DIR/editor-dots.png"

fail=0
check() { # shot name x y expected, x and y in the window at (ox, oy)
    local got
    got=$(pixel_at "$1" $(($3)) $(($4)))
    if [ "$got" != "$5" ]; then echo "$2: expected $5, got $got"; fail=1; fi
}
cell() { echo $((16 + 24 * ($1 - 1))); }
# Root ring: the string stops at the ring, whose inside is white.
check "$work/dots.png" "ring inside" "EX + $(cell 1) + 11" "EY + 96" "255,255,255"
check "$work/dots.png" "string left of ring" "EX + $(cell 1) + 2" "EY + 96" "0,0,0"
# Slot 2 not chosen: plain string and fret line; slot 3 chosen: a dot.
check "$work/dots.png" "blank string" "EX + $(cell 2) + 11" "EY + 96" "0,0,0"
check "$work/dots.png" "blank above string" "EX + $(cell 2) + 11" "EY + 92" "255,255,255"
check "$work/dots.png" "blank fret" "EX + $(cell 2) + 23" "EY + 90" "0,0,0"
check "$work/dots.png" "dot" "EX + $(cell 3) + 11" "EY + 94" "0,0,0"
check "$work/dots.png" "background" "EX + 380" "EY + 60" "224,224,224"

# Numbers starts over with the root as a number; a chosen slot shows its number.
xdotool mousemove $((EX + 190)) $((EY + 28)) click 1
sleep 0.1
add 2
shoot_until "$work/numbers.png" $((EX + 16 + 24 + 15)) $((EY + 101)) "0,0,0"
[ -n "${FRETLOOM_SHOT_DIR:-}" ] && cp "$work/numbers.png" "$FRETLOOM_SHOT_DIR/editor-numbers.png"
check "$work/numbers.png" "no dot left in slot 3" "EX + $(cell 3) + 11" "EY + 94" "255,255,255"
# The root is a light figure on a dark disc; other figures are black, with the
# string stopping short of them.
check "$work/numbers.png" "figure 1 of the root" "EX + $(cell 1) + 12" "EY + 93" "255,255,255"
check "$work/numbers.png" "disc of the root" "EX + $(cell 1) + 6" "EY + 93" "0,0,0"
check "$work/numbers.png" "foot of the 2 of b2" "EX + $(cell 2) + 15" "EY + 101" "0,0,0"
check "$work/numbers.png" "gap before b2" "EX + $(cell 2) + 4" "EY + 96" "255,255,255"
check "$work/numbers.png" "slot 4 still blank" "EX + $(cell 4) + 11" "EY + 92" "255,255,255"

# Back to dots, build the major scale, name it and press Done.
xdotool mousemove $((EX + 125)) $((EY + 26)) click 1
sleep 0.1
for slot in 3 5 6 8 10 12; do add "$slot"; done
xdotool mousemove $((EX + 100)) $((EY + 161)) click 1
xdotool type --delay 20 "Major"
xdotool mousemove $((EX + 68)) $((EY + 248)) click 1
wait_for_window_gone "Enter a custom pattern" || { echo "Done left the editor open"; exit 1; }

# Key G, View: fret 3 of the top string is the root G, fret 1 (F) is no member.
xdotool windowfocus --sync "$main"
xdotool mousemove $((MX + 90)) $((MY + 186)) click 1
xdotool type --delay 20 "G"
xdotool mousemove $((MX + 136)) $((MY + 264)) click 1
shoot_until "$work/view.png" $((MX + 40 + 24 * 2 + 11)) $((MY + 16)) "255,255,255"
[ -n "${FRETLOOM_SHOT_DIR:-}" ] && cp "$work/view.png" "$FRETLOOM_SHOT_DIR/main-after-done.png"
check "$work/view.png" "G ring inside" "MX + 40 + 24 * 2 + 11" "MY + 16" "255,255,255"
check "$work/view.png" "G ring edge" "MX + 40 + 24 * 2 + 5" "MY + 16" "0,0,0"
check "$work/view.png" "F string" "MX + 40 + 11" "MY + 16" "0,0,0"
check "$work/view.png" "F above string" "MX + 40 + 11" "MY + 12" "255,255,255"
check "$work/view.png" "F# dot" "MX + 40 + 24 + 11" "MY + 14" "0,0,0"
exit_fretloom || fail=1
exit $fail
