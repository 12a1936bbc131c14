// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The help window: one read-only view holding the built-in help document.
// Closing it deletes it, so the next opening starts at the top again.

#include <QWidget>

class QTextBrowser;

namespace fretloom {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* view() const { return m_view; }

  private:
    QTextBrowser* m_view = nullptr;
};

} // namespace fretloom
