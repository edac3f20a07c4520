// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPalette>

namespace EtchedLine {

// A two-pixel etched line: a shadow line above a highlight line, from x1 up to x2.
inline void draw(QPainter &painter, const QPalette &palette, int x1, int x2, int y)
{
    if (x2 <= x1)
        return;
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(x1, y, x2 - 1, y);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(x1, y + 1, x2 - 1, y + 1);
}

} // namespace EtchedLine
