// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatEdit.h"

#include "ExitReason.h"
#include "FieldVisit.h"
#include "FloatText.h"
#include "RegionalFormats.h"

#include <QFocusEvent>
#include <QKeyEvent>

FloatEdit::FloatEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_visit(new FieldVisit(this))
{
    RegionalFormats::useNumeric(this);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(RegionalFormats::shownDigits(FloatText::fromValue(0.0L, locale())));
}

long double FloatEdit::value() const
{
    return FloatText::toValue(text(), locale()).value_or(0.0L);
}

void FloatEdit::setValue(long double value)
{
    setText(RegionalFormats::shownDigits(FloatText::fromValue(value, locale())));
}

bool FloatEdit::textConverts() const
{
    return FloatText::toValue(text(), locale()).has_value();
}

void FloatEdit::focusInEvent(QFocusEvent *event)
{
    // The value on entry, not on the window's activation coming back to a half-typed text.
    if (m_visit->begin())
        m_entryValue = value();
    QLineEdit::focusInEvent(event);
}

void FloatEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!ExitReason::isExit(event->reason()))
        return;
    // Put the entry value back before the exit handler runs, so that the figures it computes
    // match the rate the field shows afterwards.
    if (!textConverts())
        setValue(m_entryValue);
    emit exited();
}

void FloatEdit::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key());
    QLineEdit::keyPressEvent(event);
}
