// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PickerValue::write: the picker keeps its date, takes the written time of day as nearly as
// the doubles of its day allow, and writing the same time again changes nothing.
#include "DateTimeValue.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "PickerValue.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCheck::begin(data, size);
    FuzzInput in(data, size);
    const double stored = in.someDouble();
    const double written = in.someDouble();

    const double result = PickerValue::write(stored, written);
    if (!std::isfinite(stored) || !std::isfinite(written))
        return 0; // no date or no time of day to speak of; only the call itself counts

    const auto about = [&] {
        return QStringLiteral("stored %1, written %2, result %3")
            .arg(FuzzCheck::show(stored), FuzzCheck::show(written), FuzzCheck::show(result));
    };
    const double day = DateTimeValue::dayPart(stored);
    FUZZ_CHECK(DateTimeValue::dayPart(result) == day, about());

    // The time of day written, give or take one unit in the last place of the day's values.
    const double dayEnd = std::fabs(day) + 1.0;
    const double unit = std::nextafter(dayEnd, HUGE_VAL) - dayEnd;
    const double timeOff = std::fabs(DateTimeValue::timePart(result) - DateTimeValue::timePart(written));
    FUZZ_CHECK(timeOff <= unit, about() + QStringLiteral(", time off by ") + FuzzCheck::show(timeOff));

    const double again = PickerValue::write(result, written);
    FUZZ_CHECK(again == result, about() + QStringLiteral(", written again ") + FuzzCheck::show(again));
    return 0;
}
