// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

// The window fonts by pixel size. Verdana and Tahoma are rarely installed on Linux; the
// system's sans-serif stands in for them.
namespace Fonts {

// Sets every window font made from now on in the first of `faces` that is installed, or, with
// none installed or none given, in the faces above. For a language whose letters those faces
// lack, the whole window is then set in a face of its own, as that language's desktops set
// their whole interface.
void setLanguageFaces(const QStringList &faces);

QFont verdana(int pixelSize, bool bold = false);

// As verdana(), for a control laid out by its font's line height in a room made for the window
// fonts (the Calendar's months): the language's own face, where there is one, is named after the
// window font's instead of in its place, so that the line height stays the window font's.
QFont verdanaWindowLineHeight(int pixelSize, bool bold = false);

QFont tahoma(int pixelSize, bool bold = false);

} // namespace Fonts
