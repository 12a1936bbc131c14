#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The built program in a real X window: Help twice gives one help window of
# the right size, centred, the main window still works beside it, and Exit
# with the help window open ends the program, with status 0.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../support/xvfb.sh"
start_xvfb

start_fretloom "$build"

press() { # x y in the main window
    xdotool mousemove $((MX + $1)) $((MY + $2)) click 1
    sleep 0.3
}

press 488 264                                   # Help
help=$(wait_for_window "Fretloom Help")
eval "$(xdotool getwindowgeometry --shell "$help")"
[ "$WIDTH" -eq 312 ] && [ "$HEIGHT" -eq 302 ] || { echo "help window is ${WIDTH}x$HEIGHT"; exit 1; }
# Centred on the main window's screen, the only one here.
[ "$X" -eq $(( (1280 - 312) / 2 )) ] && [ "$Y" -eq $(( (1024 - 302) / 2 )) ] ||
    { echo "help window not centred: $X,$Y"; exit 1; }

press 488 264                                   # Help again
count=$(xdotool search --onlyvisible --name '^Fretloom Help$' | wc -l)
[ "$count" -eq 1 ] || { echo "$count help windows"; exit 1; }

# The main window still takes input: choose key C and View draws the root rings.
xdotool windowfocus --sync "$main"
xdotool mousemove $((MX + 90)) $((MY + 186)) click 1
xdotool type --delay 20 "C"
press 136 264                                   # View
shoot_until "$work/shot.png" $((MX + 40 + 24 * 7 + 11)) $((MY + 8 + 8)) "255,255,255"
ring=$(pixel_at "$work/shot.png" $((MX + 40 + 24 * 7 + 11)) $((MY + 8 + 8)))
[ -n "${FRETLOOM_SHOT:-}" ] && cp "$work/shot.png" "$FRETLOOM_SHOT"
[ "$ring" = "255,255,255" ] || {
    echo "View did not draw with help open: $ring"
    fretloom_running || wait_for_exit
    exit 1
}
count=$(xdotool search --onlyvisible --name '^Fretloom Help$' | wc -l)
[ "$count" -eq 1 ] || { echo "$count help windows after using the main window"; exit 1; }

press 576 264                                   # Exit
wait_for_exit
