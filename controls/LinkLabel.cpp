// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkLabel.h"

#include "GuardedHandler.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QUrl>

LinkLabel::LinkLabel(QWidget *parent)
    : LinkLabel(QString(), parent)
{
}

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // Plain text only: a link's caption is shown as it is, never interpreted as markup.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
}

QFont LinkLabel::hotTrackFont() const
{
    if (m_hasHotTrackFont)
        return m_hotTrackFont;
    QFont underlined = m_hot ? m_savedFont : font();
    underlined.setUnderline(true);
    return underlined;
}

void LinkLabel::setHotTrackFont(const QFont &font)
{
    m_hotTrackFont = font;
    m_hasHotTrackFont = true;
    if (m_hot)
        setFont(m_hotTrackFont);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    // A second enter without a leave between must not save the hot font as the normal one.
    if (!m_hot) {
        const QFont hot = hotTrackFont();
        m_savedFont = font();
        setFont(hot);
        m_hot = true;
    }
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    if (m_hot) {
        setFont(m_savedFont);
        m_hot = false;
    }
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // A click is a press and a release on the link; dragging off it first cancels.
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        GuardedHandler::run([this] { openUrl(); });
}

void LinkLabel::openUrl()
{
    // The desktop picks the mail program or browser; a failure is deliberately not reported.
    // Only this link's own address is handed over, and no shell is involved.
    QDesktopServices::openUrl(QUrl(m_url));
}
