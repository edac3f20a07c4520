// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace Fonts {

namespace {

// Whether `family` is installed. Qt looks for the stand-ins of a family that is not by asking
// fontconfig afresh for each family, weight and script, among the costliest steps of the start
// (and once more for each script a translation writes); a family left out of the list costs
// nothing, and the stand-in below is then found at once.
bool installed(const QString &family)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

QFont make(const QString &family, int pixelSize, bool bold)
{
    QFont font;
    QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")};
    if (installed(family))
        families.prepend(family);
    font.setFamilies(families);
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
