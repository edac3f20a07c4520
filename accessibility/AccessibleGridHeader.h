// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleCalendarPart.h"

class MonthTableParent;

// A header of a month's table: a column's weekday, named in full where the calendar draws a
// narrow letter, or a row's week number.
class AccessibleGridHeader : public AccessibleCalendarPart
{
public:
    enum Kind { Weekday, Week };

    AccessibleGridHeader(MonthCalendar *calendar, MonthTableParent *table, Kind kind, int position);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;

    Kind kind() const { return m_kind; }
    int position() const { return m_position; } // the column of a weekday, the row of a week

protected:
    QRect localRect() const override;

private:
    MonthTableParent *m_table;
    Kind m_kind;
    int m_position;
};
