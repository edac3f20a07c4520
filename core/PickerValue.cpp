// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickerValue.h"

#include "DateTimeValue.h"

#include <cmath>

namespace PickerValue {

double write(double stored, double written)
{
    const double day = DateTimeValue::dayPart(stored);
    const double time = DateTimeValue::timePart(written);
    if (DateTimeValue::timePart(stored) == time)
        return stored;
    // Before day 0 the time counts away from zero, as everywhere else.
    double value = DateTimeValue::combine(day, time);
    if (std::isfinite(value) && DateTimeValue::dayPart(value) != day) {
        // A time just before midnight rounded into the next day: keep the last value of this
        // day, or the day alone where its values have no room for a time at all. (Not a number
        // stays one: the rules that write it see it as out of range.)
        value = std::nextafter(day < 0 ? day - 1 : day + 1, day);
        if (DateTimeValue::dayPart(value) != day)
            value = day;
    }
    return value;
}

int shownMilliseconds(double stored)
{
    const double frac = std::fabs(stored - std::trunc(stored));
    const long long ms = std::llround(frac * 86400000.0);
    return int(ms % 86400000LL);
}

} // namespace PickerValue
