// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SectionedDateTimeEdit.h"

// A date field over a date-time value, shown in the locale's short date format. The day, month
// and year are edited in place, section by section or with the arrow keys; typed text is never
// parsed as a whole. A year typed short is completed when it is taken (see TwoDigitYear). A
// drop-down button opens a month calendar under the field's left edge. Day 0 (30 Dec 1899) is
// the null date and shows as "(none)". The field keeps a time of day of its own, which it never
// shows.
class DatePicker : public SectionedDateTimeEdit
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

protected:
    QString formatFor(const QLocale &locale) const override;
    void showStored() override;
    void takeShown() override;
    void completeTypedSection(QDateTimeEdit::Section section) override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    void onShownDateChanged();
    int yearWidth() const;

    double m_value = 0.0;
    bool m_writing = false;
};
