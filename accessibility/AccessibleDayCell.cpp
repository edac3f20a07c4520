// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleDayCell.h"

#include "MonthCalendar.h"
#include "MonthGrid.h"
#include "MonthTableParent.h"

#include <QStringList>

// Represents one fixed row and column of a month's table, not one fixed date. The date is worked
// out from the calendar at each question, so when the view scrolls the same object takes on
// another day, and announceChanges() reports the new name, description and selection. The table
// pointer supplies the month index and the headers.
AccessibleDayCell::AccessibleDayCell(MonthCalendar *calendar, MonthTableParent *table, int row, int column)
    : AccessibleCalendarPart(calendar, table->tableInterface())
    , m_table(table)
    , m_row(row)
    , m_column(column)
{
    remember();
    // remember() covers only name, description and visibility; the selection is kept separately by
    // this class.
    m_knownSelected = isSelected();
}

QDate AccessibleDayCell::date() const
{
    return calendar()->cellDate(m_table->monthIndex(), m_row, m_column);
}

QString AccessibleDayCell::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    const QDate day = date();
    if (t == QAccessible::Name)
        return calendar()->dayName(day);
    if (t == QAccessible::Description) {
        // Both marks can apply: today, seen in a neighbouring month's table, reads "Today, Outside
        // this month".
        QStringList marks;
        if (day == calendar()->todayDate())
            marks << MonthCalendar::tr("Today");
        if (MonthGrid::monthOf(day) != calendar()->shownMonth(m_table->monthIndex()))
            marks << MonthCalendar::tr("Outside this month");
        return marks.join(QStringLiteral(", "));
    }
    return QString();
}

QAccessible::State AccessibleDayCell::state() const
{
    QAccessible::State state = AccessibleCalendarPart::state();
    if (!isValid())
        return state;
    // The calendar is known to exist from here on; the lines below use it unchecked.
    state.selectable = true;
    state.focusable = isDrawn();
    state.selected = isSelected();
    state.focused = state.selected && calendar()->hasFocus();
    return state;
}

bool AccessibleDayCell::isSelected() const
{
    // The same date can have a cell in two neighbouring tables. Requiring it to be drawn keeps the
    // cell that does not show it from counting as selected.
    return isDrawn() && date() == calendar()->selectedDate();
}

void *AccessibleDayCell::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: with several base classes, each interface sits at its own address inside
    // the object, and the caller gets only a void pointer.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

void AccessibleDayCell::announceChanges()
{
    // Name and description go first, so a selection event comes after the news of which day the
    // cell now holds.
    AccessibleCalendarPart::announceChanges();
    if (!isValid())
        return;
    const bool selected = isSelected();
    if (selected != m_knownSelected) {
        m_knownSelected = selected;
        QAccessibleEvent event(this, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
}

QList<QAccessibleInterface *> AccessibleDayCell::columnHeaderCells() const
{
    return {m_table->columnHeader(m_column)};
}

QList<QAccessibleInterface *> AccessibleDayCell::rowHeaderCells() const
{
    // Without week numbers the table returns null here, and the answer is an empty list, not a
    // list holding null.
    if (QAccessibleInterface *header = m_table->rowHeader(m_row))
        return {header};
    return {};
}

QAccessibleInterface *AccessibleDayCell::table() const
{
    return m_table->tableInterface();
}

QStringList AccessibleDayCell::actionNames() const
{
    return isDrawn() ? QStringList{pressAction()} : QStringList();
}

void AccessibleDayCell::doAction(const QString &actionName)
{
    if (actionName == pressAction() && isDrawn())
        calendar()->selectDay(date());
}

QRect AccessibleDayCell::localRect() const
{
    const int index = m_table->monthIndex();
    if (!calendar()->isDayDrawn(index, date()))
        return QRect();
    // Cells are numbered row by row: with seven columns, row 2 and column 3 give 2 * 7 + 3 = 17.
    return calendar()->cellRect(index, m_row * MonthGrid::Columns + m_column);
}
