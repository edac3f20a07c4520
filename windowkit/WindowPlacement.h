// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace WindowPlacement {

// Where a window goes when it is centred on the whole desktop (the area of all monitors
// together): the offset from the desktop's corner is half the difference in size, cut toward
// zero, and a negative offset is 0. Sizes are outer (frame) sizes.
QPoint centreOnDesktop(const QRect &desktop, const QSize &frameSize);

// Where a window goes when it is centred over its owner: both measured by their outer frames,
// the halves cut toward zero, and a negative coordinate taken as 0.
QPoint centreOver(const QRect &ownerFrame, const QSize &windowFrameSize);

// Places a side window centred over the window that owns it (or over its screen without one).
void placeOverOwner(QWidget *window);

// Centres a dialog on the free area (without panels and docks) of its owner's screen, or of the
// primary screen without an owner, by its outer frame.
void centreOnScreen(QWidget *window);

// The whole area of all monitors together.
QRect desktopArea();

// Centres a window that is being shown on the whole desktop. A window manager adds its frame
// only after the window is mapped, so this first place goes by the outer size known now; once
// the frame becomes known (looked for during the next ten seconds) the place is corrected, once.
void centreOnDesktopOnceFramed(QWidget *window);

} // namespace WindowPlacement
