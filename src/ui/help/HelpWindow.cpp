// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/help/HelpWindow.h"

#include "ui/help/HelpDocument.h"
#include "ui/help/HelpView.h"
#include "ui/help/HelpWindowLayout.h"
#include "ui/look/WindowLook.h"

namespace fretloom {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Fretloom Help"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(helplayout::kWindowSize);

    m_view = new HelpView(this);
    m_view->setObjectName(QString::fromLatin1(helplayout::kView.objectName));
    m_view->setGeometry(helplayout::kView.rect);
    m_view->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setLineWrapMode(QTextEdit::WidgetWidth);
    // The document is only read: no link leaves the window, nothing can be typed.
    m_view->setOpenLinks(false);
    m_view->setOpenExternalLinks(false);
    m_view->setReadOnly(true);
    loadHelpDocument(*m_view->document());
    // Loading leaves the cursor at the end, and the view would follow it there.
    m_view->moveCursor(QTextCursor::Start);
}

} // namespace fretloom
