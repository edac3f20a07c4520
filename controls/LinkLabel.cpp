// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkLabel.h"

#include "Contrast.h"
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
    takeReadableColour();
}

QColor LinkLabel::readableColour() const
{
    // The link is transparent: what shows behind it is the nearest widget that paints its own
    // background, or the window.
    const QWidget *behind = parentWidget();
    while (behind && !behind->isWindow() && !behind->autoFillBackground())
        behind = behind->parentWidget();
    const QPalette colours = behind ? behind->palette() : palette();
    const QRgb background = colours.color(behind ? behind->backgroundRole() : QPalette::Window).rgb();
    const QColor blue(Qt::blue);
    if (Contrast::ratio(blue.rgb(), background) >= Contrast::ReadableText)
        return blue;
    const QRgb link = colours.color(QPalette::Link).rgb();
    if (Contrast::ratio(link, background) >= Contrast::ReadableText)
        return QColor::fromRgb(link);
    constexpr double Comfortable = 7.0;
    return QColor::fromRgb(
        Contrast::nearestLegible(link, colours.color(QPalette::WindowText).rgb(), background, Comfortable));
}

void LinkLabel::takeReadableColour()
{
    const QColor colour = readableColour();
    // Setting the palette raises another palette change; it then finds nothing to do.
    if (palette().color(QPalette::WindowText) == colour && palette().isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    QPalette own = palette();
    own.setColor(QPalette::WindowText, colour);
    setPalette(own);
}

void LinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A new background (a palette of the window's or a new parent) may need another colour.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        takeReadableColour();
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
        activate();
}

void LinkLabel::activate()
{
    // The desktop picks the mail program or browser; a failure is deliberately not reported.
    // Only this link's own address is handed over, and no shell is involved.
    GuardedHandler::run([this] { QDesktopServices::openUrl(QUrl(m_url)); });
}
