#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers
# The real program under a private Xvfb, driven as a user would: Alt+C opens
# the editor and Alt+C (Cancel) closes it; Alt+H opens the help window and its
# close box closes it. Prints the resident memory growth per 1,000 cycles
# after the first ones. Usage: window_cycles_x.sh BUILD-FOLDER [CYCLES [WARM-UP]]
set -euo pipefail
build=$1 cycles=${2:-2000} warmup=${3:-100}
source "$(dirname "$0")/../tests/support/xvfb.sh"
start_xvfb
start_fretloom "$build"

resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$APP_PID/status"; }
# Thousands of cycles add up: the windows are looked for more often than in the tests.
shown() { wait_for_window "$1" 500 0.02; }
gone() { wait_for_window_gone "$1" 500 0.02; }
report() { # what before-kB after-kB
    awk -v what="$1" -v a="$2" -v b="$3" -v n=$((cycles - warmup)) -v w="$warmup" -v c="$cycles" \
        'BEGIN { printf "%s: %.3f MB per 1,000 cycles (resident %.1f MB after %d cycles, %.1f MB after %d)\n",
                 what, (b - a) / 1024 / n * 1000, a / 1024, w, b / 1024, c }'
}

echo "real program under Xvfb, $cycles cycles, growth counted after $warmup"
for i in $(seq "$cycles"); do
    xdotool windowfocus --sync "$main" key alt+c
    editor=$(shown "Enter a custom pattern")
    xdotool windowfocus --sync "$editor" key alt+c
    gone "Enter a custom pattern"
    [ "$i" -eq "$warmup" ] && before=$(resident_kb)
done
report editor "$before" "$(resident_kb)"

for i in $(seq "$cycles"); do
    xdotool windowfocus --sync "$main" key alt+h
    help=$(shown "Fretloom Help")
    close_window "$help"
    gone "Fretloom Help"
    [ "$i" -eq "$warmup" ] && before=$(resident_kb)
done
report "help window" "$before" "$(resident_kb)"

exit_fretloom
