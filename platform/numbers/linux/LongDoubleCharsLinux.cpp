// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongDoubleChars.h"

namespace LongDoubleChars {

std::from_chars_result read(const char *first, const char *last, long double &value)
{
    // GNU's C++ library reads long doubles exactly.
    return std::from_chars(first, last, value);
}

} // namespace LongDoubleChars
