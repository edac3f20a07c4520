// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatLocales.h"

#include <QString>
#include <QStringList>

class QObject;

// What the program asks of the operating system, answered by the part for the system it is built
// for (linux/ or windows/). Everything else is the same on every system, or Qt hides the
// difference (the beep, handing a link to the user's mail program or browser).
namespace Platform {

// Runs before the application object is made. `installTranslation` installs the user's
// translation; the Linux part uses it for the one line it prints when no desktop can be reached.
void beforeApplication(int argc, char *argv[], void (*installTranslation)());
// Runs right after the application object is made.
void afterApplication();

// The locales the user chose for money, numbers and times: Linux reads the POSIX LC_* settings
// category by category; Windows leaves every category to Qt's system locale, which reads the
// user's Region settings with their own changes.
FormatLocales regionalFormats();

// The user's interface languages, most wanted first ("pt-BR", "de", ...).
QStringList uiLanguages();

// Whether the fonts installed can show texts in `language`, a translation's name ("ja", "zh_TW"):
// where they cannot, its letters would come out as empty boxes.
bool fontsCover(const QString &language);

// The faces, most wanted first, that the windows are set in for `language` where the window
// fonts lack its letters (Chinese, Japanese, Korean, Devanagari); empty where they have them, or
// where the system finds a face for each letter by itself.
QStringList languageFaces(const QString &language);

// Where Qt's own translations (qtbase_<language>.qm) are.
QString qtTranslationsFolder();

// Whether the window system places windows itself, as Wayland compositors do: a program can
// neither choose nor learn where its windows are, so nothing may try to move them there.
bool windowSystemPlacesWindows();

// Sets the floating-point environment the figures are worked out in: round to nearest, ties to
// even, every exception masked (the program checks its results itself), a 64-bit significand
// for long doubles. At start-up, and again before every event handler, since code that is not
// ours may change it inside the process.
void setFloatingPointEnvironment();

// Has the screen reader speak `text` at once, as news from `source`, the object that holds the
// keyboard focus, which keeps it: a result the user asked for, or a selection that moved. Qt 6.8
// and later send it as an announcement; before that, Linux tells it as a change of the focused
// object's description, which Orca speaks, and Windows raises UI Automation's notification.
// Nothing is sent while no screen reader listens.
void announce(QObject *source, const QString &text);

// What the start-up probe (bench/startup.sh) measures the program with.
// Seconds since the epoch, as finely as the system tells them.
double wallClockSeconds();
// How long ago the process started, in seconds, as finely as the system keeps it.
double processAgeSeconds();
// Processor time the process has used, in seconds.
double processorSeconds();
// The memory the process holds now, and the most it has held, in kilobytes (-1: unknown).
qint64 residentKb();
qint64 peakResidentKb();

} // namespace Platform
