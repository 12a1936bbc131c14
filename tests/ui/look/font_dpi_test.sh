#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The built program with a larger font resolution and no window scaling, as a
# desktop that enlarges its fonts sets it: the fixed layout keeps its size and
# every caption and button looks exactly as at the default resolution, whole
# and not cut off. Exit ends each run cleanly.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/xvfb.sh"
start_xvfb

# Each run's captions: the key and view lines left of the key box and right of
# it, and the row of buttons, cut from a screenshot of the main window.
shoot_captions() { # name
    start_fretloom "$build"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    [ "$WIDTH" -eq 626 ] && [ "$HEIGHT" -eq 288 ] || { echo "FAIL: window ${WIDTH}x$HEIGHT"; return 1; }
    sleep 0.5
    import -window root "$work/$1.png"
    convert "$work/$1.png" -crop "40x60+$((MX + 20))+$((MY + 172))" +repage "$work/$1-key.png"
    convert "$work/$1.png" -crop "200x60+$((MX + 20))+$((MY + 204))" +repage "$work/$1-view.png"
    convert "$work/$1.png" -crop "80x60+$((MX + 252))+$((MY + 172))" +repage "$work/$1-right.png"
    convert "$work/$1.png" -crop "612x36+$((MX + 7))+$((MY + 247))" +repage "$work/$1-buttons.png"
    cp "$work"/"$1"*.png "$results"/
    [ -n "${FRETLOOM_SHOT_DIR:-}" ] && cp "$work/$1.png" "$FRETLOOM_SHOT_DIR/"
    exit_fretloom
}

results=$(mktemp -d)
at_exit 'rm -rf "$results"'
shoot_captions default
QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 shoot_captions dpi144

fail=0
for part in key view right buttons; do
    differ=$(compare -metric AE "$results/default-$part.png" "$results/dpi144-$part.png" null: 2>&1) || true
    # ImageMagick 7 adds the normalised count in brackets: "0 (0)".
    differ=${differ%% *}
    echo "$part: $differ pixels differ"
    [ "$differ" = "0" ] || fail=1
done
exit $fail
