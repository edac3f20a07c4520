// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

// Right-to-left windows. The windows place their controls at fixed pixels, as read from left to
// right. Qt's layout direction turns what a control draws inside itself (a label's alignment, a
// check box's box, a spin box's arrows) but leaves a child placed by hand where it was put, so
// under a right-to-left language each window reflects its controls once they are built.
namespace MirroredLayout {

// `rect` reflected in an area `width` wide: its right edge stands as far from the area's right
// edge as its left edge stood from the left.
QRect mirrored(const QRect &rect, int width);

// When `container` is laid out right to left, reflects each of its own children within it (not
// their children: a control lays out its parts itself), and turns its left-aligned captions to
// the right. Left to right, nothing changes.
void apply(QWidget *container);

} // namespace MirroredLayout
