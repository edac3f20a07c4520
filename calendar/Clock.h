// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <functional>

// The current local date and time as the Calendar window reads it. Tests put a clock of their
// own in place of the system clock.
class Clock
{
public:
    static QDateTime now();

    // Replaces the source of now(); an empty function brings back the system clock.
    static void setSource(std::function<QDateTime()> source);
};
