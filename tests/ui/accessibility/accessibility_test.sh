#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The built program under a real X server with the desktop's accessibility
# bus: a screen reader's view of the fretboard through AT-SPI. Like every
# real-window test it runs on a session bus of its own, with its own runtime
# folder for the accessibility bus, so it never meets the desktop's. Exit ends
# the program, which must end cleanly.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/xvfb.sh"
start_xvfb
work=$(mktemp -d)
APP_PID=
at_exit 'rm -rf "$work"'
at_exit 'kill $APP_PID 2>/dev/null'

# The accessibility bus is started on demand; asking for its address starts it
# before the program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    grep -q "$XDG_RUNTIME_DIR" || { echo "FAIL: the accessibility bus is not the test's own"; exit 1; }

cd "$work"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$build/fretloom" 2>"$work/program.log" &
APP_PID=$!
main=$(wait_for_window "$FRETLOOM_MAIN_TITLE") || { cat "$work/program.log"; exit 1; }
# The system's Python, which has the AT-SPI bindings.
# -B: the shared AT-SPI module is imported without writing bytecode into the tree.
/usr/bin/python3 -B "$here/read_cells.py" || { cat "$work/program.log"; exit 1; }
exit_fretloom || { cat "$work/program.log"; exit 1; }
