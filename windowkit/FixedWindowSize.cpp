// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedWindowSize.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void FixedWindowSize::apply(QWidget *window, const QSize &size)
{
    window->setFixedSize(size);
    new FixedWindowSize(window, size);
}

FixedWindowSize::FixedWindowSize(QWidget *window, const QSize &size)
    : QObject(window)
    , m_window(window)
    , m_size(size)
{
    window->installEventFilter(this);
    watchWindowSystem();
}

bool FixedWindowSize::eventFilter(QObject *watched, QEvent *event)
{
    // The window system's window exists from the first show on, and may be made anew.
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange))
        watchWindowSystem();
    return QObject::eventFilter(watched, event);
}

void FixedWindowSize::watchWindowSystem()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle || handle == m_watched)
        return;
    m_watched = handle;
    // The window's own state is the one every way of maximising goes through.
    connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMaximized)
            QTimer::singleShot(0, this, &FixedWindowSize::undoMaximising);
    });
}

void FixedWindowSize::undoMaximising()
{
    if (m_watched && (m_watched->windowStates() & Qt::WindowMaximized))
        m_watched->setWindowStates(m_watched->windowStates() & ~Qt::WindowMaximized);
    if (m_window->windowState() & Qt::WindowMaximized)
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMaximized);
    if (m_window->size() != m_size)
        m_window->resize(m_size);
}
