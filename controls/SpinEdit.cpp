// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinEdit.h"

#include "ExitReason.h"
#include "KeyText.h"
#include "LeftToRightControl.h"
#include "RegionalFormats.h"
#include "SpinText.h"
#include "WholeTextTip.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    RegionalFormats::useNumeric(this);
    // A count of hours reads left to right in every language, and its field with its arrows
    // looks as the time fields beside it do.
    LeftToRightControl::pin(this);
    setFocusPolicy(Qt::StrongFocus);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    lineEdit()->setText(RegionalFormats::shownDigits(SpinText::fromValue(0.0L, locale())));
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_modified = true; });
    WholeTextTip::watch(lineEdit(), this);
}

long double SpinEdit::value() const
{
    return SpinText::toValue(lineEdit()->text(), locale());
}

void SpinEdit::setValue(long double value)
{
    lineEdit()->setText(RegionalFormats::shownDigits(SpinText::fromValue(value, locale())));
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
    if (!isReadOnly() && KeyText::typesText(event)) {
        insertTyped(event->text());
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool SpinEdit::event(QEvent *event)
{
    if (event->type() == QEvent::InputMethod && !isReadOnly()) {
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (!input->commitString().isEmpty()) {
            // Committed text goes through the typing filter; the composition carries on as the
            // input method left it. Refused text takes nothing with it, not even a replacement.
            const std::optional<QString> inserted = SpinText::typedText(input->commitString(), lineEdit()->text(),
                                                                        locale());
            QInputMethodEvent filtered(input->preeditString(), input->attributes());
            if (inserted) {
                filtered.setCommitString(*inserted, input->replacementStart(), input->replacementLength());
                m_modified = true;
            } else {
                QApplication::beep();
            }
            const bool handled = QAbstractSpinBox::event(&filtered);
            event->setAccepted(filtered.isAccepted());
            return handled;
        }
    }
    return QAbstractSpinBox::event(event);
}

void SpinEdit::insertTyped(const QString &typed)
{
    // Every code point counts: a key text may be a surrogate pair or several characters. A
    // separator or exponent is judged against the whole text, selected part included, as a
    // single typed key always was.
    const std::optional<QString> inserted = SpinText::typedText(typed, lineEdit()->text(), locale());
    if (!inserted) {
        QApplication::beep();
        return;
    }
    lineEdit()->insert(*inserted);
    m_modified = true;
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
