// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorDisplay.h"

#include "AccessibilityPause.h"
#include "Platform.h"

#include <QKeyEvent>
#include <QStyleOptionFrame>

CalculatorDisplay::CalculatorDisplay(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    // Tab finds no other control in the dialog, so the focus stays here.
    setFocusPolicy(Qt::StrongFocus);
}

void CalculatorDisplay::show(const QString &text, const QString &spoken)
{
    // The line edit would tell a screen reader of the text it drops and the text it puts in, and
    // of its caret; a screen reader speaks those in pieces, or not at all in a read-only field.
    // What it hears instead is the announcement, once.
    {
        const AccessibilityPause pause;
        setText(text);
        // With the caret at the start a screen reader reads the whole line; no caret is drawn.
        setCursorPosition(0);
    }
    if (!spoken.isEmpty())
        Platform::announce(this, spoken);
}

bool CalculatorDisplay::event(QEvent *event)
{
    // A line edit claims the keys of its own commands (Ctrl+C, Home, the arrows) before any
    // shortcut; here they are the dialog's.
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void CalculatorDisplay::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void CalculatorDisplay::keyReleaseEvent(QKeyEvent *event)
{
    event->ignore();
}

void CalculatorDisplay::focusInEvent(QFocusEvent *event)
{
    // Not a line edit's: it would select the text when tabbed into and start its caret.
    QWidget::focusInEvent(event);
}

void CalculatorDisplay::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

void CalculatorDisplay::initStyleOption(QStyleOptionFrame *option) const
{
    QLineEdit::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
}
