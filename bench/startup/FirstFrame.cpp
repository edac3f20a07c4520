// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

double secondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Seconds since the process started: field 22 of /proc/self/stat, in clock ticks since boot.
double processAge()
{
    char line[1024] = {};
    FILE *stat = std::fopen("/proc/self/stat", "r");
    if (!stat)
        return 0;
    const size_t length = std::fread(line, 1, sizeof line - 1, stat);
    std::fclose(stat);
    line[length] = '\0';
    // The command name in parentheses may hold spaces; the 20th field after it is the start.
    const char *field = std::strrchr(line, ')');
    for (int i = 0; field && i < 20; ++i)
        field = std::strchr(field + 1, ' ');
    if (!field)
        return 0;
    return secondsOf(CLOCK_BOOTTIME) - std::strtod(field + 1, nullptr) / double(sysconf(_SC_CLK_TCK));
}

// A "VmRSS:  12345 kB" line of /proc/self/status, in kilobytes; -1 where there is none.
long long statusKb(const char *key)
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long long kb = -1;
    const size_t keyLength = std::strlen(key);
    while (kb < 0 && std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, keyLength) == 0)
            kb = std::atoll(line + keyLength);
    }
    std::fclose(status);
    return kb;
}

} // namespace

FirstFrame::FirstFrame(QWidget *window, double launchedAt)
    : QObject(window), m_window(window), m_launchedAt(launchedAt)
{
}

void FirstFrame::watch(QWidget *window)
{
    const char *value = std::getenv("HOURWISE_STARTUP_PROBE");
    if (!value)
        return;
    // A launch time from the last minute; anything else asks for the process's start.
    const double given = std::atof(value);
    const double now = secondsOf(CLOCK_REALTIME);
    const double launchedAt = given <= now && given > now - 60 ? given : now - processAge();
    // The expose goes to the native window, which does not exist yet: watch everything, as the
    // program's probe does, so that both pay the same for it.
    QCoreApplication::instance()->installEventFilter(new FirstFrame(window, launchedAt));
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && m_exposedMs < 0 && watched == m_window->windowHandle()
        && m_window->windowHandle()->isExposed()) {
        m_exposedMs = (secondsOf(CLOCK_REALTIME) - m_launchedAt) * 1000.0;
    } else if (event->type() == QEvent::Paint && watched == m_window && !m_reportQueued) {
        // The children paint after the window; the frame is done once the event loop is back.
        m_reportQueued = true;
        QTimer::singleShot(0, this, [this] { report((secondsOf(CLOCK_REALTIME) - m_launchedAt) * 1000.0); });
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrame::report(double paintedMs)
{
    std::printf("visible_ms %.2f paint_ms %.2f cpu_ms %.2f rss_kb %lld hwm_kb %lld\n", m_exposedMs,
                paintedMs, secondsOf(CLOCK_PROCESS_CPUTIME_ID) * 1000.0, statusKb("VmRSS:"), statusKb("VmHWM:"));
    std::fflush(stdout);
    if (std::getenv("HOURWISE_STARTUP_PROBE_HALT"))
        std::_Exit(0);
    QCoreApplication::exit(0);
}
