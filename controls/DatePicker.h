// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateEdit>

// A date field over a date-time value, shown in the locale's short date format. The day, month
// and year are edited in place, section by section or with the arrow keys; typed text is never
// parsed as a whole. A drop-down button opens a month calendar under the field's left edge.
// Day 0 (30 Dec 1899) is the null date and shows as "(none)". The field keeps a time of day of
// its own, which it never shows.
class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);

    // The day in the field, as a whole day.
    double date() const;
    // Shows `value`'s day; the field's own time of day stays.
    void setDate(double value);

    // The whole stored value: the day in the field plus the field's own time of day.
    double value() const { return m_value; }
    void setValue(double value);

signals:
    // Every key pressed in the field, Enter included, once the field has taken it. Tab and
    // Shift+Tab move the focus on instead.
    void keyPressed(int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showStored();
    void onShownDateChanged(QDate date);

    double m_value = 0.0;
    bool m_writing = false;
    bool m_sectionFilled = false; // the last key filled its section and moved on to the next
};
