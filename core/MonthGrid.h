// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QSize>

// The arithmetic of a month calendar: which day sits in which cell of a month's grid and how
// many months a given area holds. Every month is shown as 6 rows of 7 days.
namespace MonthGrid {

constexpr int Rows = 6;
constexpr int Columns = 7;

// The first of the month that holds `date`.
QDate monthOf(QDate date);

// The day in the top-left cell of the grid of `month` when weeks start on `firstDay`. At least
// one day of the previous month leads the grid, so a month never starts in the top-left cell.
QDate firstCellDate(QDate month, Qt::DayOfWeek firstDay);

// The ISO week number shown for the row that starts on `rowStart`: the week of the row's Monday.
int weekNumber(QDate rowStart);

struct Fit
{
    int columns;
    int rows;
};

// How many whole months of `month` size fit side by side and above each other in `area`, with
// `gap` pixels between neighbours; at least one of each.
Fit monthsThatFit(QSize area, QSize month, int gap);

} // namespace MonthGrid
