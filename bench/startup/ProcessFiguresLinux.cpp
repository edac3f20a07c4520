// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessFigures.h"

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

namespace ProcessFigures {

double wallClockSeconds()
{
    return secondsOf(CLOCK_REALTIME);
}

// Field 22 of /proc/self/stat, in clock ticks since boot.
double ageSeconds()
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

double processorSeconds()
{
    return secondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

long long residentKb()
{
    return statusKb("VmRSS:");
}

long long peakResidentKb()
{
    return statusKb("VmHWM:");
}

} // namespace ProcessFigures
