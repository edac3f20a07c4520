// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The calculator's display: read-only, and the control that holds the keyboard focus while the
// dialog is open, so that a screen reader follows it. Every key goes on to the dialog, which
// drives the keypad with it, and the display's own menu is the dialog's. It looks as it does
// without the focus: no focus frame, no selection, no caret.
class CalculatorDisplay : public QLineEdit
{
    Q_OBJECT
public:
    explicit CalculatorDisplay(QWidget *parent = nullptr);

    // Shows `text`, and has the screen reader speak `spoken` when it is not empty.
    void show(const QString &text, const QString &spoken);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void initStyleOption(QStyleOptionFrame *option) const override;
};
