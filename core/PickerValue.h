// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A time picker stores a date-time double: days since 30 Dec 1899, time of day as the fraction.
namespace PickerValue {

// The stored value after writing `written` into a picker that stores `stored`: the stored date
// stays and the absolute fraction of `written` becomes the time of day, unrounded (see
// DateTimeValue::combine; a time that would round into the next day stops just before it).
// When the two fractions are already equal in magnitude nothing changes.
double write(double stored, double written);

// Milliseconds since midnight that the picker shows for a stored value (nearest millisecond).
int shownMilliseconds(double stored);

} // namespace PickerValue
