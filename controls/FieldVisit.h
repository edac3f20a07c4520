// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Tells the user's entering a field apart from the focus coming back to it. A visit begins when
// the field takes the focus while no visit is open, however the focus came: Tab, a click, or
// only the window's activation, which is all a window system may send the field that the focus
// moved to behind a modal box. It ends when another control of the same window takes the focus.
// Switching to another window, a menu, or an error box opening and closing leave it open: the
// field's text is still the user's.
class FieldVisit : public QObject
{
    Q_OBJECT
public:
    explicit FieldVisit(QWidget *field);

    // For the field's focus-in: whether this focus begins a visit.
    bool begin();

private:
    void onFocusChanged(QWidget *old, QWidget *now);

    QWidget *m_field;
    bool m_open = false;
};
