// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/accessibility/AccessibleInterfaces.h"

#include "ui/accessibility/DocumentAccessible.h"
#include "ui/accessibility/LineEditAccessible.h"
#include "ui/help/HelpView.h"

#include <QAccessible>
#include <QLineEdit>

namespace fretloom {

namespace {

// Asked for each class of an object from its own up, before Qt's factory.
QAccessibleInterface* programInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(HelpView::staticMetaObject.className()))
        return new DocumentAccessible(static_cast<HelpView*>(object));
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fretloom
