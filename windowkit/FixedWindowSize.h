// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

// Keeps a top-level window at the one size it has. Window managers that honour the size hints
// then offer no maximise; where one maximises the window anyway (some draw the button all the
// same, and so does Qt's own title bar on Wayland), the maximising is undone at once.
class FixedWindowSize : public QObject
{
    Q_OBJECT
public:
    static void apply(QWidget *window, const QSize &size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FixedWindowSize(QWidget *window, const QSize &size);
    void watchWindowSystem();
    void undoMaximising();

    QWidget *m_window;
    QSize m_size;
    QPointer<QWindow> m_watched;
};
