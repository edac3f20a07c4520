// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupHeader.h"

#include "EtchedLine.h"

#include <QPainter>

GroupHeader::GroupHeader(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setAccessibleName(caption.trimmed());
}

void GroupHeader::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption.trimmed());
    update();
}

QRect GroupHeader::captionRect() const
{
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(m_caption);
    return QRect((width() - textWidth) / 2, 0, textWidth, metrics.height());
}

void GroupHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    const int lineY = caption.height() / 2;

    EtchedLine::draw(painter, palette(), 0, qMax(0, caption.left() - 1), lineY);
    EtchedLine::draw(painter, palette(), qMin(width(), caption.left() + caption.width() + 1), width(), lineY);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, m_caption);
}
