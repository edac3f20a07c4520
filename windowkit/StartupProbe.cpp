// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupProbe.h"

#include "Platform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr char Variable[] = "HOURWISE_STARTUP_PROBE";
// Set as well, the program ends at once after the report, skipping its orderly close: a
// profiler then counts only what it took to reach the first frame.
constexpr char HaltVariable[] = "HOURWISE_STARTUP_PROBE_HALT";

} // namespace

StartupProbe::StartupProbe(QWidget *window, double launchedAt)
    : QObject(window)
    , m_window(window)
    , m_launchedAt(launchedAt)
{
}

double StartupProbe::elapsedMs() const
{
    return (Platform::wallClockSeconds() - m_launchedAt) * 1000.0;
}

void StartupProbe::watch(QWidget *window)
{
    if (!qEnvironmentVariableIsSet(Variable))
        return;
    bool isNumber = false;
    const double launchedAt = qEnvironmentVariable(Variable).toDouble(&isNumber);
    // A launch time from the last minute; anything else ("1") asks for the process start time.
    const double now = Platform::wallClockSeconds();
    const bool given = isNumber && launchedAt <= now && launchedAt > now - 60;
    auto *probe = new StartupProbe(window, given ? launchedAt : now - Platform::processAgeSeconds());
    // The window's expose goes to its native window, which does not exist yet: watch everything.
    QCoreApplication::instance()->installEventFilter(probe);
}

bool StartupProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && m_exposedMs < 0 && watched == m_window->windowHandle()
        && m_window->windowHandle()->isExposed()) {
        m_exposedMs = elapsedMs();
    } else if (event->type() == QEvent::Paint && watched == m_window && !m_reportQueued) {
        // The window paints first and its children after it; the frame is done, and flushed to
        // the screen, once control is back in the event loop.
        m_reportQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_paintedMs = elapsedMs();
            report();
        });
    }
    return QObject::eventFilter(watched, event);
}

void StartupProbe::report()
{
    // Processor time spent so far: unlike the elapsed times, barely moved by other work on the machine.
    const double cpuMs = Platform::processorSeconds() * 1000.0;
    std::printf("visible_ms %.2f paint_ms %.2f cpu_ms %.2f rss_kb %lld hwm_kb %lld\n", m_exposedMs, m_paintedMs, cpuMs,
                static_cast<long long>(Platform::residentKb()), static_cast<long long>(Platform::peakResidentKb()));
    QStringList narrowed;
    for (const QWidget *control : m_window->findChildren<QWidget *>()) {
        const QFont font = control->font();
        const int stretch = font.stretch();
        if (stretch <= 0 || stretch == QFont::Unstretched)
            continue;
        // The face too, where the narrowed font names one.
        const QString value = QString::number(stretch)
            + (font.styleName().isEmpty() ? QString() : u'/' + font.styleName());
        if (const auto *label = qobject_cast<const QLabel *>(control))
            narrowed << label->text() + u'=' + value;
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            narrowed << button->text() + u'=' + value;
    }
    std::printf("narrowed%s%s\n", narrowed.isEmpty() ? "" : "\t", qPrintable(narrowed.join(u'\t')));
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet(HaltVariable))
        std::_Exit(0);
    QCoreApplication::exit(0);
}
