// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The accessible objects of our own controls that draw what Qt's widgets would be: the month
// calendar's months and days, and the link label as a link. Each such control installs this
// before a screen reader can ask for it; installing it again does nothing.
namespace AccessibleFactory {

void install();

} // namespace AccessibleFactory
