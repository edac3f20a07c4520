// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonthGrid.h"

#include <algorithm>

namespace MonthGrid {

QDate monthOf(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate firstCellDate(QDate month, Qt::DayOfWeek firstDay)
{
    const QDate first = monthOf(month);
    int lead = (first.dayOfWeek() - int(firstDay) + 7) % 7;
    if (lead == 0)
        lead = 7;
    return first.addDays(-lead);
}

int weekNumber(QDate rowStart)
{
    const int toMonday = (int(Qt::Monday) - rowStart.dayOfWeek() + 7) % 7;
    return rowStart.addDays(toMonday).weekNumber();
}

Fit monthsThatFit(QSize area, QSize month, int gap)
{
    const auto count = [gap](int room, int size) {
        if (size <= 0)
            return 1;
        return std::max(1, (room + gap) / (size + gap));
    };
    return {count(area.width(), month.width()), count(area.height(), month.height())};
}

} // namespace MonthGrid
