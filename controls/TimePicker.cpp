// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimePicker.h"

#include "ExitReason.h"
#include "PickerValue.h"
#include "TabKey.h"

#include <QKeyEvent>

TimePicker::TimePicker(QWidget *parent)
    : QTimeEdit(parent)
{
    setDisplayFormat(PickerValue::timeFormatWithSeconds(locale()));
    setWrapping(true);
    setCurrentSection(QDateTimeEdit::HourSection);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QDateTimeEdit::timeChanged, this, &TimePicker::onShownTimeChanged);
    showStored();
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
    m_writing = true;
    setTime(QTime::fromMSecsSinceStartOfDay(PickerValue::shownMilliseconds(m_value)));
    m_writing = false;
}

void TimePicker::onShownTimeChanged(QTime time)
{
    // Enter makes QDateTimeEdit report its time again even when nothing changed; only a new
    // time is a change (and the stored value, a few microseconds off the shown time, stays).
    if (m_writing || time.msecsSinceStartOfDay() == PickerValue::shownMilliseconds(m_value))
        return;
    m_value = PickerValue::write(m_value, time.msecsSinceStartOfDay() / 86400000.0);
    emit changed();
}

void TimePicker::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key());
    // Left and Right move a whole section at a time, as Tab does in other time fields.
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const int step = event->key() == Qt::Key_Right ? 1 : -1;
        setCurrentSectionIndex(qBound(0, currentSectionIndex() + step, sectionCount() - 1));
        event->accept();
        return;
    }
    QTimeEdit::keyPressEvent(event);
}

void TimePicker::focusOutEvent(QFocusEvent *event)
{
    QTimeEdit::focusOutEvent(event);
    if (ExitReason::isExit(event->reason()))
        emit exited();
}

bool TimePicker::event(QEvent *event)
{
    // Tab leaves the field rather than stepping through its sections; the arrow keys and the
    // typed separators move between those.
    if (const auto forward = TabKey::direction(event)) {
        QWidget::focusNextPrevChild(*forward);
        return true;
    }
    return QTimeEdit::event(event);
}

void TimePicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        setDisplayFormat(PickerValue::timeFormatWithSeconds(locale()));
        showStored();
    }
    QTimeEdit::changeEvent(event);
}
