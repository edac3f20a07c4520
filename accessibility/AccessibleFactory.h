// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The accessible objects of our own controls that draw what Qt's widgets would be: the month
// calendar's months and days, and the link label as a link. The program installs this at
// start-up, before it builds a window, so that a screen reader never meets those controls
// without it; installing it again does nothing.
namespace AccessibleFactory {

void install();

} // namespace AccessibleFactory
