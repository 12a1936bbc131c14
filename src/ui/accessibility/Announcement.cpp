// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "ui/accessibility/Announcement.h"

#include <QAccessible>
#include <QtGlobal>

namespace fretloom {

void announce(QObject* source, const QString& words) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (words.isEmpty())
        return;
    // The event can live on the stack, as updateAccessibility does not take ownership of it.
    QAccessibleAnnouncementEvent event(source, words);
    QAccessible::updateAccessibility(&event);
#else
    // Without announcements the function does nothing; these lines only quiet unused-parameter
    // warnings.
    Q_UNUSED(source);
    Q_UNUSED(words);
#endif
}

} // namespace fretloom
