// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TwoDigitYear.h"

namespace TwoDigitYear {

int expand(int shortYear, int currentYear)
{
    const int first = currentYear - 80;
    const int lastTwo = ((shortYear % 100) + 100) % 100;
    const int firstTwo = ((first % 100) + 100) % 100;
    int year = first - firstTwo + lastTwo;
    if (year < first)
        year += 100;
    return year;
}

} // namespace TwoDigitYear
