#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# Installs the program into a temporary prefix, builds that prefix's MIME
# database, and asks GLib, as file managers and file dialogs do, what a preset
# and other files ending in .pat are.
set -euo pipefail
build=$1 app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
update-mime-database "$prefix/share/mime" 2>/dev/null
mime=application/x-fretloom-pattern
icon=application-x-fretloom-pattern

# A pattern of GIMP's: a big-endian header (header size, version, width,
# height, bytes per pixel, "GPAT", a name) and the pixels.
/usr/bin/python3 - "$work/Stripes.pat" <<'EOF'
import struct
import sys

name = b"Stripes\0"
header = struct.pack(">IIIII4s", 24 + len(name), 1, 2, 2, 3, b"GPAT") + name
with open(sys.argv[1], "wb") as f:
    f.write(header + bytes([200, 0, 0] * 4))
EOF
# A glob, not a listing cut short by head, which pipefail would take for a failure.
presets=("$prefix/share/fretloom/patterns"/*.pat)
preset=${presets[0]}
# A mask with a letter in it: plain text, not a pattern, to GLib's magic.
printf '1010110101a1Not a pattern\r\n' >"$work/letter.pat"

# Prints "TYPE|DESCRIPTION|ICONS" for a file, guessed from its name and
# content, or from its content alone with --content-only; only the prefix's
# and the system's MIME data count.
guess() { # [--content-only] file
    XDG_DATA_HOME=$work/no-user-data XDG_DATA_DIRS=$prefix/share:/usr/share \
        /usr/bin/python3 - "$@" <<'EOF'
import sys
from gi.repository import Gio

content_only = sys.argv[1] == "--content-only"
path = sys.argv[-1]
with open(path, "rb") as f:
    data = f.read()
kind, _ = Gio.content_type_guess(None if content_only else path, data)
icons = Gio.content_type_get_icon(kind).get_names()
print(f"{kind}|{Gio.content_type_get_description(kind)}|{' '.join(icons)}")
EOF
}

fail=0
expect() { # message expected actual
    if [ "$2" != "$3" ]; then echo "FAIL: $1: expected '$2', got '$3'"; fail=1; fi
}
type_of() { guess "$@" | cut -d'|' -f1; }

check_file() { [ -f "$1" ] || { echo "FAIL: not installed: $1"; fail=1; }; }
check_file "$prefix/share/mime/packages/$app_id.xml"
for size in 16x16 32x32 48x48 64x64 128x128; do
    check_file "$prefix/share/icons/hicolor/$size/mimetypes/$icon.png"
done
check_file "$prefix/share/icons/hicolor/scalable/mimetypes/$icon.svg"

read -r answer <<<"$(guess "$preset")"
IFS='|' read -r kind description icons <<<"$answer"
expect "a preset's type" "$mime" "$kind"
expect "a preset's description" "Fretloom pattern" "$description"
expect "a preset's first icon" "$icon" "${icons%% *}"
expect "a preset by its content alone" "$mime" "$(type_of --content-only "$preset")"
expect "a GIMP pattern" image/x-gimp-pat "$(type_of "$work/Stripes.pat")"
expect "a GIMP pattern by its content alone" image/x-gimp-pat \
    "$(type_of --content-only "$work/Stripes.pat")"
expect "a mask with a letter by its content alone" text/plain \
    "$(type_of --content-only "$work/letter.pat")"

# The menu entry hands no files to the program, which takes no command line.
desktop=$prefix/share/applications/$app_id.desktop
if grep -q '^Exec=.*%[fFuU]' "$desktop" || grep -q '^MimeType=' "$desktop"; then
    echo "FAIL: the menu entry offers to open files"; fail=1
fi
exit $fail
