// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

// A one-line link: blue text on a transparent background with a pointing-hand cursor. While the
// mouse is over it, it shows its hot-track font (underlined by default); a left click hands its
// url to the desktop to open. Whether the desktop manages that is not reported anywhere.
// Where blue does not read (4.5:1) on what lies behind the link, as on a dark desktop theme, the
// palette's link colour takes its place; should that not read either, it is brightened or
// darkened toward the window's text colour until it reads at 7:1, which anti-aliased small text
// needs to come out at 4.5:1.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }

    // Until one is set, the hot-track font is the link's normal font underlined.
    QFont hotTrackFont() const;
    void setHotTrackFont(const QFont &font);

    // True while the mouse is over the link and the hot-track font is shown.
    bool isHot() const { return m_hot; }

    // Opens the url as a click does; a screen reader's press of the link comes here.
    void activate();

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor readableColour() const;
    void takeReadableColour();

    QString m_url;
    QFont m_hotTrackFont;
    bool m_hasHotTrackFont = false;
    QFont m_savedFont;
    bool m_hot = false;
    bool m_pressed = false;
};
