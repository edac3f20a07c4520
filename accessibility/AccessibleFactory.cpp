// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactory.h"

#include "AccessibleLinkLabel.h"
#include "AccessibleMonthCalendar.h"
#include "LinkLabel.h"
#include "MonthCalendar.h"

#include <QAccessible>

namespace {

// Qt asks with the names of the object's classes, most derived first; every other widget stays
// Qt's.
QAccessibleInterface *ourControls(const QString &className, QObject *object)
{
    if (className == QLatin1String("MonthCalendar"))
        return new AccessibleMonthCalendar(static_cast<MonthCalendar *>(object));
    if (className == QLatin1String("LinkLabel"))
        return new AccessibleLinkLabel(static_cast<LinkLabel *>(object));
    return nullptr;
}

} // namespace

namespace AccessibleFactory {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(ourControls);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace AccessibleFactory
