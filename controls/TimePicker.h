// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SectionedDateTimeEdit.h"

// A time-of-day field over a date-time double. The whole value, date included, is kept exactly
// as written; only the time of day is shown, edited section by section or with the arrows.
class TimePicker : public SectionedDateTimeEdit
{
    Q_OBJECT
public:
    explicit TimePicker(QWidget *parent = nullptr);

    // The whole stored value, date part included.
    double timeValue() const { return m_value; }
    // A write by the program: keeps the date, takes the time of day, raises no event.
    void setTimeValue(double value);
    // Sets the whole stored value, date part included (used when the window is built).
    void setStoredValue(double value);

signals:
    void changed(); // the user changed the time
    void exited();  // the keyboard focus left the picker for another control

protected:
    QString formatFor(const QLocale &locale) const override;
    void showStored() override;
    void takeShown() override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onShownTimeChanged();
    // Where the widest time of the format is wider than the field's room (long day halves such
    // as "nachm."), sets the field's font a little narrower, as captions are narrowed to fit.
    void fitTime();

    double m_value = 1.0;
    bool m_writing = false;
    bool m_fitting = false;
};
