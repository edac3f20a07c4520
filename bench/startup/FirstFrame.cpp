// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstFrame.h"

#include "ProcessFigures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

FirstFrame::FirstFrame(QWidget *window, double launchedAt)
    : QObject(window)
    , m_window(window)
    , m_launchedAt(launchedAt)
{
}

void FirstFrame::watch(QWidget *window)
{
    const char *value = std::getenv("HOURWISE_STARTUP_PROBE");
    if (!value)
        return;
    // A launch time from the last minute; anything else asks for the process's start.
    const double given = std::atof(value);
    const double now = ProcessFigures::wallClockSeconds();
    const double launchedAt = given <= now && given > now - 60 ? given : now - ProcessFigures::ageSeconds();
    // The expose goes to the native window, which does not exist yet: watch everything, as the
    // program's probe does, so that both pay the same for it.
    QCoreApplication::instance()->installEventFilter(new FirstFrame(window, launchedAt));
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && m_exposedMs < 0 && watched == m_window->windowHandle()
        && m_window->windowHandle()->isExposed()) {
        m_exposedMs = (ProcessFigures::wallClockSeconds() - m_launchedAt) * 1000.0;
    } else if (event->type() == QEvent::Paint && watched == m_window && !m_reportQueued) {
        // The children paint after the window; the frame is done once the event loop is back.
        m_reportQueued = true;
        QTimer::singleShot(0, this, [this] { report((ProcessFigures::wallClockSeconds() - m_launchedAt) * 1000.0); });
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrame::report(double paintedMs)
{
    std::printf("visible_ms %.2f paint_ms %.2f cpu_ms %.2f rss_kb %lld hwm_kb %lld\n", m_exposedMs, paintedMs,
                ProcessFigures::processorSeconds() * 1000.0, ProcessFigures::residentKb(),
                ProcessFigures::peakResidentKb());
    std::fflush(stdout);
    if (std::getenv("HOURWISE_STARTUP_PROBE_HALT"))
        std::_Exit(0);
    QCoreApplication::exit(0);
}
