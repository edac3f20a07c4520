#include "TimeOfDay.h"

#include <cmath>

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
    return static_cast<double>(hours * DaysPerHour + static_cast<long double>(time));
}

} // namespace TimeOfDay
