// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleCalendarPart.h"

// The places of a month calendar that act on a click, as buttons a screen reader can press: the
// arrows in the titles, which move the view by a month, and the today line, which selects today.
// Pressing one does what a click on it does. None of them takes the keyboard focus.
class AccessibleCalendarButton : public AccessibleCalendarPart, public QAccessibleActionInterface
{
public:
    enum Kind { PreviousMonth, NextMonth, TodayLine };

    AccessibleCalendarButton(MonthCalendar *calendar, QAccessibleInterface *parent, Kind kind);

    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    QRect localRect() const override;

private:
    Kind m_kind;
};
