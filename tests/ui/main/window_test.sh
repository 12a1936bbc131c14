#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The built program in a real X window: choose key C, press View, and check on
# a screenshot that the root rings stand on the C notes of the fretboard; then
# Exit ends it cleanly.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../support/xvfb.sh"
start_xvfb

start_fretloom "$build"

# The window centres itself on the 1280 x 1024 screen.
[ "$MX" -eq $(( (1280 - 626) / 2 )) ] && [ "$MY" -eq $(( (1024 - 288) / 2 )) ] ||
    { echo "window not centred: $MX,$MY"; exit 1; }

view_in_c "$work/shot.png"
[ -n "${FRETLOOM_SHOT:-}" ] && cp "$work/shot.png" "$FRETLOOM_SHOT"

fail=0
check() { # name x y expected
    local got
    got=$(pixel_at "$work/shot.png" $((MX + $2)) $((MY + $3)))
    if [ "$got" != "$4" ]; then echo "$1: expected $4, got $got"; fail=1; fi
}
# Image9 (string 1, fret 8) is a C: a bold ring whose inside is white, the string cut.
check "Image9 ring inside" $((40 + 24 * 7 + 11)) $((8 + 8)) "255,255,255"
check "Image9 ring edge" $((40 + 24 * 7 + 5)) $((8 + 8)) "0,0,0"
check "Image9 ring top" $((40 + 24 * 7 + 11)) $((8 + 3)) "0,0,0"
# Image10 (string 1, fret 9) is not in the pattern: the string runs through.
check "Image10 string" $((40 + 24 * 8 + 11)) $((8 + 8)) "0,0,0"
check "Image10 above string" $((40 + 24 * 8 + 11)) $((8 + 5)) "255,255,255"
# The nut is one black bar with the open strings' fret line; the strings run on
# to fret 1. The window background is grey.
check "nut" 36 50 "0,0,0"
check "nut meets the open column" 31 50 "0,0,0"
check "string after the nut" 38 16 "0,0,0"
check "no line after the nut" 38 20 "255,255,255"
check "background" 300 160 "224,224,224"
# Image27 (string 2, fret 1) is a C as well.
check "Image27 ring inside" $((40 + 11)) $((24 + 8)) "255,255,255"
exit_fretloom || fail=1
exit $fail
