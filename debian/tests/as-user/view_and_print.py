# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

"""Works the installed program as a screen reader user would: builds the
major pattern in the editor, views it in C, reads what the cells say, and
presses Print, then waits until the print server has the job. Exits non-zero
on the first thing that is wrong."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

import pyatspi  # noqa: E402
from atspi import (Expectations, add_slots, button_at, cell_at, press, type_key,  # noqa: E402
                   wait_for, wait_for_frame, wait_until_closed, wait_until_said)

checks = Expectations()
expect = checks.expect


def button_named(frame, name):
    for child in frame:
        if child is not None and child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == name:
            return child
    return None


main = wait_for_frame(sys.argv[1])

# The editor: the major scale's slots 3, 5, 6, 8, 10 and 12, then Done.
press(button_named(main, "Custom"))
editor = wait_for_frame("Enter a custom pattern")
add_slots(editor, (3, 5, 6, 8, 10, 12))
wait_until_said("the chosen 3", editor, 16 + 24 * 4, 88, "Interval 3: chosen")
press(button_named(editor, "Done"))
wait_until_closed("Enter a custom pattern")

# Key C, then View.
type_key(main, "C")
press(button_named(main, "View"))
wait_until_said("View's result", main, 40 + 24 * 7, 8, "String 1 (high E), fret 8: C, root")
expect("Image9", cell_at(main, 40 + 24 * 7, 8), "String 1 (high E), fret 8: C, root")
expect("Image1", cell_at(main, 8, 8), "String 1 (high E), open: E, in the pattern, interval 3")
expect("Image3", cell_at(main, 40 + 24, 8), "String 1 (high E), fret 2: F#(Gb), not in the pattern")
expect("Imagep4", cell_at(main, 328 + 24 * 3, 176), "Interval b3: not in the pattern")
expect("Imagep5", cell_at(main, 328 + 24 * 4, 176), "Interval 3: in the pattern")
if checks.failures:
    sys.exit(1)


# Print, to the default printer of the test's print server.
def jobs():
    out = subprocess.run(["lpstat", "-W", "all", "-o"], capture_output=True, text=True).stdout
    return out if out.strip() else None


press(button_named(main, "Print"))
print("print job:", wait_for("the print job", jobs, 30).strip())
time.sleep(0.5)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "Fretloom":
        for frame in app:
            if frame is not None and frame.name != sys.argv[1] and frame.getState().contains(pyatspi.STATE_SHOWING):
                sys.exit(f"FAIL: a window '{frame.name}' opened on Print")
