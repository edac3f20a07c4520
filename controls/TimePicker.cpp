// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimePicker.h"

#include "ExitReason.h"
#include "PickerValue.h"
#include "RegionalFormats.h"
#include "TimeFormat.h"

#include <QFocusEvent>

TimePicker::TimePicker(QWidget *parent)
    : SectionedDateTimeEdit(QMetaType::QTime, parent)
{
    RegionalFormats::useTime(this);
    setDisplayFormat(formatFor(locale()));
    setWrapping(true);
    setCurrentSection(QDateTimeEdit::HourSection);
    connect(this, &QDateTimeEdit::timeChanged, this, &TimePicker::onShownTimeChanged);
    showStored();
}

QString TimePicker::formatFor(const QLocale &locale) const
{
    return TimeFormat::forPicker(locale);
}

void TimePicker::setTimeValue(double value)
{
    m_value = PickerValue::write(m_value, value);
    showStored();
}

void TimePicker::setStoredValue(double value)
{
    m_value = value;
    showStored();
}

void TimePicker::showStored()
{
    // A write replaces whatever was being typed.
    forgetTypedSection();
    m_writing = true;
    setTime(QTime::fromMSecsSinceStartOfDay(PickerValue::shownMilliseconds(m_value)));
    m_writing = false;
}

void TimePicker::onShownTimeChanged()
{
    // Digits typed into a section are one change, taken when the section is complete or left.
    if (m_writing || isTypingSection())
        return;
    takeShown();
}

void TimePicker::takeShown()
{
    // Enter makes the field report its time again even when nothing changed; only a new time
    // is a change (and the stored value, a few microseconds off the shown time, stays).
    const int shown = time().msecsSinceStartOfDay();
    if (shown == PickerValue::shownMilliseconds(m_value))
        return;
    m_value = PickerValue::write(m_value, shown / 86400000.0);
    emit changed();
}

void TimePicker::focusOutEvent(QFocusEvent *event)
{
    SectionedDateTimeEdit::focusOutEvent(event);
    if (ExitReason::isExit(event->reason()))
        emit exited();
}
