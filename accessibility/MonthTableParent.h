// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

// What the days and headers of a month's table ask of the table that makes them and holds them:
// which month of the view it stands for, and the headers a day is read with.
class MonthTableParent
{
public:
    virtual ~MonthTableParent() = default;

    virtual QAccessibleInterface *tableInterface() = 0;
    virtual int monthIndex() const = 0;
    virtual QAccessibleInterface *columnHeader(int column) const = 0;
    virtual QAccessibleInterface *rowHeader(int row) const = 0; // null where no week numbers are shown
};
