// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Measures how long the program takes to show its window, for bench/startup.sh. Only when the
// environment variable HOURWISE_STARTUP_PROBE is set: it then prints, on standard output, the
// milliseconds from launch to the window's first expose and to its first painted frame, the
// processor time used by then, and the resident memory at that point, and ends the program (at
// once, without closing anything, when HOURWISE_STARTUP_PROBE_HALT is set too). A second line,
// "narrowed", lists the captions set in a narrower font to fit, as tab-separated CAPTION=STRETCH
// (CAPTION=STRETCH/STYLE where the font names its face),
// so that the benchmark's stock form can be given the same fonts. Without the variable it does
// nothing.
//
// The variable's value is the launch time as seconds since the epoch (bash's $EPOCHREALTIME, taken
// just before the program is started); any other value, such as 1, measures from the process's
// start time as the system keeps it (on Linux only as fine as the kernel's clock tick).
class StartupProbe : public QObject
{
    Q_OBJECT
public:
    // Watches `window` if the variable is set; call before the window is shown.
    static void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StartupProbe(QWidget *window, double launchedAt);
    double elapsedMs() const;
    void report();

    QWidget *m_window;
    double m_launchedAt; // seconds since the epoch
    double m_exposedMs = -1;
    double m_paintedMs = -1;
    bool m_reportQueued = false;
};
