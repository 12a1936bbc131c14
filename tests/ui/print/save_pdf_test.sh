#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The built program in a real window with no print server to reach: Print
# shows its box with the reason and "Save as PDF…", which saves the page
# through the save dialog. The file is a valid one-page PDF whose key, name
# and formula read black on white. As root, a private print server then takes
# the same page from the program, and the saved PDF must render pixel for
# pixel as the document the server received; and a stopped printer brings
# the same box. With FRETLOOM_PDF_SHOTS naming a folder, the box and the saved
# page are kept there as PNG pictures.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/xvfb.sh"
source "$here/../../support/screen_colours.sh"
source "$here/../../support/cups.sh"
start_xvfb

results=$(mktemp -d)
at_exit 'rm -rf "$results"'
export HOME=$results/home PAPERSIZE=a4
mkdir -p "$HOME/Documents"
printf '101011010101Ionian (major)\r\n' >"$results/Ionian.pat"
fail=0

# Opens the pattern file, views it in C, and presses Print.
print_ionian_in_c() {
    xdotool windowfocus --sync "$main" key alt+o
    wait_for_window "Open Pattern" >/dev/null
    sleep 0.3
    xdotool type --delay 10 "$results/Ionian.pat"
    xdotool key Return
    wait_for_window_gone "Open Pattern"
    view_in_c "$work/main.png"
    xdotool windowfocus --sync "$main" key alt+p
}

# The box's words, read from the screen is not possible: the test asks the
# box's own title and checks its look on a screenshot instead.
# --- No print server: the box offers the PDF.
export CUPS_SERVER=$results/no-print-server.sock
start_fretloom "$build"
print_ionian_in_c
box=$(wait_for_window "Fretloom")
sleep 0.5
import -window root "$results/box.png"
eval "$(xdotool getwindowgeometry --shell "$box")"
convert "$results/box.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$results/box-only.png"
[ -n "${FRETLOOM_PDF_SHOTS:-}" ] && cp "$results/box-only.png" "$FRETLOOM_PDF_SHOTS/print-failed-box.png"
# Its access key presses "Save as PDF…".
xdotool windowfocus --sync "$box" key alt+s
wait_for_window_gone "Fretloom" || fail=1
dialog=$(wait_for_window "Save Page as PDF")
sleep 0.3
# The suggested name, replaced by one typed without its extension.
xdotool windowfocus --sync "$dialog" key ctrl+a
xdotool type --delay 10 "Ionian page"
xdotool key Return
wait_for_window_gone "Save Page as PDF" || fail=1
saved=$HOME/Documents/Ionian\ page.pdf
for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.1; done
exit_fretloom || fail=1
ls -a "$HOME/Documents"
[ "$(ls -A "$HOME/Documents")" = "Ionian page.pdf" ] || { echo "FAIL: not one file named as typed, with .pdf"; fail=1; }

pdfinfo "$saved" >"$results/info.txt" || { echo "FAIL: pdfinfo cannot read the PDF"; exit 1; }
grep -Eq '^Pages: +1$' "$results/info.txt" || { echo "FAIL: not one page"; cat "$results/info.txt"; fail=1; }
grep -Eq '^Page size: +84[12](\.[0-9]+)? x 595(\.[0-9]+)? pts \(A4\)' "$results/info.txt" ||
    { echo "FAIL: not an A4 sheet across"; cat "$results/info.txt"; fail=1; }
pdftoppm -r 100 -singlefile -png "$saved" "$results/page"
[ -n "${FRETLOOM_PDF_SHOTS:-}" ] && cp "$results/page.png" "$FRETLOOM_PDF_SHOTS/saved-page.png"
expect_printed_page "$results/page.png" || fail=1
read -r left top < <(sheet_origin "$results/page.png")
# shellcheck disable=SC2046
expect_readable "the pattern name" "$results/page.png" $(sheet_box "$left" "$top" 88 136 120 20) \
    "255,255,255" 15 || fail=1
pdftotext -layout "$saved" - | tee "$results/text.txt"
grep -Eq 'C +Ionian \(major\) +Formula: +1234567' "$results/text.txt" ||
    { echo "FAIL: the key, name and formula are not the page's text"; fail=1; }

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the private print server, to compare with, can run its backends only as root"
    [ "$fail" -eq 0 ] && exit 77
    exit "$fail"
fi

# --- The same page through a private print server.
cups=$(mktemp -d /tmp/fretloom-cups.XXXXXX)
chmod 755 "$cups" # the server's filters run as user lp
at_exit 'rm -rf "$cups"'
at_exit stop_cups
start_cups "$cups/server"
add_file_printer TestPDF "$cups/server/out/page.out"
start_fretloom "$build"
print_ionian_in_c
for _ in $(seq 100); do
    [ -s "$cups/server/out/page.out" ] && [ -z "$(lpstat -W not-completed -o)" ] && break
    sleep 0.2
done
received=$(ls "$cups/server/spool"/d*-001 2>/dev/null | head -n1 || true)
[ -n "$received" ] || { echo "FAIL: the print server kept no document"; ls -R "$cups/server/spool"; exit 1; }
pdftoppm -r 100 -singlefile "$received" "$results/received"
pdftoppm -r 100 -singlefile "$saved" "$results/saved"
if ! cmp -s "$results/received.ppm" "$results/saved.ppm"; then
    echo "FAIL: the saved PDF differs from the page the print server received:"
    compare -metric AE "$results/received.ppm" "$results/saved.ppm" null: 2>&1 || true
    fail=1
fi

# --- A stopped printer: the same box; Escape writes nothing and sends nothing.
cupsdisable TestPDF
xdotool windowfocus --sync "$main" key alt+p
box=$(wait_for_window "Fretloom")
sleep 0.3
xdotool windowfocus --sync "$box" key Escape
wait_for_window_gone "Fretloom" || fail=1
[ -z "$(lpstat -W not-completed -o)" ] || { echo "FAIL: a job waits on the stopped printer"; fail=1; }
[ "$(ls -A "$HOME/Documents")" = "Ionian page.pdf" ] || { echo "FAIL: Escape wrote a file"; fail=1; }
cupsenable TestPDF
exit_fretloom || fail=1
exit $fail
