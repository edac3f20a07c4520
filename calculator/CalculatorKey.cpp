// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorKey.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CalculatorKey::CalculatorKey(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void CalculatorKey::paintEvent(QPaintEvent *)
{
    // As a push button paints itself, in the key's direction rather than the application's.
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}
