// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoDisplayNotice.h"

namespace {

// Qt reads a non-zero number as "on" for its debugging switches.
bool switchedOn(const QProcessEnvironment &environment, const QString &name)
{
    return environment.value(name).trimmed().toInt() != 0;
}

// A variable's value as shown in the line: control characters (a line break, a terminal escape)
// would split the line or act on the terminal, so they show as '?'.
QString shown(const QString &value)
{
    QString text = value;
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    return text;
}

} // namespace

bool NoDisplayNotice::applies(const QStringList &arguments, const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return false;
    if (switchedOn(environment, QStringLiteral("QT_DEBUG_PLUGINS"))
        || switchedOn(environment, QStringLiteral("QT_FATAL_WARNINGS"))
        || switchedOn(environment, QStringLiteral("QT_FATAL_CRITICALS")))
        return false;
    // Qt takes these options with one dash or two, and their value as the next argument.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QString option = arguments.at(i);
        if (option.startsWith(QLatin1String("--")))
            option.remove(0, 1);
        if (option == QLatin1String("-platform") || option == QLatin1String("-display"))
            return false;
    }
    return true;
}

QString NoDisplayNotice::line(const QString &program, const QProcessEnvironment &environment)
{
    const QString display = shown(environment.value(QStringLiteral("DISPLAY")));
    const QString wayland = shown(environment.value(QStringLiteral("WAYLAND_DISPLAY")));
    QString cause;
    if (display.isEmpty() && wayland.isEmpty())
        cause = tr("DISPLAY and WAYLAND_DISPLAY are not set");
    else if (wayland.isEmpty())
        cause = tr("DISPLAY=%1 does not answer").arg(display);
    else if (display.isEmpty())
        cause = tr("WAYLAND_DISPLAY=%1 does not answer").arg(wayland);
    else
        cause = tr("DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer").arg(display, wayland);
    //: %1 is the program's command name, %2 the cause.
    return tr("%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)").arg(shown(program), cause);
}
