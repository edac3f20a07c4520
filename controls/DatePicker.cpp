// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatePicker.h"

#include "DateTimeValue.h"
#include "TabKey.h"

#include <QKeyEvent>

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(parent)
{
    setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
    setCalendarPopup(true);
    // The null date is the lowest the field holds; it reads "(none)".
    setMinimumDate(DateTimeValue::nullDate());
    setSpecialValueText(tr("(none)"));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QDateTimeEdit::dateChanged, this, &DatePicker::onShownDateChanged);
    showStored();
}

double DatePicker::date() const
{
    return DateTimeValue::dayPart(m_value);
}

void DatePicker::setDate(double value)
{
    setValue(DateTimeValue::combine(DateTimeValue::dayPart(value), DateTimeValue::timePart(m_value)));
}

void DatePicker::setValue(double value)
{
    m_value = value;
    showStored();
}

void DatePicker::showStored()
{
    m_writing = true;
    QDateEdit::setDate(DateTimeValue::toDate(m_value));
    m_writing = false;
    // A day below the field's range shows as the lowest day; keep the value to what is shown.
    const double shownDay = DateTimeValue::fromDate(QDateEdit::date());
    if (shownDay != DateTimeValue::dayPart(m_value))
        m_value = DateTimeValue::combine(shownDay, DateTimeValue::timePart(m_value));
}

void DatePicker::onShownDateChanged(QDate date)
{
    if (m_writing)
        return;
    m_value = DateTimeValue::combine(DateTimeValue::fromDate(date), DateTimeValue::timePart(m_value));
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    // A section that is full moves the cursor on by itself; the separator typed after it then
    // must not skip the next section as well.
    const QString text = event->text();
    const bool separator = text.size() == 1 && text.at(0).isPrint() && !text.at(0).isLetterOrNumber();
    const bool sectionFilled = m_sectionFilled;
    m_sectionFilled = false;
    if (separator && sectionFilled) {
        event->accept();
    } else {
        const int sectionBefore = currentSectionIndex();
        QDateEdit::keyPressEvent(event);
        m_sectionFilled = text.size() == 1 && text.at(0).isLetterOrNumber() && currentSectionIndex() != sectionBefore;
    }
    emit keyPressed(event->key());
}

bool DatePicker::event(QEvent *event)
{
    // Tab leaves the field rather than stepping through its sections; the arrow keys and the
    // typed separators move between those.
    if (const auto forward = TabKey::direction(event)) {
        QWidget::focusNextPrevChild(*forward);
        return true;
    }
    return QDateEdit::event(event);
}

void DatePicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
        showStored();
    }
    QDateEdit::changeEvent(event);
}
