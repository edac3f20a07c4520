// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include "Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace WindowPlacement {

namespace {
// How often, and how many times, a window shown on the desktop looks for its frame: for ten
// seconds, since a busy window manager can take seconds to frame a new window.
constexpr int FrameCheckInterval = 20; // ms
constexpr int FrameChecks = 500;
// A frame counts as known once it has kept its size over this many further looks: a window
// manager may tell the frame in more than one step.
constexpr int SteadyChecks = 2;

const QWidget *ownerOf(const QWidget *window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// The frame the window manager puts around `window`. Until it has framed the window once that
// frame is unknown; the owner's frame, drawn by the same window manager, is the best guess.
QMargins expectedFrame(const QWidget *window)
{
    QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QWidget *owner = ownerOf(window);
    if (frame.isNull() && owner && owner->isVisible() && owner->windowHandle())
        frame = owner->windowHandle()->frameMargins();
    return frame;
}

} // namespace

QPoint centreOnDesktop(const QRect &desktop, const QSize &frameSize)
{
    const int left = std::max(0, (desktop.width() - frameSize.width()) / 2);
    const int top = std::max(0, (desktop.height() - frameSize.height()) / 2);
    return desktop.topLeft() + QPoint(left, top);
}

QPoint centreOver(const QRect &ownerFrame, const QSize &windowFrameSize)
{
    // C++ integer division already cuts toward zero, also for a window wider than its owner.
    const int left = ownerFrame.left() + (ownerFrame.width() - windowFrameSize.width()) / 2;
    const int top = ownerFrame.top() + (ownerFrame.height() - windowFrameSize.height()) / 2;
    return QPoint(std::max(left, 0), std::max(top, 0));
}

void placeOverOwner(QWidget *window)
{
    if (Platform::windowSystemPlacesWindows())
        return;
    const QWidget *owner = ownerOf(window);
    const QRect ownerFrame = owner ? owner->frameGeometry() : window->screen()->geometry();
    const QMargins frame = expectedFrame(window);
    const QPoint frameTopLeft = centreOver(ownerFrame, window->size().grownBy(frame));
    // Placed by its client area, which stays where it is put whether or not the window
    // manager has told its frame yet.
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void centreOnScreen(QWidget *window)
{
    const QWidget *owner = ownerOf(window);
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize outer = window->size().grownBy(expectedFrame(window));
    window->move(available.x() + (available.width() - outer.width()) / 2,
                 available.y() + (available.height() - outer.height()) / 2);
}

QRect desktopArea()
{
    QRect area;
    for (const QScreen *screen : QGuiApplication::screens())
        area |= screen->geometry();
    return area;
}

void centreOnDesktopOnceFramed(QWidget *window)
{
    if (Platform::windowSystemPlacesWindows())
        return;
    window->move(centreOnDesktop(desktopArea(), window->frameGeometry().size()));
    auto *frameWatch = new QTimer(window);
    frameWatch->setInterval(FrameCheckInterval);
    QObject::connect(frameWatch, &QTimer::timeout, window,
                     [window, frameWatch, checksLeft = FrameChecks, lastFrame = QMargins(), steady = 0]() mutable {
                         // Asked of the window system each time: the widget keeps the frame it
                         // saw last, which may be from before the window manager framed it.
                         const QWindow *handle = window->windowHandle();
                         const QMargins frame = handle ? handle->frameMargins() : QMargins();
                         steady = !frame.isNull() && frame == lastFrame ? steady + 1 : 0;
                         lastFrame = frame;
                         const bool known = steady >= SteadyChecks;
                         // Without a window manager's frame the first place was already right.
                         if (known || --checksLeft <= 0) {
                             frameWatch->stop();
                             frameWatch->deleteLater();
                         }
                         // Placed by its client area, which goes where it is put whatever the
                         // widget still believes about its frame.
                         if (known) {
                             const QPoint frameTopLeft = centreOnDesktop(desktopArea(), window->size().grownBy(frame));
                             window->setGeometry(
                                 QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
                         }
                     });
    frameWatch->start();
}

} // namespace WindowPlacement
