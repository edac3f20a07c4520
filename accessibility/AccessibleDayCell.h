// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleCalendarPart.h"

#include <QDate>

class MonthTableParent;

// A day in a month's table, named by its full date as the user's regional format writes it
// ("Thursday, 17 December 2026"). Selected while it is the calendar's selection, focused while
// the calendar also has the keyboard focus; its description says when it is today and when it
// belongs to another month. A day the table does not draw (one its neighbour shows) is invisible.
// Pressing it selects it, as a click does.
class AccessibleDayCell : public AccessibleCalendarPart,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface
{
public:
    AccessibleDayCell(MonthCalendar *calendar, MonthTableParent *table, int row, int column);

    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    void announceChanges() override;

    QDate date() const;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    QRect localRect() const override;

private:
    MonthTableParent *m_table;
    int m_row;
    int m_column;
    bool m_knownSelected = false;
};
