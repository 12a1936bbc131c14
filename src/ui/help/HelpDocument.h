#pragma once

class QTextDocument;

namespace fretloom {

// Replaces a document's content with the help text built into the program.
void loadHelpDocument(QTextDocument& document);

} // namespace fretloom
