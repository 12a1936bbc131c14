# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

"""Works Fretloom's windows on Wayland through AT-SPI: each window appears at
its size, the editor's pattern is viewed in C, and Exit ends the program.
Prints what it checks; exits non-zero on the first fault."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))

from atspi import (MAIN_TITLE, add_slots, button_at, cell_at, press, size, type_key,  # noqa: E402
                   wait_for_frame, wait_until_closed, wait_until_said)


def expect_size(title, frame, width, height):
    got = size(frame)
    print(f"{title}: {got[0]} x {got[1]}")
    if got != (width, height):
        sys.exit(f"FAIL: '{title}' should be {width} x {height}")


main = wait_for_frame(MAIN_TITLE)
expect_size("main window", main, 626, 288)

# The editor: the major scale's intervals, then Done.
press(button_at(main, 360, 248))
editor = wait_for_frame("Enter a custom pattern")
expect_size("editor", editor, 394, 280)
add_slots(editor, (3, 5, 6, 8, 10, 12))
press(button_at(editor, 8, 232))
wait_until_closed("Enter a custom pattern")

# Key C and View draw the pattern: the C on string 1, fret 8 is the root.
type_key(main, "C")
press(button_at(main, 96, 248))
wait_until_said("View's result", main, 40 + 24 * 7, 8, "String 1 (high E), fret 8: C, root")
print("View drew the major scale in C")
said = cell_at(main, 8, 8).name
if said != "String 1 (high E), open: E, in the pattern, interval 3":
    sys.exit(f"FAIL: the open E says {said!r}")

# The help window beside it.
press(button_at(main, 448, 248))
expect_size("help window", wait_for_frame("Fretloom Help"), 312, 302)

# Exit closes every window and ends the program.
press(button_at(main, 536, 248))
wait_until_closed(MAIN_TITLE)
print("Exit pressed")
