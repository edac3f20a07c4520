// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the program says when it finds no desktop to open its window on, such as in a terminal
// over SSH: one line naming the program and what is missing, in place of Qt's plug-in report.
class NoDisplayNotice
{
    Q_DECLARE_TR_FUNCTIONS(NoDisplayNotice)

public:
    // Whether the notice may stand in for Qt's report. Not when the platform or display was named
    // on purpose (QT_QPA_PLATFORM, -platform, -display), nor when Qt's own diagnostics were asked
    // for (QT_DEBUG_PLUGINS, QT_FATAL_WARNINGS, QT_FATAL_CRITICALS). `arguments` holds the program
    // name first, as the command line does.
    static bool applies(const QStringList &arguments, const QProcessEnvironment &environment);

    // "<program>: cannot open a display: ... (<cause>)", the cause read from DISPLAY and
    // WAYLAND_DISPLAY. No line break at the end.
    static QString line(const QString &program, const QProcessEnvironment &environment);
};
