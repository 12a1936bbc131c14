// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/help/HelpView.h"

#include "ui/look/WindowLook.h"

namespace fretloom {

HelpView::HelpView(QWidget* parent) : QTextBrowser(parent) {
    usePaperForText(this);
}

} // namespace fretloom
