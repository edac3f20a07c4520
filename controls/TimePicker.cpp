#include "TimePicker.h"

#include "ExitReason.h"
#include "PickerValue.h"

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
    QTimeEdit::keyPressEvent(event);
}

void TimePicker::focusOutEvent(QFocusEvent *event)
{
    QTimeEdit::focusOutEvent(event);
    if (ExitReason::isExit(event->reason()))
        emit exited();
}

bool TimePicker::focusNextPrevChild(bool next)
{
    // Tab leaves the control; Left and Right move between the sections.
    return QWidget::focusNextPrevChild(next);
}

void TimePicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        setDisplayFormat(PickerValue::timeFormatWithSeconds(locale()));
        showStored();
    }
    QTimeEdit::changeEvent(event);
}
