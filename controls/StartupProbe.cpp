// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupProbe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr char Variable[] = "HOURWISE_STARTUP_PROBE";
// Set as well, the program ends at once after the report, skipping its orderly close: a
// profiler then counts only what it took to reach the first frame.
constexpr char HaltVariable[] = "HOURWISE_STARTUP_PROBE_HALT";

double clockSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The process's start, in seconds on CLOCK_BOOTTIME: field 22 of /proc/self/stat, in clock ticks.
double processStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return clockSeconds(CLOCK_BOOTTIME);
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces; the fields after it are plain.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int StartTimeAfterName = 22 - 3;
    if (fields.size() <= StartTimeAfterName)
        return clockSeconds(CLOCK_BOOTTIME);
    return fields.at(StartTimeAfterName).toDouble() / double(sysconf(_SC_CLK_TCK));
}

// A line of /proc/self/status such as "VmRSS:  12345 kB", as kilobytes.
qint64 statusKb(const QByteArray &status, const QByteArray &key)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

StartupProbe::StartupProbe(QWidget *window, int clock, double launchedAt)
    : QObject(window), m_window(window), m_clock(clock), m_launchedAt(launchedAt)
{
}

double StartupProbe::elapsedMs() const
{
    return (clockSeconds(m_clock) - m_launchedAt) * 1000.0;
}

void StartupProbe::watch(QWidget *window)
{
    if (!qEnvironmentVariableIsSet(Variable))
        return;
    bool isNumber = false;
    const double launchedAt = qEnvironmentVariable(Variable).toDouble(&isNumber);
    // A launch time from the last minute; anything else ("1") asks for the process start time.
    const double now = clockSeconds(CLOCK_REALTIME);
    const bool given = isNumber && launchedAt <= now && launchedAt > now - 60;
    auto *probe = given ? new StartupProbe(window, CLOCK_REALTIME, launchedAt)
                        : new StartupProbe(window, CLOCK_BOOTTIME, processStart());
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
    QFile statusFile(QStringLiteral("/proc/self/status"));
    const QByteArray status = statusFile.open(QIODevice::ReadOnly) ? statusFile.readAll() : QByteArray();
    // Processor time spent so far: unlike the elapsed times, barely moved by other work on the machine.
    const double cpuMs = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) * 1000.0;
    std::printf("visible_ms %.2f paint_ms %.2f cpu_ms %.2f rss_kb %lld hwm_kb %lld\n", m_exposedMs, m_paintedMs,
                cpuMs, statusKb(status, "VmRSS:"), statusKb(status, "VmHWM:"));
    QStringList narrowed;
    for (const QWidget *control : m_window->findChildren<QWidget *>()) {
        const int stretch = control->font().stretch();
        if (stretch <= 0 || stretch == QFont::Unstretched)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            narrowed << label->text() + u'=' + QString::number(stretch);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            narrowed << button->text() + u'=' + QString::number(stretch);
    }
    std::printf("narrowed%s%s\n", narrowed.isEmpty() ? "" : "\t", qPrintable(narrowed.join(u'\t')));
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet(HaltVariable))
        _exit(0);
    QCoreApplication::exit(0);
}
