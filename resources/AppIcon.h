// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own picture: window and taskbar icon, and the About window's picture.
namespace AppIcon {

QIcon icon();
QPixmap pixmap(int size);

} // namespace AppIcon
