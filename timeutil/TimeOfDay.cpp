// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeOfDay.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace TimeOfDay {

namespace {
constexpr long double OneMillisecond = 1.0L / 86400000.0L;
constexpr float HoursPerDay = 24.0f;
constexpr long double DaysPerHour = 1.0L / 24.0L;
} // namespace

bool TimesEqual(double a, double b)
{
    return std::fabs(static_cast<long double>(b) - static_cast<long double>(a)) < OneMillisecond;
}

long double HoursBetween(double start, double end)
{
    if (TimesEqual(start, end))
        return 0.0L;
    return (static_cast<long double>(end) - static_cast<long double>(start)) * HoursPerDay;
}

double AddHours(double time, long double hours)
{
    const long double sum = hours * DaysPerHour + static_cast<long double>(time);
    if (!std::isfinite(sum) || std::fabs(sum) > static_cast<long double>(std::numeric_limits<double>::max()))
        throw std::overflow_error("Floating point overflow");
    return static_cast<double>(sum);
}

} // namespace TimeOfDay
