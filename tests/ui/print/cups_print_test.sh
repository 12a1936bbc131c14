#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# Prints from the program through a private CUPS server whose default printer
# writes PostScript to a file, and checks the sheet (tst_cupsprint). The
# server runs its backends only as root; elsewhere the test is skipped.
set -euo pipefail
test_program=$1
source "$(dirname "$0")/../../support/cups.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the private print server can run its backends only as root"
    exit 77
fi

work=$(mktemp -d /tmp/fretloom-cups.XXXXXX)
chmod 755 "$work"   # the server's filters run as user lp
trap 'stop_cups; rm -rf "$work"' EXIT
start_cups "$work/cups"
# Both write to the same file; the A4 one, added last, is the default.
add_file_printer TestLetter "$work/cups/out/page.out"
lpadmin -p TestLetter -o PageSize=Letter
add_file_printer TestPDF "$work/cups/out/page.out"

status=0
FRETLOOM_PRINT_OUTPUT="$work/cups/out/page.out" "$test_program" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- print server jobs and log"
    lpstat -W all -o || true
    cat "$work/cups/log/error_log" || true
fi
exit "$status"
