// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MirroredLayout.h"

#include <QLabel>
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
        if (child->isWindow())
            continue;
        child->setGeometry(mirrored(child->geometry(), width));
        // A label turns its alignment by the direction of its text, not of the window: a caption
        // of digits or signs ("%") would keep to the left of its box.
        auto *label = qobject_cast<QLabel *>(child);
        if (label && (label->alignment() & Qt::AlignLeft) && !(label->alignment() & Qt::AlignAbsolute))
            label->setAlignment((label->alignment() & ~Qt::AlignLeft) | Qt::AlignRight | Qt::AlignAbsolute);
    }
}

} // namespace MirroredLayout
