// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns a start with no desktop to open a window on (a terminal over SSH, DISPLAY=:999 with no
// server there) into one plain line on standard error and exit status 1. Left alone, Qt prints
// its plug-in report, which advises reinstalling, and aborts, which may leave a core dump.
//
// Wrap the construction of the application object: watch() before it, release() after it. In
// between, Qt's messages are held back. Should Qt give up while neither DISPLAY nor
// WAYLAND_DISPLAY leads to a window system that answers, the program prints NoDisplayNotice's
// line and ends with 1. Should Qt give up for any other reason, with a desktop in reach, its own
// report and abort follow as usual.
class NoDisplayGuard
{
public:
    // Starts holding messages back, unless NoDisplayNotice does not apply to this start.
    // `installTranslation` (may be null) puts the user's language in place for the line.
    static void watch(int argc, char *argv[], void (*installTranslation)());
    // Lets the held messages through, in their order, and stops watching.
    static void release();
};
