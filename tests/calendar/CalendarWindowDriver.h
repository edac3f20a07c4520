// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatePicker.h"
#include "MonthCalendar.h"
#include "TestInput.h"
#include "TfrmCalendar.h"

#include <QPushButton>

// The Calendar window's controls, found once by their objectNames.
struct CalendarWindowDriver
{
    explicit CalendarWindowDriver(TfrmCalendar *calendarWindow)
        : window(calendarWindow)
    {
    }

    TfrmCalendar *const window;
    MonthCalendar *const mcCal = TestInput::child<MonthCalendar>(window, "mcCal");
    DatePicker *const tpCal = TestInput::child<DatePicker>(window, "tpCal");
    QPushButton *const Button2 = TestInput::child<QPushButton>(window, "Button2"); // Go
    QPushButton *const Button4 = TestInput::child<QPushButton>(window, "Button4"); // Today
    QPushButton *const Button1 = TestInput::child<QPushButton>(window, "Button1"); // Close
};
