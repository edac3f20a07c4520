// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatePicker.h"

#include "DateTimeValue.h"
#include "RegionalFormats.h"
#include "TwoDigitYear.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The run of digits that ends at `end` in `text` (the digits just typed into a section).
QString digitsBefore(const QString &text, int end)
{
    int start = qBound(0, end, int(text.size()));
    while (start > 0 && text.at(start - 1).isDigit())
        --start;
    int stop = start;
    while (stop < text.size() && text.at(stop).isDigit())
        ++stop;
    return text.mid(start, stop - start);
}

} // namespace

DatePicker::DatePicker(QWidget *parent)
    : SectionedDateTimeEdit(QMetaType::QDate, parent)
{
    RegionalFormats::useTime(this); // its drop-down calendar takes it from the field
    setDisplayFormat(formatFor(locale()));
    setCalendarPopup(true);
    // The null date is the lowest the field holds; it reads "(none)".
    setMinimumDate(DateTimeValue::nullDate());
    setSpecialValueText(tr("(none)"));
    connect(this, &QDateTimeEdit::dateChanged, this, &DatePicker::onShownDateChanged);
    showStored();
}

QString DatePicker::formatFor(const QLocale &locale) const
{
    return locale.dateFormat(QLocale::ShortFormat);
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
    forgetTypedSection();
    m_writing = true;
    QDateTimeEdit::setDate(DateTimeValue::toDate(m_value));
    m_writing = false;
    // A day below the field's range shows as the lowest day; keep the value to what is shown.
    const double shownDay = DateTimeValue::fromDate(QDateTimeEdit::date());
    if (shownDay != DateTimeValue::dayPart(m_value))
        m_value = DateTimeValue::combine(shownDay, DateTimeValue::timePart(m_value));
}

void DatePicker::onShownDateChanged()
{
    if (m_writing || isTypingSection())
        return;
    takeShown();
}

void DatePicker::takeShown()
{
    const double shownDay = DateTimeValue::fromDate(QDateTimeEdit::date());
    if (shownDay != DateTimeValue::dayPart(m_value))
        m_value = DateTimeValue::combine(shownDay, DateTimeValue::timePart(m_value));
}

int DatePicker::yearWidth() const
{
    return displayFormat().contains(QStringLiteral("yyyy")) ? 4 : 2;
}

QValidator::State DatePicker::validate(QString &input, int &pos) const
{
    // A year being typed stays as typed until it is taken, where it is completed; the field's
    // own reading would turn a leading 0 into year 0000 or put the old year back.
    if (isTypingSection() && currentSection() == QDateTimeEdit::YearSection) {
        const QString typed = digitsBefore(input, pos);
        if (!typed.isEmpty() && typed.size() < yearWidth())
            return QValidator::Intermediate;
    }
    return SectionedDateTimeEdit::validate(input, pos);
}

void DatePicker::completeTypedSection(QDateTimeEdit::Section section)
{
    if (section != QDateTimeEdit::YearSection) {
        SectionedDateTimeEdit::completeTypedSection(section);
        return;
    }
    const QString typed = sectionText(QDateTimeEdit::YearSection);
    bool isNumber = false;
    const int number = typed.toInt(&isNumber);
    if (!isNumber) {
        SectionedDateTimeEdit::completeTypedSection(section);
        return;
    }
    const int year = typed.size() <= 2 ? TwoDigitYear::expand(number, QDate::currentDate().year()) : number;
    const QDate shown = QDateTimeEdit::date();
    const QDate target(year, shown.month(), qMin(shown.day(), QDate(year, shown.month(), 1).daysInMonth()));
    if (!target.isValid() || target < minimumDate() || target > maximumDate()) {
        // A year the field cannot hold is refused audibly, and the date on show stays.
        QApplication::beep();
        lineEdit()->setText(textFromDateTime(dateTime()));
        return;
    }
    QDateTimeEdit::setDate(target);
    // Setting the day already shown leaves the typed text; show the whole year.
    lineEdit()->setText(textFromDateTime(dateTime()));
}
