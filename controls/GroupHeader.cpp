// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupHeader.h"

#include "EtchedLine.h"

#include <QPainter>

GroupHeader::GroupHeader(const QString &caption, QWidget *parent)
    : QWidget(parent), m_caption(caption)
{
    setAccessibleName(caption.trimmed());
}

void GroupHeader::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption.trimmed());
    update();
}

void GroupHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(m_caption);
    const int textLeft = (width() - textWidth) / 2;
    const int lineY = metrics.height() / 2;

    EtchedLine::draw(painter, palette(), 0, qMax(0, textLeft - 1), lineY);
    EtchedLine::draw(painter, palette(), qMin(width(), textLeft + textWidth + 1), width(), lineY);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(textLeft, 0, textWidth, metrics.height()), Qt::AlignCenter, m_caption);
}
