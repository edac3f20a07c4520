#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace WindowPlacement {

// Where a window's frame goes to sit centred over its owner's frame: the owner's left/top plus
// half the difference in width/height, halves cut toward zero, and a negative result taken as 0
// so the title bar stays reachable. Both sizes are outer sizes, frames included.
QPoint centreOver(const QRect &ownerFrame, const QSize &windowFrameSize);

} // namespace WindowPlacement
