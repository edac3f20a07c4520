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

QString &languageFace()
{
    static QString face;
    return face;
}

QFont make(const QString &family, int pixelSize, bool bold, bool windowLineHeight = false)
{
    QFont font;
    if (!languageFace().isEmpty() && !windowLineHeight) {
        // The language's face alone: with any other named first, Qt asks fontconfig for stand-ins
        // once per script the texts use and matches them letter by letter, most of the cost of
        // a Chinese or Japanese start.
        font.setFamilies({languageFace()});
    } else {
        QStringList families{QStringLiteral("DejaVu Sans"),
                             languageFace().isEmpty() ? QStringLiteral("sans-serif") : languageFace()};
        if (installed(family))
            families.prepend(family);
        font.setFamilies(families);
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

void setLanguageFaces(const QStringList &faces)
{
    languageFace().clear();
    for (const QString &face : faces) {
        if (installed(face)) {
            languageFace() = face;
            return;
        }
    }
}

QFont verdana(int pixelSize, bool bold)
{
    return make(QStringLiteral("Verdana"), pixelSize, bold);
}

QFont verdanaWindowLineHeight(int pixelSize, bool bold)
{
    return make(QStringLiteral("Verdana"), pixelSize, bold, true);
}

QFont tahoma(int pixelSize, bool bold)
{
    return make(QStringLiteral("Tahoma"), pixelSize, bold);
}

} // namespace Fonts
