// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MirroredLayout.h"

#include <QWidget>

namespace MirroredLayout {

QRect mirrored(const QRect &rect, int width)
{
    return QRect(width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

void apply(QWidget *container)
{
    if (!container->isRightToLeft())
        return;
    const int width = container->width();
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            child->setGeometry(mirrored(child->geometry(), width));
    }
}

} // namespace MirroredLayout
