// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the yardsticks' probe asks of the system about their own process, answered by the part
// for the system they are built for (ProcessFiguresLinux.cpp, ProcessFiguresWindows.cpp).
namespace ProcessFigures {

// Seconds since the epoch, as finely as the system tells them.
double wallClockSeconds();
// Seconds since the process started.
double ageSeconds();
// Processor time the process has used, in seconds.
double processorSeconds();
// The memory the process holds now, and the most it has held, in kilobytes (-1: unknown).
long long residentKb();
long long peakResidentKb();

} // namespace ProcessFigures
