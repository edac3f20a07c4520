// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiLanguage.h"

#include <QLocale>

namespace UiLanguage {

namespace {

bool serves(const QString &translation, const QLocale &wanted)
{
    const QLocale offered(translation);
    if (offered.language() != wanted.language())
        return false;
    // Only a translation named with its region is kept to that region.
    return !translation.contains(u'_') || offered.territory() == wanted.territory();
}

// QLocale fills in the likely region and script ("pt" is Portuguese of Brazil) and turns
// whatever it does not know into the C locale.
bool known(const QLocale &wanted)
{
    return wanted.language() != QLocale::C && wanted.language() != QLocale::AnyLanguage;
}

} // namespace

QString choose(const QStringList &uiLanguages, const QStringList &translations)
{
    for (const QString &entry : uiLanguages) {
        const QLocale wanted(entry);
        if (!known(wanted))
            continue;
        if (wanted.language() == QLocale::English)
            return {};
        for (const QString &translation : translations) {
            if (serves(translation, wanted))
                return translation;
        }
    }
    return {};
}

bool mayTranslate(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        const QLocale wanted(entry);
        if (known(wanted))
            return wanted.language() != QLocale::English;
    }
    return false;
}

} // namespace UiLanguage
