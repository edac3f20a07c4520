// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimePicker.h"

#include "ExitReason.h"
#include "PickerValue.h"
#include "RegionalFormats.h"
#include "TimeFormat.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTime>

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

void TimePicker::resizeEvent(QResizeEvent *event)
{
    SectionedDateTimeEdit::resizeEvent(event);
    fitTime();
}

void TimePicker::changeEvent(QEvent *event)
{
    SectionedDateTimeEdit::changeEvent(event);
    // A field not yet shown is fitted when it is first laid out, at its own size.
    if ((event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange) && isVisible())
        fitTime();
}

void TimePicker::fitTime()
{
    if (m_fitting)
        return;
    // The room inside the field's edit, less the margin QLineEdit keeps on either side and the
    // cursor's pixel.
    constexpr int EditMargins = 2 * 2 + 1;
    const int room = lineEdit()->contentsRect().width() - EditMargins;
    if (room <= 0)
        return;
    const QString format = displayFormat();
    QFont natural = font();
    natural.setStretch(QFont::AnyStretch);
    // The pickers of a window share their format, font and room: the stretch is found once.
    static QString fittedKey;
    static int fittedStretch = QFont::AnyStretch;
    const QString key = format + u'|' + natural.key() + u'|' + locale().name() + u'|' + QString::number(room);
    if (key != fittedKey) {
        // Digits of the window fonts are of one width: two-digit hours in either half are widest.
        const QStringList widest{RegionalFormats::shownDigits(locale().toString(QTime(10, 58, 58), format)),
                                 RegionalFormats::shownDigits(locale().toString(QTime(22, 58, 58), format))};
        const auto fits = [&](const QFont &font) {
            const QFontMetricsF metrics(font);
            for (const QString &text : widest) {
                if (metrics.horizontalAdvance(text) > room)
                    return false;
            }
            return true;
        };
        fittedStretch = QFont::AnyStretch;
        if (!fits(natural)) {
            // The narrowest stretch captions are set at, and no narrower.
            QFont narrower = natural;
            for (fittedStretch = 99; fittedStretch > 75; --fittedStretch) {
                narrower.setStretch(fittedStretch);
                if (fits(narrower))
                    break;
            }
        }
        fittedKey = key;
    }
    QFont chosen = natural;
    chosen.setStretch(fittedStretch);
    if (chosen.stretch() == font().stretch())
        return;
    m_fitting = true;
    setFont(chosen);
    m_fitting = false;
}
