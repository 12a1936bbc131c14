# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

"""Writes the annotations of a REUSE.toml as the older .reuse/dep5, for reuse
releases that cannot read REUSE.toml. Each annotation's globs are matched here,
with REUSE.toml's rules ("*" stops at "/", "**" does not), against the files
named one a line on standard input, and the files they cover are listed by
name, so the older tool sees exactly the same coverage.
Usage: reuse_dep5.py REUSE.toml < file-list > dep5"""

import re
import sys
import tomllib


def glob_regex(glob):
    parts = []
    i = 0
    while i < len(glob):
        if glob.startswith("\\\\", i) or glob.startswith("\\*", i):
            parts.append(re.escape(glob[i + 1]))
            i += 2
        elif glob.startswith("**", i):
            parts.append(".*")
            i += 2
        elif glob[i] == "*":
            parts.append("[^/]*")
            i += 1
        else:
            parts.append(re.escape(glob[i]))
            i += 1
    return re.compile("".join(parts) + r"\Z")


def as_list(value):
    return [value] if isinstance(value, str) else list(value)


with open(sys.argv[1], "rb") as f:
    annotations = tomllib.load(f).get("annotations", [])
files = [line.rstrip("\n") for line in sys.stdin if line.strip()]

print("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
for annotation in annotations:
    globs = [glob_regex(g) for g in as_list(annotation["path"])]
    covered = sorted(name for name in files if any(g.match(name) for g in globs))
    if not covered:
        continue
    print()
    # A space in a name would split it; "?" stands for it.
    print("Files: " + " ".join(name.replace(" ", "?") for name in covered))
    print("Copyright: " + "\n ".join(as_list(annotation["SPDX-FileCopyrightText"])))
    print("License: " + annotation["SPDX-License-Identifier"])
