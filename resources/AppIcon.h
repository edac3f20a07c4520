// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The program's own picture: window and taskbar icon, and the About window's picture. It comes
// as a picture per size, each drawn for its size (the SVG's renderings and the hand-drawn 16
// and 32 pixel ones), so that it stays sharp on scaled displays.
namespace AppIcon {

// Every size, for window systems to pick from.
QIcon icon();

// The picture `size` pixels square on a display with `devicePixelRatio` device pixels to a
// pixel: the one drawn for exactly that many device pixels where there is one, otherwise the
// nearest larger one scaled down.
QPixmap pixmap(int size, qreal devicePixelRatio = 1.0);

// The sizes in device pixels that have a picture of their own.
QList<int> sizes();

} // namespace AppIcon
