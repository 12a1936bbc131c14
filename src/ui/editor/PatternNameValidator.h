// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Lets into the pattern name only what a pattern file can store: printable
// Windows-1252 characters. The sharp and flat signs are spelt "#" and "b", as
// the key names and the interval labels spell them; anything else is refused
// as it is typed or pasted, so the name that is saved is the name the user sees.

#include <QValidator>

namespace fretloom {

class PatternNameValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;

    // Rewrites "♯" and "♭" in place before judging the text.
    State validate(QString& input, int& pos) const override;

    // Whether a character has a printable Windows-1252 form.
    static bool isStorable(char32_t ch);
};

} // namespace fretloom
