// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The working day the main window opens on and Reset All brings back, in one place: the window's
// start values, Reset All and the fallbacks of the time-range rules all read it.
struct DefaultDay
{
    // Times of day, as fractions of a day.
    static constexpr double StartOfWork = 9.0 / 24.0;
    static constexpr double EndOfWork = 17.0 / 24.0;
    static constexpr double StartOfOvertime = EndOfWork;
    static constexpr double EndOfOvertime = 19.0 / 24.0;

    // The same times as the window's pickers hold them before the first showing: the form's
    // stored date, 18 May 2003, and its stored values, the last two a few microseconds off the
    // full hour.
    static constexpr double StoredStartOfWork = 37759.375;
    static constexpr double StoredEndOfWork = 37759.7083333333;
    static constexpr double StoredStartOfOvertime = StoredEndOfWork;
    static constexpr double StoredEndOfOvertime = 37759.7916666667;

    static constexpr bool OvertimeCounted = false;
    // Rates as raw currency values (ten-thousandths); tax rates in percent.
    static constexpr qint64 SalaryRate = 0;
    static constexpr qint64 OvertimeRate = 0;
    static constexpr long double TaxRate = 0.0L;
    static constexpr long double WorkingDays = 5.0L;
    static constexpr long double WorkingDaysTaxRate = 0.0L;
};
