// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// The yardsticks' own start-up probe, so that they link nothing of the program: reports on
// standard output, in the program's form, the milliseconds from launch to the window's first
// expose and to its first painted frame, the processor time used by then and the memory held,
// and ends the process. Only when HOURWISE_STARTUP_PROBE is set, as for the program: its value is
// the launch time in seconds since the epoch, or anything else (1) for the process's own start;
// with HOURWISE_STARTUP_PROBE_HALT set too it ends at once, without closing anything.
class FirstFrame : public QObject
{
public:
    // Watches `window` if the variable is set; call before the window is shown.
    static void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstFrame(QWidget *window, double launchedAt);
    void report(double paintedMs);

    QWidget *m_window;
    double m_launchedAt;
    double m_exposedMs = -1;
    bool m_reportQueued = false;
};
