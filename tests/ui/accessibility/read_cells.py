# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

"""Walks Fretloom's windows through AT-SPI as a screen reader does: builds the
major pattern in the editor, views it in C, and reads what the cells and the
fields say, asking the formula field for its text around every offset as a
screen reader does at its caret. Prints every name it checks; exits non-zero
when one is wrong or a question goes unanswered."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))

from atspi import (Expectations, MAIN_TITLE, add_slots, ask_every_offset, button_at,  # noqa: E402
                   cell_at, child_at, labelled_by, longest_text, press, read_by_attribute_runs, type_key,
                   wait_for_frame, wait_until_closed, wait_until_said)
import pyatspi  # noqa: E402

checks = Expectations()
expect = checks.expect


main = wait_for_frame(MAIN_TITLE)

# Before any View.
expect("Image1 at start", cell_at(main, 8, 8), "String 1 (high E), open: E, not in the pattern")
expect("Image151 (nut)", cell_at(main, 32, 8), "Nut")
expect("Image163 (under fret 12)", cell_at(main, 304, 104), "Fret 12 octave marker")

# The editor: add slots 3, 5, 6, 8, 10 and 12, then Done.
press(button_at(main, 360, 248))
editor = wait_for_frame("Enter a custom pattern")
expect("editor root", cell_at(editor, 16, 88), "Root, always in the pattern")
add_slots(editor, (3, 5, 6, 8, 10, 12))
wait_until_said("the chosen 3", editor, 16 + 24 * 4, 88, "Interval 3: chosen")
expect("editor slot 3", cell_at(editor, 16 + 24 * 4, 88), "Interval 3: chosen")
expect("editor slot 4", cell_at(editor, 16 + 24 * 3, 88), "Interval b3: not chosen")
press(button_at(editor, 8, 232))
wait_until_closed("Enter a custom pattern")

# Key C, then View.
type_key(main, "C")
press(button_at(main, 96, 248))
wait_until_said("View's result", main, 40 + 24 * 7, 8, "String 1 (high E), fret 8: C, root")

expect("Image9", cell_at(main, 40 + 24 * 7, 8), "String 1 (high E), fret 8: C, root")
expect("Image1", cell_at(main, 8, 8), "String 1 (high E), open: E, in the pattern, interval 3")
expect("Image3", cell_at(main, 40 + 24, 8), "String 1 (high E), fret 2: F#(Gb), not in the pattern")
expect("Image126", cell_at(main, 8, 88), "String 6 (low E), open: E, in the pattern, interval 3")
expect("Imagep4", cell_at(main, 328 + 24 * 3, 176), "Interval b3: not in the pattern")
expect("Imagep5", cell_at(main, 328 + 24 * 4, 176), "Interval 3: in the pattern")

# The help, read as plain text: its tables without the document's own marks.
press(button_at(main, 448, 248))
help_window = wait_for_frame("Fretloom Help")
document = longest_text(help_window)
marks = sorted({f"U+{ord(c):04X}" for c in document if c in "\ufdd0\ufdd1\u2028\u2029\ufffc"})
print(f"help: {len(document)} characters, marks {marks}")
if marks or "Ionian" not in document:
    print("FAIL: the help should read as plain text")
    checks.failures += 1

# The fields, by their captions; the formula read whole, and around each offset.
# A box's name is its text; its caption comes as the label it is labelled by.
expect("cboKey's label", labelled_by(child_at(main, pyatspi.ROLE_COMBO_BOX, 64, 176)), "Key:")
formula = child_at(main, pyatspi.ROLE_TEXT, 328, 208)
expect("txtFormula", formula, "Formula:")
expect("txtFormula's label", labelled_by(formula), "Formula:")
read = formula.queryText().getText(0, -1)
print(f"txtFormula reads {read!r}")
if read != "1234567":
    print("FAIL: the formula should read '1234567'")
    checks.failures += 1
checks.failures += ask_every_offset("txtFormula", formula)
spoken = read_by_attribute_runs(formula)
print(f"txtFormula spoken as {spoken!r}")
if spoken != "1234567":
    print("FAIL: a screen reader should speak the formula '1234567' whole")
    checks.failures += 1

sys.exit(1 if checks.failures else 0)
