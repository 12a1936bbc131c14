#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The two-screen test on a real X server with three monitors side by side,
# scaled 100 %, 150 % and 200 % as a desktop that scales each monitor tells Qt
# (QT_SCREEN_SCALE_FACTORS): the windows moved from one monitor to another
# follow, on every Qt. Xvfb gives an X server one monitor only, so the
# monitors come from a headless Weston with three outputs (its X11 backend on
# a private Xvfb) and a rootless Xwayland on it, with no window manager, so
# that windows stand where the program puts them.
set -euo pipefail
test_program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xvfb.sh"

work=$(mktemp -d)
WESTON_PID=
XWAYLAND_PID=
at_exit 'rm -rf "$work"'
start_xvfb
at_exit 'kill $WESTON_PID 2>/dev/null; wait $WESTON_PID 2>/dev/null'
at_exit 'kill $XWAYLAND_PID 2>/dev/null; wait $XWAYLAND_PID 2>/dev/null'

socket=wl-fretloom-screens
start_weston x11 $socket "$work/weston.log" --output-count=3 --width=1920 --height=1080

# The Xvfb's display number is this test's alone while it runs; numbers from
# 200 up are never given to an Xvfb, so this one is free of other tests too.
display=:$((${DISPLAY#:} + 200))
WAYLAND_DISPLAY=$socket Xwayland "$display" -rootless -noreset -nolisten tcp \
    >"$work/xwayland.log" 2>&1 &
XWAYLAND_PID=$!
monitors=""
for _ in $(seq 100); do
    monitors=$(xrandr --display "$display" --listmonitors 2>/dev/null | tail -n +2 || true)
    [ "$(grep -c . <<<"$monitors")" = 3 ] && break
    kill -0 "$XWAYLAND_PID" 2>/dev/null || break
    sleep 0.1
done
if [ "$(grep -c . <<<"$monitors")" != 3 ]; then
    echo "FAIL: Xwayland gave no three monitors"
    cat "$work/xwayland.log" "$work/weston.log"
    exit 1
fi

# Each monitor's scale by its name, left to right: " 0: +X1 1920/487x1080/274+0+0  X1".
factors=$(awk '{ split($3, size, "+"); print size[2], $NF }' <<<"$monitors" | sort -n |
    awk 'BEGIN { split("1 1.5 2", scale) } { printf "%s%s=%s", (NR > 1 ? ";" : ""), $2, scale[NR] }')
echo "monitors: $factors"

cd "$work"
DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS=$factors FRETLOOM_SCREENS=x11 \
    "$test_program"
