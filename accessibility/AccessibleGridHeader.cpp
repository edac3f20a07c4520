// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleGridHeader.h"

#include "MonthCalendar.h"
#include "MonthGrid.h"
#include "MonthTableParent.h"

// Serves both kinds of table header with one class, where the position means a column for a
// weekday and a row for a week. Text and rectangle are read from the calendar at each call, so a
// change of locale, first weekday or view shows up at the next announceChanges().
AccessibleGridHeader::AccessibleGridHeader(MonthCalendar *calendar, MonthTableParent *table, Kind kind, int position)
    : AccessibleCalendarPart(calendar, table->tableInterface())
    , m_table(table)
    , m_kind(kind)
    , m_position(position)
{
    remember();
}

QAccessible::Role AccessibleGridHeader::role() const
{
    return m_kind == Weekday ? QAccessible::ColumnHeader : QAccessible::RowHeader;
}

QString AccessibleGridHeader::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !calendar())
        return QString();
    const QLocale locale = calendar()->locale();
    if (m_kind == Weekday)
        return locale.standaloneDayName(calendar()->dayOfColumn(m_position), QLocale::LongFormat);
    // The row's first cell decides the week number, even when that day itself is not drawn in this
    // table.
    const QDate rowStart = calendar()->cellDate(m_table->monthIndex(), m_position, 0);
    return MonthCalendar::tr("Week %1").arg(locale.toString(MonthGrid::weekNumber(rowStart)));
}

QRect AccessibleGridHeader::localRect() const
{
    const int index = m_table->monthIndex();
    if (m_kind == Weekday)
        return calendar()->dayNameRect(index, m_position);
    // A week number is written only beside a row that shows a day.
    for (int column = 0; column < MonthGrid::Columns; ++column) {
        // One drawn day is enough to place the header; a row with none falls through to the null
        // rectangle, which makes the header invisible.
        if (calendar()->isDayDrawn(index, calendar()->cellDate(index, m_position, column)))
            return calendar()->weekNumberRect(index, m_position);
    }
    return QRect();
}
