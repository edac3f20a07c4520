// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIcon.h"

namespace AppIcon {

QIcon icon()
{
    QIcon result;
    result.addFile(QStringLiteral(":/icons/hourwise-16.png"), QSize(16, 16));
    result.addFile(QStringLiteral(":/icons/hourwise-32.png"), QSize(32, 32));
    return result;
}

QPixmap pixmap(int size)
{
    return icon().pixmap(size, size);
}

} // namespace AppIcon
