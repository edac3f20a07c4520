// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The warnings the time ranges answer with, as the user reads them, and the texts of the boxes a
// test has seen, each checked to be the warning kind of box with one OK button.
#include "ModalDialogWatcher.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace RangeWarnings {

inline const QString StartWork =
    QStringLiteral("Start time of working hours cannot be the same or above its end time.");
inline const QString EndWork = QStringLiteral("End time of work hours cannot be the same or below its start time.");
inline const QString OverEarly =
    QStringLiteral("Start time of overtime cannot be earlier than the end time of work hours.");
inline const QString OverStart = QStringLiteral("Start time of overtime cannot be the same or above its end time.");
inline const QString OverEnd = QStringLiteral("End time of overtime cannot be the same or below its start time.");

inline QStringList texts(const ModalDialogWatcher &watcher)
{
    QStringList out;
    for (const auto &s : watcher.seen) {
        if (s.title != QLatin1String("Warning") || s.buttons != QStringList{QStringLiteral("OK")}
            || s.icon != int(QMessageBox::Warning))
            out << QStringLiteral("unexpected box: ") + s.title + QLatin1Char('/') + s.buttons.join(QLatin1Char(','));
        out << s.text;
    }
    return out;
}

} // namespace RangeWarnings
