// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinEdit.h"

#include "ExitReason.h"
#include "SpinText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    lineEdit()->setText(SpinText::fromValue(0.0L, locale()));
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_modified = true; });
}

long double SpinEdit::value() const
{
    return SpinText::toValue(lineEdit()->text(), locale());
}

void SpinEdit::setValue(long double value)
{
    lineEdit()->setText(SpinText::fromValue(value, locale()));
}

void SpinEdit::stepBy(int steps)
{
    const QString before = lineEdit()->text();
    setValue(value() + static_cast<long double>(steps));
    if (lineEdit()->text() != before)
        m_modified = true;
    if (steps > 0)
        emit topClicked();
    else if (steps < 0)
        emit bottomClicked();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly() || !isEnabled())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString &, int &) const
{
    // Typing is filtered key by key; pasted text is taken as it is and reads 0 if it is no number.
    return QValidator::Acceptable;
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key());

    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // the field consumes Enter
        return;
    }
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && typed.size() == 1 && typed[0].isPrint()) {
        const QChar ch = typed[0];
        if (!SpinText::acceptsTyped(ch, lineEdit()->text(), locale())) {
            QApplication::beep();
            event->accept();
            return;
        }
        if (ch == u'.' && locale().decimalPoint() != QStringLiteral(".")) {
            lineEdit()->insert(locale().decimalPoint());
            m_modified = true;
            event->accept();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    if (!ExitReason::isExit(event->reason()))
        return;
    if (m_checkOnExit)
        setValue(value());
    emit exited();
}

void SpinEdit::wheelEvent(QWheelEvent *event)
{
    // Only the field being edited turns with the wheel; a passing scroll must not change it.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}
