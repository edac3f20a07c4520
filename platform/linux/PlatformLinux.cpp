// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include "FontconfigLanguage.h"
#include "GtkAccessibilityBridge.h"
#include "NoDisplayGuard.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>

namespace Platform {

void beforeApplication(int argc, char *argv[], void (*installTranslation)())
{
    FontconfigLanguage::settle(); // before the first font is looked up
    GtkAccessibilityBridge::keepOut(); // Qt's bridge serves screen readers, on GNOME's GTK theme too
    NoDisplayGuard::watch(argc, argv, installTranslation); // no desktop: one line and status 1, not an abort
}

void afterApplication()
{
    NoDisplayGuard::release();
    GtkAccessibilityBridge::restore();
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
