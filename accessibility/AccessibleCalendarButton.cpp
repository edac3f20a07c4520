// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleCalendarButton.h"

#include "MonthCalendar.h"

// Presents three clickable places of a drawn calendar as pressable buttons. The kind fixed at
// construction picks the name, the rectangle and the action through three separate switches, so
// another kind needs a case in each. Nothing is cached here: presses and geometry go straight to
// the calendar.
AccessibleCalendarButton::AccessibleCalendarButton(MonthCalendar *calendar, QAccessibleInterface *parent, Kind kind)
    : AccessibleCalendarPart(calendar, parent)
    , m_kind(kind)
{
    // Called here and not in the base constructor, because it uses the virtual text() and
    // localRect(), which need this class and m_kind in place.
    remember();
}

QString AccessibleCalendarButton::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !calendar())
        return QString();
    switch (m_kind) {
    case PreviousMonth:
        return MonthCalendar::tr("Previous month");
    case NextMonth:
        return MonthCalendar::tr("Next month");
    case TodayLine:
        return calendar()->todayText();
    }
    return QString();
}

void *AccessibleCalendarButton::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList AccessibleCalendarButton::actionNames() const
{
    return {pressAction()};
}

void AccessibleCalendarButton::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !calendar())
        return;
    switch (m_kind) {
    case PreviousMonth:
        calendar()->scrollBy(-1);
        break;
    case NextMonth:
        calendar()->scrollBy(1);
        break;
    case TodayLine:
        // Today's date is asked for at the press, so a button made yesterday still selects the
        // right day.
        calendar()->selectDay(calendar()->todayDate());
        break;
    }
}

QRect AccessibleCalendarButton::localRect() const
{
    switch (m_kind) {
    case PreviousMonth:
        return calendar()->previousArrowRect();
    case NextMonth:
        return calendar()->nextArrowRect();
    case TodayLine:
        return calendar()->todayLineRect();
    }
    return QRect();
}
