// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// The help window: one read-only view holding the built-in help document.
// Closing it deletes it, so the next opening starts at the top again.

#include <QWidget>

class QTextBrowser;

namespace fretloom {

class frmHelp : public QWidget {
    Q_OBJECT
  public:
    explicit frmHelp(QWidget* parent = nullptr);

    QTextBrowser* Rtb1() const { return m_Rtb1; }

  private:
    QTextBrowser* m_Rtb1 = nullptr;
};

} // namespace fretloom
