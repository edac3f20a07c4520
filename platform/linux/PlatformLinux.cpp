// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include "FontCoverage.h"
#include "FontconfigLanguage.h"
#include "NoDisplayGuard.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>

namespace Platform {

void beforeApplication(int argc, char *argv[], void (*installTranslation)())
{
    FontconfigLanguage::settle(); // before the first font is looked up
    NoDisplayGuard::watch(argc, argv, installTranslation); // no desktop: one line and status 1, not an abort
}

void afterApplication()
{
    NoDisplayGuard::release();
}

FormatLocales regionalFormats()
{
    return FormatLocales::fromEnvironment(QProcessEnvironment::systemEnvironment());
}

QStringList uiLanguages()
{
    // Qt reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
    return QLocale::system().uiLanguages();
}

bool fontsCover(const QString &language)
{
    // Fontconfig depends on a set of fonts that writes Latin and Cyrillic letters, so those need
    // no asking (nor fontconfig loading its caches before Qt would). Arabic, Hebrew, Chinese,
    // Japanese, Korean and Devanagari come with fonts of their own, or not at all.
    const QLocale::Script script = QLocale(language).script();
    if (script == QLocale::LatinScript || script == QLocale::CyrillicScript)
        return true;
    return FontCoverage::covered(FontCoverage::fontconfigLanguage(language));
}

QString qtTranslationsFolder()
{
    // Debian installs them with Qt (qt6-translations-l10n).
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool windowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace Platform
