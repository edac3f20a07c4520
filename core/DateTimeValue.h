// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>

// Date-time values as the program stores them: a double counting days since 30 Dec 1899 whose
// fraction is the time of day. Before that day the sign belongs to the day count alone, so
// -1.25 is 29 Dec 1899 06:00.
namespace DateTimeValue {

// Day 0, 30 Dec 1899; pickers treat it as "no date".
QDate nullDate();

double fromDate(QDate date);                 // the day at midnight
double fromDateTime(const QDateTime &value); // local date and time of day
QDate toDate(double value);                  // invalid for NaN, infinity and days past QDate's range
QDateTime toDateTime(double value);          // local time, to the nearest millisecond

// The whole day count and the time of day (0 <= time < 1) of a value.
double dayPart(double value);
double timePart(double value);
// The value for a day count and a time of day.
double combine(double day, double time);

} // namespace DateTimeValue
