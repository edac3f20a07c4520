// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QStringList>

namespace Fonts {

namespace {

QFont make(const QString &family, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont verdana(int pixelSize, bool bold)
{
    return make(QStringLiteral("Verdana"), pixelSize, bold);
}

QFont tahoma(int pixelSize, bool bold)
{
    return make(QStringLiteral("Tahoma"), pixelSize, bold);
}

} // namespace Fonts
