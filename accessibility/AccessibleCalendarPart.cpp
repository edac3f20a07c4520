// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleCalendarPart.h"

#include "MonthCalendar.h"

#include <QWidget>

// Gives drawn pieces of a calendar the common behaviour of accessible objects: validity, screen
// position, visibility and change events. Subclasses supply the text and a rectangle in calendar
// coordinates, and call remember() at the end of their constructors. After that, announceChanges()
// compares the present values with the remembered ones and sends an event for each difference.
AccessibleCalendarPart::AccessibleCalendarPart(MonthCalendar *calendar, QAccessibleInterface *parent)
    : m_calendar(calendar)
    , m_parent(parent)
{
}

bool AccessibleCalendarPart::isValid() const
{
    // Validity runs up the parent chain, so a cell turns invalid together with its table. The
    // parent is a plain pointer and must outlive the part.
    return !m_calendar.isNull() && m_parent->isValid();
}

QWindow *AccessibleCalendarPart::window() const
{
    return m_calendar ? m_calendar->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleCalendarPart::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *part = child(i);
        if (part && part->rect().contains(x, y))
            return part;
    }
    return nullptr;
}

QRect AccessibleCalendarPart::rect() const
{
    // localRect() may use the calendar without checking it, so validity has to be tested first.
    const QRect local = isValid() ? localRect() : QRect();
    if (local.isNull())
        return QRect();
    return QRect(m_calendar->mapToGlobal(local.topLeft()), local.size());
}

bool AccessibleCalendarPart::isDrawn() const
{
    return isValid() && !localRect().isNull();
}

QAccessible::State AccessibleCalendarPart::state() const
{
    QAccessible::State state;
    if (!isDrawn() || !m_calendar->isVisible()) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

void AccessibleCalendarPart::remember()
{
    m_knownName = text(QAccessible::Name);
    m_knownDescription = text(QAccessible::Description);
    m_knownDrawn = isDrawn();
}

void AccessibleCalendarPart::announceChanges()
{
    if (!isValid())
        return;
    const QString name = text(QAccessible::Name);
    if (name != m_knownName) {
        // Stored before the event goes out, so a nested call during the event finds no difference
        // and does not repeat it.
        m_knownName = name;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    const QString description = text(QAccessible::Description);
    if (description != m_knownDescription) {
        m_knownDescription = description;
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    const bool drawn = isDrawn();
    if (drawn != m_knownDrawn) {
        m_knownDrawn = drawn;
        QAccessibleEvent event(this, drawn ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}
