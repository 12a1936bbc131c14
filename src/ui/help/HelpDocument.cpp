// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/help/HelpDocument.h"

#include <QFile>
#include <QTextDocument>
#include <QTextOption>

namespace fretloom {

namespace {

// Numbered lines are "number, tab, text" with a quarter-inch hanging indent.
// Qt counts tab stops from where a line starts, so quarter-inch stops carry the
// text from the number at a quarter inch to the half-inch indent.
constexpr qreal kTabStop = 24.0;

} // namespace

void loadHelpDocument(QTextDocument& document) {
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(kTabStop);
    document.setDefaultTextOption(option);

    QFile file(QStringLiteral(":/help/help.html"));
    // Qt would keep the file's final line break as a stray space in the last paragraph.
    if (file.open(QIODevice::ReadOnly))
        document.setHtml(QString::fromUtf8(file.readAll()).trimmed());
}

} // namespace fretloom
