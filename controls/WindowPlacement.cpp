#include "WindowPlacement.h"

#include <QtGlobal>

namespace WindowPlacement {

QPoint centreOnDesktop(const QRect &desktop, const QSize &frameSize)
{
    const int left = qMax(0, (desktop.width() - frameSize.width()) / 2);
    const int top = qMax(0, (desktop.height() - frameSize.height()) / 2);
    return desktop.topLeft() + QPoint(left, top);
}

QPoint centreOver(const QRect &ownerFrame, const QSize &frameSize)
{
    const int left = ownerFrame.left() + (ownerFrame.width() - frameSize.width()) / 2;
    const int top = ownerFrame.top() + (ownerFrame.height() - frameSize.height()) / 2;
    return QPoint(qMax(0, left), qMax(0, top));
}

} // namespace WindowPlacement
