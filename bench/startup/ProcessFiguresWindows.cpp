// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessFigures.h"

#include <windows.h>
#include <psapi.h>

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

long long workingSetKb(bool peak)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return (long long)((peak ? counters.PeakWorkingSetSize : counters.WorkingSetSize) / 1024);
}

} // namespace

namespace ProcessFigures {

double wallClockSeconds()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return seconds(now) - SecondsFrom1601To1970;
}

double ageSeconds()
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

long long residentKb()
{
    return workingSetKb(false);
}

long long peakResidentKb()
{
    return workingSetKb(true);
}

} // namespace ProcessFigures
