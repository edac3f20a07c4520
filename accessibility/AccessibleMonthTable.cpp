// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleMonthTable.h"

#include "AccessibleDayCell.h"
#include "AccessibleGridHeader.h"
#include "MonthCalendar.h"
#include "MonthGrid.h"

// Presents one month position in the view as a table, with cells and headers made on demand and
// remembered by id. Two numberings meet here: table rows and columns count days only, while child
// indexes run through the weekday headers first and then row by row, each row led by its week
// header when week numbers are on. child() and indexOfChild() must stay exact inverses. The month
// index is a place in the view, so scrolling changes which month the table describes.
AccessibleMonthTable::AccessibleMonthTable(MonthCalendar *calendar, QAccessibleInterface *parent, int monthIndex)
    : AccessibleCalendarPart(calendar, parent)
    , m_monthIndex(monthIndex)
    , m_cells(MonthGrid::Rows * MonthGrid::Columns, 0)
    , m_weekdays(MonthGrid::Columns, 0)
    , m_weeks(MonthGrid::Rows, 0)
{
    // Comes after the members are set, since the name and visibility depend on the month index.
    remember();
}

AccessibleMonthTable::~AccessibleMonthTable()
{
    // Cells and headers hold a plain pointer to this table, so they have to go with it.
    for (const QList<QAccessible::Id> *ids : {&m_cells, &m_weekdays, &m_weeks}) {
        for (QAccessible::Id id : *ids) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }
}

// Returns the part in a slot, making and registering it at first use. The cast of a stored
// interface is unchecked, so each id list must hold one class only: day cells in m_cells, headers
// in the other two. A slot out of range gives null, which the header methods rely on for their
// range check.
template <typename Part, typename... Args>
Part *AccessibleMonthTable::part(QList<QAccessible::Id> &ids, int slot, Args... args) const
{
    if (slot < 0 || slot >= ids.size())
        return nullptr;
    if (QAccessible::Id id = ids.at(slot))
        return static_cast<Part *>(QAccessible::accessibleInterface(id));
    auto *made = new Part(calendar(), const_cast<AccessibleMonthTable *>(this), args...);
    ids[slot] = QAccessible::registerAccessibleInterface(made);
    return made;
}

bool AccessibleMonthTable::isValid() const
{
    // The calendar may come to show fewer months than when this table was made. The table then
    // turns invalid, and its cells and headers with it, through their parent.
    return AccessibleCalendarPart::isValid() && m_monthIndex < calendar()->shownMonthCount();
}

QString AccessibleMonthTable::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && isValid())
        return calendar()->monthTitle(m_monthIndex);
    return QString();
}

QAccessible::State AccessibleMonthTable::state() const
{
    QAccessible::State state = AccessibleCalendarPart::state();
    state.readOnly = true;
    return state;
}

void *AccessibleMonthTable::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return nullptr;
}

bool AccessibleMonthTable::hasWeekHeaders() const
{
    return isValid() && calendar()->weekNumbers();
}

int AccessibleMonthTable::rowLength() const
{
    // The length of a row in child indexes, with the week header counted; columnCount() leaves
    // that header out.
    return MonthGrid::Columns + (hasWeekHeaders() ? 1 : 0);
}

AccessibleDayCell *AccessibleMonthTable::cell(int row, int column) const
{
    // The column needs its own check: one past the last would otherwise land in the next row's
    // slot.
    if (!isValid() || row < 0 || row >= MonthGrid::Rows || column < 0 || column >= MonthGrid::Columns)
        return nullptr;
    // Slots leave week headers out, so turning week numbers on or off does not shift the stored
    // cells.
    return part<AccessibleDayCell>(m_cells, row * MonthGrid::Columns + column, row, column);
}

QAccessibleInterface *AccessibleMonthTable::columnHeader(int column) const
{
    if (!isValid())
        return nullptr;
    return part<AccessibleGridHeader>(m_weekdays, column, AccessibleGridHeader::Weekday, column);
}

QAccessibleInterface *AccessibleMonthTable::rowHeader(int row) const
{
    // Headers made while week numbers were on stay registered, but are not handed out while they
    // are off.
    if (!hasWeekHeaders())
        return nullptr;
    return part<AccessibleGridHeader>(m_weeks, row, AccessibleGridHeader::Week, row);
}

