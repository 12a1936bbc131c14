# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

"""Walks Fretloom's windows through AT-SPI as a screen reader does: builds the
major pattern in the editor, views it in C, and reads what the cells say.
Prints every name it checks; exits non-zero on the first one that is wrong."""

import sys
import time

import pyatspi


def wait_for(what, find, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not appear")


def frame_named(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Fretloom":
            continue
        for frame in app:
            if frame is not None and frame.name == title and frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
    return None


def origin(frame):
    e = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y


def child_at(frame, role, left, top):
    """The showing child of a role whose top-left lies at (left, top) of the window.
    Roles are compared as constants: their names differ between AT-SPI releases."""
    fx, fy = origin(frame)
    for child in frame:
        if child is None or child.getRole() != role:
            continue
        if not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        e = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if (e.x - fx, e.y - fy) == (left, top):
            return child
    return None


def press(button):
    button.queryAction().doAction(0)


failures = 0


def expect(label, accessible, text):
    global failures
    said = accessible.name if accessible is not None else None
    print(f"{label}: {said!r}")
    if said != text:
        print(f"FAIL: {label} should say {text!r}")
        failures += 1


def cell(frame, left, top):
    return child_at(frame, pyatspi.ROLE_IMAGE, left, top)


def wait_until_said(what, frame, left, top, text):
    """Names change when the program has handled the press; give it a moment."""
    def said():
        c = cell(frame, left, top)
        return c if c is not None and c.name == text else None
    wait_for(what, said, 5)


main = wait_for("the main window", lambda: frame_named("Fretloom 4.0"))

# Before any View.
expect("Image1 at start", cell(main, 8, 8), "String 1 (high E), open: E, not in the pattern")
expect("Image151 (nut)", cell(main, 32, 8), "Nut")
expect("Image163 (under fret 12)", cell(main, 304, 104), "Fret 12 octave marker")

# The editor: add slots 3, 5, 6, 8, 10 and 12, then Done.
press(child_at(main, pyatspi.ROLE_PUSH_BUTTON, 360, 248))
editor = wait_for("the editor", lambda: frame_named("Enter a custom pattern"))
expect("editor root", cell(editor, 16, 88), "Root, always in the pattern")
for slot in (3, 5, 6, 8, 10, 12):
    press(child_at(editor, pyatspi.ROLE_PUSH_BUTTON, 16 + 24 * (slot - 1), 80))
wait_until_said("the chosen 3", editor, 16 + 24 * 4, 88, "Interval 3: chosen")
expect("editor slot 3", cell(editor, 16 + 24 * 4, 88), "Interval 3: chosen")
expect("editor slot 4", cell(editor, 16 + 24 * 3, 88), "Interval b3: not chosen")
press(child_at(editor, pyatspi.ROLE_PUSH_BUTTON, 8, 232))
wait_for("the editor to close", lambda: True if frame_named("Enter a custom pattern") is None else None)

# Key C, then View.
combo = child_at(main, pyatspi.ROLE_COMBO_BOX, 64, 176)
key_text = next(c for c in combo if c is not None and c.getRole() == pyatspi.ROLE_TEXT)
key_text.queryEditableText().setTextContents("C")
press(child_at(main, pyatspi.ROLE_PUSH_BUTTON, 96, 248))
wait_until_said("View's result", main, 40 + 24 * 7, 8, "String 1 (high E), fret 8: C, root")

expect("Image9", cell(main, 40 + 24 * 7, 8), "String 1 (high E), fret 8: C, root")
expect("Image1", cell(main, 8, 8), "String 1 (high E), open: E, in the pattern, interval 3")
expect("Image3", cell(main, 40 + 24, 8), "String 1 (high E), fret 2: F#(Gb), not in the pattern")
expect("Image126", cell(main, 8, 88), "String 6 (low E), open: E, in the pattern, interval 3")
expect("Imagep4", cell(main, 328 + 24 * 3, 176), "Interval b3: not in the pattern")
expect("Imagep5", cell(main, 328 + 24 * 4, 176), "Interval 3: in the pattern")

sys.exit(1 if failures else 0)
