# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

"""Finding and working Fretloom's windows through AT-SPI, as a screen reader
does. Roles are compared by their constants: their names differ between
releases of AT-SPI ("push button", later "button")."""

import os
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib


# The main window's title, with the version the build gives the program, as
# CTest tells every test.
MAIN_TITLE = "Fretloom " + os.environ["FRETLOOM_SHORT_VERSION"]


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
        try:
            if app is None or app.name != "Fretloom":
                continue
            for frame in app:
                if frame is not None and frame.name == title and frame.getState().contains(pyatspi.STATE_SHOWING):
                    return frame
        except GLib.Error:
            # The program ended while it was being read: none of its windows shows.
            continue
    return None


def wait_for_frame(title):
    return wait_for(f"the window '{title}'", lambda: frame_named(title))


def wait_until_closed(title):
    wait_for(f"the window '{title}' to close", lambda: True if frame_named(title) is None else None)


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def size(frame):
    e = extents(frame)
    return e.width, e.height


def child_at(frame, role, left, top):
    """The showing child of a role whose top-left lies at (left, top) of the window."""
    f = extents(frame)
    for child in frame:
        if child is None or child.getRole() != role:
            continue
        if not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        e = extents(child)
        if (e.x - f.x, e.y - f.y) == (left, top):
            return child
    return None


def button_at(frame, left, top):
    return child_at(frame, pyatspi.ROLE_PUSH_BUTTON, left, top)


def cell_at(frame, left, top):
    return child_at(frame, pyatspi.ROLE_IMAGE, left, top)


def press(button):
    if button is None:
        sys.exit("FAIL: no such button")
    button.queryAction().doAction(0)


def add_slots(editor, slots):
    """Presses the editor's add buttons of these interval slots (2..12)."""
    for slot in slots:
        press(button_at(editor, 16 + 24 * (slot - 1), 80))


def type_key(main, key):
    """Types a key name into the main window's key box."""
    combo = child_at(main, pyatspi.ROLE_COMBO_BOX, 64, 176)
    text = next(c for c in combo if c is not None and c.getRole() == pyatspi.ROLE_TEXT)
    text.queryEditableText().setTextContents(key)


def labelled_by(accessible):
    """The caption an accessible is labelled by, or None."""
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0)
    return None


BOUNDARIES = (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
              pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
              pyatspi.TEXT_BOUNDARY_LINE_END)


def ask_every_offset(label, accessible):
    """Asks for the text at, before and after every offset of a text, by each
    boundary, as a screen reader does around its caret; each question must be
    answered within a second. Returns the number of questions that were not."""
    # A program that stops answering would otherwise hold each call for the
    # bus's default of 25 seconds.
    Atspi.set_timeout(1000, 15000)
    text = accessible.queryText()
    length = text.characterCount
    unanswered = 0
    for offset in range(0, length + 1):
        for boundary in BOUNDARIES:
            for ask in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                try:
                    ask(offset, boundary)
                except GLib.Error as error:
                    print(f"FAIL: {label}: {ask.__name__}({offset}, {boundary}) got no answer: {error}")
                    return unanswered + 1
    print(f"{label}: every question about its {length} characters answered")
    return unanswered


def longest_text(accessible):
    """The longest text read from an accessible or those within it."""
    longest = ""
    pending = [accessible]
    while pending:
        current = pending.pop()
        pending.extend(c for c in current if c is not None)
        try:
            read = current.queryText().getText(0, -1)
        except NotImplementedError:
            continue
        if len(read) > len(longest):
            longest = read
    return longest


def read_by_attribute_runs(accessible):
    """The text as a screen reader gathers it for speech: Orca asks for the
    attribute run at each offset, from the start, joins neighbouring runs of
    the same attributes into one piece, and speaks each piece from its start
    to its end."""
    text = accessible.queryText()
    pieces = []
    offset = 0
    while offset < text.characterCount:
        attributes, start, end = text.getAttributeRun(offset, False)
        attributes = sorted(attributes)
        if pieces and pieces[-1][2] == attributes:
            pieces[-1] = (pieces[-1][0], end, attributes)
        else:
            pieces.append((max(start, offset), end, attributes))
        offset = max(end, offset + 1)
    return "".join(text.getText(start, end) for start, end, _ in pieces)


class Expectations:
    """Checks what accessibles say: prints each name read, and counts the
    ones that are not what they should be."""

    def __init__(self):
        self.failures = 0

    def expect(self, label, accessible, text):
        said = accessible.name if accessible is not None else None
        print(f"{label}: {said!r}")
        if said != text:
            print(f"FAIL: {label} should say {text!r}")
            self.failures += 1


def wait_until_said(what, frame, left, top, text, seconds=5):
    """Names change when the program has handled a press; give it a moment."""
    def said():
        c = cell_at(frame, left, top)
        return c if c is not None and c.name == text else None
    wait_for(what, said, seconds)
