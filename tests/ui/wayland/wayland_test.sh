#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The built program as a native Wayland client of a headless Weston, with no X
# server anywhere. Wayland gives clients no input to fake, so the test works
# the windows through AT-SPI, as a screen reader would: the main window, the
# editor and the help window appear at their sizes, a pattern built in the
# editor is viewed, and Exit ends the program cleanly.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)

# A private session bus and runtime folder, as for the X tests; no X server.
source "$here/../../support/xvfb.sh"
unset DISPLAY
work=$(mktemp -d)
APP_PID=
WESTON_PID=
at_exit 'rm -rf "$work"'
at_exit 'kill $WESTON_PID 2>/dev/null; wait $WESTON_PID 2>/dev/null'
at_exit 'kill $APP_PID 2>/dev/null'

socket=wl-fretloom
start_weston headless $socket "$work/weston.log" --width=1600 --height=1000

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    grep -q "$XDG_RUNTIME_DIR" || { echo "FAIL: the accessibility bus is not the test's own"; exit 1; }

cd "$work"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$build/fretloom" 2>"$work/program.log" &
APP_PID=$!
fail() { echo "--- the program said:"; cat "$work/program.log"; exit 1; }
# The system's Python, which has the AT-SPI bindings. It ends with Exit.
# -B: the shared AT-SPI module is imported without writing bytecode into the tree.
/usr/bin/python3 -B "$here/wayland_session.py" || fail
wait_for_exit || fail
# Qt falls back to other platforms with a warning; none may appear.
if grep -qi "wayland" "$work/program.log"; then
    echo "FAIL: the program warned about Wayland"
    fail
fi