int AccessibleMonthTable::childCount() const
{
    // The weekday headers once, then every row at its full length.
    return isValid() ? MonthGrid::Columns + MonthGrid::Rows * rowLength() : 0;
}

QAccessibleInterface *AccessibleMonthTable::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < MonthGrid::Columns)
        return columnHeader(index);
    // With seven columns and week numbers a row is 8 long. Child 26 gives 26 - 7 = 19, so row 19 /
    // 8 = 2 and place 19 % 8 = 3, which is day column 2 once the week header is taken off.
    const int row = (index - MonthGrid::Columns) / rowLength();
    int column = (index - MonthGrid::Columns) % rowLength();
    if (hasWeekHeaders()) {
        if (column == 0)
            return rowHeader(row);
        --column;
    }
    return cell(row, column);
}

int AccessibleMonthTable::indexOfChild(const QAccessibleInterface *child) const
{
    // Only direct children have an index, and the parent test also keeps out the cells of other
    // months.
    if (!child || child->parent() != this)
        return -1;
    const int weekOffset = hasWeekHeaders() ? 1 : 0;
    // Reverses the sum in child(): row 2, column 2 with week numbers is 7 + 2 * 8 + 1 + 2 = 26.
    if (const auto *day = dynamic_cast<const AccessibleDayCell *>(child))
        return MonthGrid::Columns + day->rowIndex() * rowLength() + weekOffset + day->columnIndex();
    if (const auto *header = dynamic_cast<const AccessibleGridHeader *>(child)) {
        if (header->kind() == AccessibleGridHeader::Weekday)
            return header->position();
        // A week header kept from when week numbers were on has no place among the children while
        // they are off.
        return weekOffset ? MonthGrid::Columns + header->position() * rowLength() : -1;
    }
    return -1;
}

void AccessibleMonthTable::announceChanges()
{
    AccessibleCalendarPart::announceChanges();
    // The table's own changes come first, then the headers, then the days, so a new month title is
    // announced before the days under it.
    for (const QList<QAccessible::Id> *ids : {&m_weekdays, &m_weeks, &m_cells}) {
        for (QAccessible::Id id : *ids) {
            if (auto *known = static_cast<AccessibleCalendarPart *>(id ? QAccessible::accessibleInterface(id)
                                                                       : nullptr))
                known->announceChanges();
        }
    }
}

QAccessibleInterface *AccessibleMonthTable::cellAt(int row, int column) const
{
    return cell(row, column);
}

int AccessibleMonthTable::selectedCellCount() const
{
    return selectedCells().size();
}

QList<QAccessibleInterface *> AccessibleMonthTable::selectedCells() const
{
    if (!isValid())
        return {};
    const QDate selected = calendar()->selectedDate();
    for (int row = 0; row < MonthGrid::Rows; ++row) {
        for (int column = 0; column < MonthGrid::Columns; ++column) {
            // A date occurs once in a grid, so the first match settles the answer.
            if (calendar()->cellDate(m_monthIndex, row, column) == selected) {
                AccessibleDayCell *day = cell(row, column);
                // The cell exists, as row and column are in range and the table is valid. If the
                // selected day is only drawn by a neighbouring month, the result is empty.
                return day->isSelected() ? QList<QAccessibleInterface *>{day} : QList<QAccessibleInterface *>{};
            }
        }
    }
    return {};
}

QString AccessibleMonthTable::columnDescription(int column) const
{
    QAccessibleInterface *header = columnHeader(column);
    // The header is null for a column out of range or an invalid table, and the description is
    // then empty.
    return header ? header->text(QAccessible::Name) : QString();
}

int AccessibleMonthTable::columnCount() const
{
    return isValid() ? MonthGrid::Columns : 0;
}

QString AccessibleMonthTable::rowDescription(int row) const
{
    QAccessibleInterface *header = rowHeader(row);
    // Also empty while week numbers are off, since rowHeader() then gives null.
    return header ? header->text(QAccessible::Name) : QString();
}

int AccessibleMonthTable::rowCount() const
{
    return isValid() ? MonthGrid::Rows : 0;
}

QRect AccessibleMonthTable::localRect() const
{
    // The base class calls this only after isValid(), so the month index is within the view here.
    return calendar()->monthRect(m_monthIndex);
}
