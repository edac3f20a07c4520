// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A year typed with one or two digits is completed to the year with those last digits that lies
// no more than 80 years before and less than 20 years after the current year: in 2026, 78 is
// 1978 and 45 is 2045. This is the common reading of short years in date fields and the one the
// locale data conventions use.
namespace TwoDigitYear {

int expand(int shortYear, int currentYear);

} // namespace TwoDigitYear
