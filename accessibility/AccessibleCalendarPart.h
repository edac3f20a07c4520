// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class MonthCalendar;

// Something a month calendar draws rather than a widget of its own (a month, a day, an arrow),
// given to screen readers as an object of its own. Its parent owns it; it says nothing once the
// calendar is gone. Parts remember what they last told the screen reader, so that after a change
// of the calendar they announce only what differs.
class AccessibleCalendarPart : public QAccessibleInterface
{
public:
    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::State state() const override;

    // Tells the screen reader what changed since it last heard: the name, the description, and
    // whether the part is drawn.
    virtual void announceChanges();

protected:
    AccessibleCalendarPart(MonthCalendar *calendar, QAccessibleInterface *parent);

    MonthCalendar *calendar() const { return m_calendar; }
    // Where the part is drawn in the calendar; a null rectangle when it is not drawn.
    virtual QRect localRect() const = 0;
    bool isDrawn() const;
    // Takes the present name, description and visibility as what the screen reader knows.
    void remember();

private:
    QPointer<MonthCalendar> m_calendar;
    QAccessibleInterface *m_parent;
    QString m_knownName;
    QString m_knownDescription;
    bool m_knownDrawn = false;
};
