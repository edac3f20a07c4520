// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleMonthCalendar.h"

#include "AccessibleCalendarButton.h"
#include "AccessibleDayCell.h"
#include "AccessibleMonthTable.h"
#include "MonthCalendar.h"
#include "MonthGrid.h"

#include <QPointer>
#include <QTimer>

namespace {

// Builds the calendar's accessible tree on demand and keeps it in step with the widget. Arrows,
// month tables and the today line are made when first asked for, registered with Qt, and found
// again through their stored ids, where 0 means not made yet. Reports from the calendar arrive at
// calendarChanged() and calendarFocusEntered(); the first lets existing parts announce their
// differences and then moves the focus event to the selected day's cell.
AccessibleMonthCalendar *accessibleOf(MonthCalendar *calendar)
{
    // Nothing is made or sent while no screen reader listens.
    if (!QAccessible::isActive())
        return nullptr;
    // The query creates the interface if there is none yet; the cast gives null if it is of
    // another class.
    return dynamic_cast<AccessibleMonthCalendar *>(QAccessible::queryAccessibleInterface(calendar));
}

} // namespace

AccessibleMonthCalendar::AccessibleMonthCalendar(MonthCalendar *calendar)
    : QAccessibleWidget(calendar, QAccessible::Grouping)
    , m_fixed(FixedCount, 0)
{
}

AccessibleMonthCalendar::~AccessibleMonthCalendar()
{
    // Registered parts belong to Qt's accessibility cache, so they are removed by id, not with
    // delete. Removing a table runs its destructor, which removes its own cells and headers.
    for (const QList<QAccessible::Id> *ids : {&m_fixed, &m_tables}) {
        for (QAccessible::Id id : *ids) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }
}

MonthCalendar *AccessibleMonthCalendar::calendar() const
{
    return static_cast<MonthCalendar *>(widget());
}

QAccessibleInterface *AccessibleMonthCalendar::fixedPart(Fixed which) const
{
    // A part made earlier is returned again, so a screen reader keeps dealing with the same object
    // and its remembered state.
    if (QAccessible::Id id = m_fixed.at(which))
        return QAccessible::accessibleInterface(id);
    const auto kind = which == PreviousArrow ? AccessibleCalendarButton::PreviousMonth
        : which == NextArrow                 ? AccessibleCalendarButton::NextMonth
                                             : AccessibleCalendarButton::TodayLine;
    auto *part = new AccessibleCalendarButton(calendar(), const_cast<AccessibleMonthCalendar *>(this), kind);
    m_fixed[which] = QAccessible::registerAccessibleInterface(part);
    return part;
}

QAccessibleInterface *AccessibleMonthCalendar::table(int index) const
{
    // Checked against the months in view now, not against the tables made so far.
    if (index < 0 || index >= calendar()->shownMonthCount())
        return nullptr;
    // The list only grows. When fewer months are shown, the surplus tables stay registered but
    // report themselves invalid, and are used again if the months return.
    if (index >= m_tables.size())
        m_tables.resize(index + 1, 0);
    if (QAccessible::Id id = m_tables.at(index))
        return QAccessible::accessibleInterface(id);
    auto *part = new AccessibleMonthTable(calendar(), const_cast<AccessibleMonthCalendar *>(this), index);
    m_tables[index] = QAccessible::registerAccessibleInterface(part);
    return part;
}

// The children in the order they are read: the two arrows, the months, the today line.
int AccessibleMonthCalendar::childCount() const
{
    return isValid() ? FixedCount + calendar()->shownMonthCount() : 0;
}

QAccessibleInterface *AccessibleMonthCalendar::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index == 0)
        return fixedPart(PreviousArrow);
    if (index == 1)
        return fixedPart(NextArrow);
    // The today line's index depends on the number of months. With two months there are 3 + 2 = 5
    // children: arrows at 0 and 1, tables at 2 and 3, the today line at 4.
    if (index == childCount() - 1)
        return fixedPart(TodayLine);
    return table(index - 2);
}

int AccessibleMonthCalendar::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < childCount(); ++i) {
        // child() makes parts that do not exist yet, so a search may create the ones before the
        // match.
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface *AccessibleMonthCalendar::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *part = child(i);
        if (part && part->rect().contains(x, y))
            return part;
    }
    return nullptr;
}

AccessibleDayCell *AccessibleMonthCalendar::selectedCell() const
{
    if (!isValid())
        return nullptr;
    const QDate selected = calendar()->selectedDate();
    for (int i = 0; i < calendar()->shownMonthCount(); ++i) {
        // A date may fall in the grids of two months; the table that draws it is the one whose
        // cell counts.
        if (!calendar()->isDayDrawn(i, selected))
            continue;
        // Days since the grid's first cell give the position: with seven columns, 17 days is row
        // 2, column 3.
        const qint64 n =
            MonthGrid::firstCellDate(calendar()->shownMonth(i), calendar()->firstDayOfWeek()).daysTo(selected);
        auto *month = static_cast<AccessibleMonthTable *>(table(i));
        return month->cell(int(n / MonthGrid::Columns), int(n % MonthGrid::Columns));
    }
    return nullptr;
}

QAccessibleInterface *AccessibleMonthCalendar::focusChild() const
{
    // Without the focus, or with the selection out of view, Qt's ordinary answer for the widget
    // applies.
    if (isValid() && calendar()->hasFocus()) {
        if (AccessibleDayCell *day = selectedCell())
            return day;
    }
    return QAccessibleWidget::focusChild();
}

void AccessibleMonthCalendar::announceChanges()
{
    // Parts not made yet are skipped: each takes its starting values when it is created, so it has
    // nothing to announce.
    for (const QList<QAccessible::Id> *ids : {&m_fixed, &m_tables}) {
        for (QAccessible::Id id : *ids) {
            if (auto *known = static_cast<AccessibleCalendarPart *>(id ? QAccessible::accessibleInterface(id)
                                                                       : nullptr))
                known->announceChanges();
        }
    }
    // The keyboard focus moves with the selection.
    AccessibleDayCell *day = calendar()->hasFocus() ? selectedCell() : nullptr;
    // Cells are compared, not dates, so a change that leaves the selection on the same cell sends
    // no second focus event.
    if (day && QAccessible::uniqueId(day) != m_focusedCell)
        announceFocus();
}

// Sends the event even for the cell that had it last, which is needed when the keyboard focus
// leaves the calendar and comes back to the same day.
void AccessibleMonthCalendar::announceFocus()
{
    AccessibleDayCell *day = calendar()->hasFocus() ? selectedCell() : nullptr;
    if (!day)
        return;
    m_focusedCell = QAccessible::uniqueId(day);
    QAccessibleEvent event(day, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void AccessibleMonthCalendar::calendarChanged()
{
    announceChanges();
}

void AccessibleMonthCalendar::calendarFocusEntered()
{
    // Qt announces the focus on the calendar itself once this focus-in has been handled; the
    // selected day's focus follows that, or the screen reader would stop at the calendar.
    MonthCalendar *calendar = this->calendar();
    // The calendar as context cancels the call if it is destroyed first. The accessible object is
    // looked up again instead of capturing this, since it may be gone by then.
    QTimer::singleShot(0, calendar, [calendar] {
        if (AccessibleMonthCalendar *self = accessibleOf(calendar))
            self->announceFocus();
    });
}
