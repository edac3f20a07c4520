// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Footer.h"

#include "EtchedLine.h"

#include <QPainter>

Footer::Footer(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
}

void Footer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    EtchedLine::draw(painter, palette(), 0, width(), 0);
}
