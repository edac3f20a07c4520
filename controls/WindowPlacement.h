#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace WindowPlacement {

// Where a window goes when it is centred over its owner: both measured by their outer frames,
// the halves cut toward zero, and a negative coordinate taken as 0.
QPoint centreOver(const QRect &ownerFrame, const QSize &windowFrameSize);

} // namespace WindowPlacement
