// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MonthCalendarListener.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDate>
#include <QList>

class AccessibleCalendarPart;
class AccessibleDayCell;
class MonthCalendar;

// A month calendar as a screen reader needs it: the arrows as buttons, each month in view as a
// table of its days, and the today line. While the calendar has the keyboard focus, the focus
// a screen reader follows is on the selected day. The calendar tells this class of every change
// of its view, its selection, its today and its focus; this class turns them into Qt's
// accessibility events (names, descriptions, selection, focus), and only while a screen reader
// listens.
class AccessibleMonthCalendar : public QAccessibleWidget, public MonthCalendarListener
{
public:
    explicit AccessibleMonthCalendar(MonthCalendar *calendar);
    ~AccessibleMonthCalendar() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // The day the selection is on, where it is drawn; null otherwise.
    AccessibleDayCell *selectedCell() const;

    // What the calendar reports.
    void calendarChanged() override;
    void calendarFocusEntered() override;

private:
    enum Fixed { PreviousArrow, NextArrow, TodayLine, FixedCount };

    MonthCalendar *calendar() const;
    QAccessibleInterface *fixedPart(Fixed which) const;
    QAccessibleInterface *table(int index) const;
    void announceChanges();
    void announceFocus();

    mutable QList<QAccessible::Id> m_fixed;
    mutable QList<QAccessible::Id> m_tables;
    QAccessible::Id m_focusedCell = 0;
};
