// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleCalendarPart.h"
#include "MonthTableParent.h"

#include <QAccessible>
#include <QList>

class AccessibleDayCell;
class AccessibleGridHeader;

// One month in a calendar's view, as a table named by the month's title: weeks are rows,
// weekdays columns, with the weekdays as column headers and, where the calendar shows them, the
// week numbers as row headers. Its children are the column headers, then row by row the row's
// header and its days. It stands for the month at its place in the view, whichever month that is.
class AccessibleMonthTable : public AccessibleCalendarPart, public QAccessibleTableInterface, public MonthTableParent
{
public:
    AccessibleMonthTable(MonthCalendar *calendar, QAccessibleInterface *parent, int monthIndex);
    ~AccessibleMonthTable() override;

    bool isValid() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    void announceChanges() override;

    AccessibleDayCell *cell(int row, int column) const;

    // MonthTableParent
    QAccessibleInterface *tableInterface() override { return this; }
    int monthIndex() const override { return m_monthIndex; }
    QAccessibleInterface *columnHeader(int column) const override;
    QAccessibleInterface *rowHeader(int row) const override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    int columnCount() const override;
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QString rowDescription(int row) const override;
    int rowCount() const override;
    int selectedRowCount() const override { return 0; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

protected:
    QRect localRect() const override;

private:
    // The parts are made when a screen reader first asks for them, and kept by their ids.
    template <typename Part, typename... Args>
    Part *part(QList<QAccessible::Id> &ids, int slot, Args... args) const;
    bool hasWeekHeaders() const;
    int rowLength() const; // children per row: the days, and the week's header where shown

    int m_monthIndex;
    mutable QList<QAccessible::Id> m_cells;
    mutable QList<QAccessible::Id> m_weekdays;
    mutable QList<QAccessible::Id> m_weeks;
};
