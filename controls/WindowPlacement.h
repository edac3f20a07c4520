#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes when it is first shown. Sizes are outer (frame) sizes; the divisions cut
// toward zero, as integer division does.
namespace WindowPlacement {

// Centred on the whole desktop (the area of all monitors together): the offset from the
// desktop's top-left corner is (desktop size - window size) / 2, and a negative offset is 0.
QPoint centreOnDesktop(const QRect &desktop, const QSize &frameSize);

// Centred over the owner's outer frame: owner's left + (owner's width - window width) / 2, and
// the same for the top; a negative left or top becomes 0.
QPoint centreOver(const QRect &ownerFrame, const QSize &frameSize);

} // namespace WindowPlacement
