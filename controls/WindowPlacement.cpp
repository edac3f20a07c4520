#include "WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

QPoint centreOver(const QRect &ownerFrame, const QSize &windowFrameSize)
{
    // C++ integer division already truncates toward zero, as required for odd negative differences.
    const int left = ownerFrame.left() + (ownerFrame.width() - windowFrameSize.width()) / 2;
    const int top = ownerFrame.top() + (ownerFrame.height() - windowFrameSize.height()) / 2;
    return QPoint(std::max(left, 0), std::max(top, 0));
}

} // namespace WindowPlacement
