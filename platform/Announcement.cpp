// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include "NativeAnnouncement.h"

#include <QAccessible>
#include <QtGlobal>

namespace Platform {

void announce(QObject *source, const QString &text)
{
    if (!source || text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement reaches AT-SPI and UI Automation alike.
    if (!QAccessible::isActive())
        return;
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    NativeAnnouncement::send(source, text);
#endif
}

} // namespace Platform
