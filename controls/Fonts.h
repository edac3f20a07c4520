// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window fonts by pixel size. Verdana and Tahoma are rarely installed on Linux; the
// system's sans-serif stands in for them.
namespace Fonts {

QFont verdana(int pixelSize, bool bold = false);
QFont tahoma(int pixelSize, bool bold = false);

} // namespace Fonts
