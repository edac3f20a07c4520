// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include <QLocale>

namespace Platform {

void beforeApplication(int, char *[], void (*)())
{
    // A Windows session always has its desktop: nothing to guard.
}

void afterApplication()
{
}

FormatLocales regionalFormats()
{
    // Qt's system locale asks Windows for every format, with the changes the user made in the
    // Region settings (decimal symbol, currency format, time format, first day of week), which
    // the locale data of one named locale would lose. Every control follows it as the default.
    return {};
}

QStringList uiLanguages()
{
    // The Windows display languages, in the order the user put them.
    return QLocale::system().uiLanguages();
}

bool fontsCover(const QString &)
{
    // Windows carries fonts for every script of its display languages, and falls back on them.
    return true;
}

QString qtTranslationsFolder()
{
    // Windows has no shared folder of Qt's translations: they are built into the program.
    return QStringLiteral(":/qt-i18n");
}

bool windowSystemPlacesWindows()
{
    return false;
}

} // namespace Platform
