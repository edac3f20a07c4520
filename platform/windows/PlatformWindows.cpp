// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include <QLocale>

#include <windows.h>
#include <psapi.h>

namespace Platform {

namespace {

// A FILETIME counts 100-nanosecond steps; from 1601 where it is a point in time.
double seconds(const FILETIME &time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return double(value.QuadPart) / 1e7;
}

constexpr double SecondsFrom1601To1970 = 11644473600.0;

// The working set, Windows' name for the memory a process holds, now or at its most.
qint64 workingSetKb(bool peak)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return qint64((peak ? counters.PeakWorkingSetSize : counters.WorkingSetSize) / 1024);
}

} // namespace

void beforeApplication(int, char *[], void (*)())
{
    // A Windows session always has its desktop: nothing to guard.
}

void afterApplication()
{
}

FormatLocales regionalFormats()
{
    // Qt's system locale asks Windows for every format, with the changes the user made in the
    // Region settings (decimal symbol, currency format, time format, first day of week), which
    // the locale data of one named locale would lose. Every control follows it as the default.
    return {};
}

QStringList uiLanguages()
{
    // The Windows display languages, in the order the user put them.
    return QLocale::system().uiLanguages();
}

bool fontsCover(const QString &)
{
    // Windows carries fonts for every script of its display languages, and falls back on them.
    return true;
}

QStringList languageFaces(const QString &)
{
    // Windows links a face for every script to the window fonts by itself.
    return {};
}

QString qtTranslationsFolder()
{
    // Windows has no shared folder of Qt's translations: they are built into the program.
    return QStringLiteral(":/qt-i18n");
}

bool windowSystemPlacesWindows()
{
    return false;
}

double wallClockSeconds()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return seconds(now) - SecondsFrom1601To1970;
}

double processAgeSeconds()
{
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    GetSystemTimePreciseAsFileTime(&now);
    return seconds(now) - seconds(created);
}

double processorSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    return seconds(kernel) + seconds(user);
}

qint64 residentKb()
{
    return workingSetKb(false);
}

qint64 peakResidentKb()
{
    return workingSetKb(true);
}

} // namespace Platform
