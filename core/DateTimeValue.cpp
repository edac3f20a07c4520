// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTimeValue.h"

#include <cmath>

namespace DateTimeValue {

namespace {
constexpr double MsPerDay = 86400000.0;
// QDate ends well within 10^15 days either side; a day count beyond that has no date, and
// beyond 2^63 it would not even fit the integer QDate counts in.
constexpr double NoDateBeyond = 1e15;
} // namespace

QDate nullDate()
{
    return QDate(1899, 12, 30);
}

double fromDate(QDate date)
{
    return double(nullDate().daysTo(date));
}

double fromDateTime(const QDateTime &value)
{
    const double day = fromDate(value.date());
    return combine(day, value.time().msecsSinceStartOfDay() / MsPerDay);
}

QDate toDate(double value)
{
    const double day = dayPart(value);
    if (!(std::fabs(day) < NoDateBeyond)) // NaN and infinity too
        return QDate();
    return nullDate().addDays(qint64(day));
}

QDateTime toDateTime(double value)
{
    const QDate date = toDate(value);
    if (!date.isValid())
        return QDateTime();
    // A fraction that rounds up to a whole day stays on its own day.
    const qint64 ms = std::min<qint64>(std::llround(timePart(value) * MsPerDay), qint64(MsPerDay) - 1);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double dayPart(double value)
{
    return std::trunc(value);
}

double timePart(double value)
{
    return std::fabs(value - std::trunc(value));
}

double combine(double day, double time)
{
    return day < 0 ? day - time : day + time;
}

} // namespace DateTimeValue
