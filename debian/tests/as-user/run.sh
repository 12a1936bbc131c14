#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The user's half of the installed-program test: on a private X server and
# session bus, starts the command of the installed menu entry as a desktop
# does, works the program through AT-SPI as a screen reader does (view_and_print.py),
# then ends it with Exit, which must end it with status 0.
set -euo pipefail
app_id=$1
here=$(cd "$(dirname "$0")" && pwd)
# The main window's title carries the short version of the installed package,
# which the shared test steps wait for.
version=$(dpkg-query -W -f='${Version}' fretloom)
export FRETLOOM_SHORT_VERSION=${version%.*}
source "$here/../support/xvfb.sh"
start_xvfb
APP_PID=
log=$(mktemp)
at_exit 'rm -f "$log"'
at_exit 'kill $APP_PID 2>/dev/null'

# The accessibility bus starts on demand; asking for it starts it before the
# program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

# The menu entry's command line, without field codes (it takes none).
command=$(/usr/bin/python3 - "$app_id" <<'PY'
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio

print(Gio.DesktopAppInfo.new(sys.argv[1] + ".desktop").get_commandline())
PY
)
read -r -a command <<<"$command"
echo "menu entry command: ${command[*]}"
title=$FRETLOOM_MAIN_TITLE

cd "$HOME"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${command[@]}" 2>"$log" &
APP_PID=$!
main=$(wait_for_window "$title") || { cat "$log"; exit 1; }
echo "main window shown: $title"
/usr/bin/python3 -B "$here/view_and_print.py" "$title" || { cat "$log"; exit 1; }
exit_fretloom || { cat "$log"; exit 1; }
echo "Exit: the program ended with status 0"
