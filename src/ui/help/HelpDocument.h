// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

class QTextDocument;

namespace fretloom {

// Replaces a document's content with the help text built into the program.
void loadHelpDocument(QTextDocument& document);

} // namespace fretloom
