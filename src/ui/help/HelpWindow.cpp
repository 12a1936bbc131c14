// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/help/HelpWindow.h"

#include "ui/help/HelpDocument.h"
#include "ui/look/WindowLook.h"

#include <QTextBrowser>

namespace fretloom {

frmHelp::frmHelp(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Fretloom Help"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(312, 302);

    m_Rtb1 = new QTextBrowser(this);
    m_Rtb1->setObjectName(QStringLiteral("Rtb1"));
    m_Rtb1->setGeometry(0, 8, 313, 289);
    m_Rtb1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_Rtb1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_Rtb1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Rtb1->setLineWrapMode(QTextEdit::WidgetWidth);
    // The document is only read: no link leaves the window, nothing can be typed.
    m_Rtb1->setOpenLinks(false);
    m_Rtb1->setOpenExternalLinks(false);
    m_Rtb1->setReadOnly(true);
    loadHelpDocument(*m_Rtb1->document());
    // Loading leaves the cursor at the end, and the view would follow it there.
    m_Rtb1->moveCursor(QTextCursor::Start);
}

} // namespace fretloom
