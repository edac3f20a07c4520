// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a month calendar tells the object that reads it to a screen reader: every change of its
// view, its selection, its today or its texts, and the keyboard focus coming in. That object is
// the calendar's accessible interface, which Qt makes while a screen reader listens; the
// calendar asks Qt for it, so it knows only this much of it.
class MonthCalendarListener
{
public:
    virtual ~MonthCalendarListener() = default;

    virtual void calendarChanged() = 0;
    virtual void calendarFocusEntered() = 0;
};
