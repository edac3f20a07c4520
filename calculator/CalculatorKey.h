// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A key of the calculator's keypad: a push button that draws its caption in its own direction.
// Qt starts every painter in the application's direction, so a key kept left to right under
// Arabic or Hebrew would otherwise show "M+" as "+M" and "1/x" as "x/1".
class CalculatorKey : public QPushButton
{
    Q_OBJECT
public:
    explicit CalculatorKey(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
