#!/usr/bin/env bash
# The built program under a real X server with the desktop's accessibility
# bus: a screen reader's view of the fretboard through AT-SPI. Run inside
# dbus-run-session, which gives the test a session bus of its own.
set -euo pipefail
build=$1
here=$(dirname "$0")
source "$here/../../support/xvfb.sh"
start_xvfb

work=$(mktemp -d)
APP_PID=
trap 'kill $APP_PID 2>/dev/null || true; kill $XVFB_PID 2>/dev/null || true; rm -rf "$work"' EXIT

# The accessibility bus is started on demand; asking for its address starts it
# before the program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

cd "$work"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/fretloom" 2>"$work/program.log" &
APP_PID=$!
wait_for_window "Fretloom 4.0" >/dev/null
# The system's Python, which has the AT-SPI bindings.
/usr/bin/python3 "$here/read_cells.py" || { cat "$work/program.log"; exit 1; }
