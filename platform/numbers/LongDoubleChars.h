// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>

// Reads a long double from plain text as std::from_chars does (an optional minus, digits with an
// optional point, an optional exponent; no blanks, no plus sign; the C locale's point whatever the
// user's), and just as exactly: the nearest long double, or result_out_of_range (the value left
// as it was) where the number is too large or too small to hold.
// The C++ library of MinGW-w64 reads long doubles through double, losing their extra precision and
// range, so the Windows part reads them with the C library's strtold instead.
namespace LongDoubleChars {

std::from_chars_result read(const char *first, const char *last, long double &value);

} // namespace LongDoubleChars
