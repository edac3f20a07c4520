// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiLanguage.h"

#include <QLocale>

namespace UiLanguage {

namespace {

// A translation named with its region, in a script its language does not usually use: Chinese
// is written in Simplified characters unless the region says otherwise.
bool unusualScript(const QLocale &offered)
{
    return offered.script() != QLocale(offered.language()).script();
}

// The translation that serves `wanted` best: one named with its region, else one without a
// region, else one whose unusual script `wanted` writes. Empty when none does.
QString servedBy(const QLocale &wanted, const QStringList &translations)
{
    // Reading a name into a QLocale is the costly step: only translations named with the wanted
    // language's code are read.
    const QString code = QLocale::languageToCode(wanted.language());
    QString anyRegion;
    QString sameScript;
    for (const QString &translation : translations) {
        if (translation.section(u'_', 0, 0) != code)
            continue;
        const QLocale offered(translation);
        if (offered.language() != wanted.language())
            continue;
        if (!translation.contains(u'_')) {
            if (anyRegion.isEmpty())
                anyRegion = translation;
        } else if (offered.territory() == wanted.territory()) {
            return translation;
        } else if (sameScript.isEmpty() && offered.script() == wanted.script() && unusualScript(offered)) {
            sameScript = translation;
        }
    }
    return anyRegion.isEmpty() ? sameScript : anyRegion;
}

// QLocale fills in the likely region and script ("pt" is Portuguese of Brazil) and turns
// whatever it does not know into the C locale.
bool known(const QLocale &wanted)
{
    return wanted.language() != QLocale::C && wanted.language() != QLocale::AnyLanguage;
}

} // namespace

QString choose(const QStringList &uiLanguages, const QStringList &translations, const Shown &shown)
{
    // Qt lists one language in several forms ("ja-JP", "ja-Jpan-JP", "ja"): the fonts are
    // asked about each translation once.
    QStringList unshown;
    for (const QString &entry : uiLanguages) {
        const QLocale wanted(entry);
        if (!known(wanted))
            continue;
        if (wanted.language() == QLocale::English)
            return {};
        const QString translation = servedBy(wanted, translations);
        if (translation.isEmpty() || unshown.contains(translation))
            continue;
        if (!shown || shown(translation))
            return translation;
        unshown << translation;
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

bool isRightToLeft(const QString &translation)
{
    return !translation.isEmpty() && QLocale(translation).textDirection() == Qt::RightToLeft;
}

} // namespace UiLanguage
