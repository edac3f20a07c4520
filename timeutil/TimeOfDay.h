// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Time-of-day arithmetic on date-time doubles (days since 30 Dec 1899, time as the fraction),
// in extended precision. Nothing wraps at midnight.
namespace TimeOfDay {

// Two times less than one millisecond apart are equal.
bool TimesEqual(double a, double b);

// (end - start) in hours, negative when the end is earlier; 0 for equal times.
long double HoursBetween(double start, double end);

// time + hours / 24, rounded to a double on return; std::overflow_error when that leaves the
// range of a double.
double AddHours(double time, long double hours);

} // namespace TimeOfDay
