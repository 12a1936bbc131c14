// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The view that shows the help document as a page: black and red on white in
// every theme. A class of its own, so every help window shares one palette,
// the one the application gives the class at start.

#include <QTextBrowser>

namespace fretloom {

class HelpView : public QTextBrowser {
    Q_OBJECT
  public:
    using QTextBrowser::QTextBrowser;
};

} // namespace fretloom
