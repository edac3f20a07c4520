// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's texts in the user's language. The translations are built into the program
// (":/i18n/hourwise_<language>.qm"); Qt's own texts (the buttons of the message boxes, the
// menus of the edit fields, --help's headings) come from Qt's translations, which Debian
// installs in Qt's translations folder and the Windows program carries built in. English, the language of the sources,
// needs neither.
class UiTranslator
{
public:
    UiTranslator() = delete;

    // The languages the program is translated into, as named by their files ("de", "pt_BR").
    static QStringList languages();

    // Installs the translation that suits the user's interface languages in their order of
    // preference (on Linux LANGUAGE, then LC_ALL, LC_MESSAGES, LANG; on Windows the display
    // languages), or none. Once there are windows to show the texts in, languages that the fonts
    // installed cannot show are passed over. Returns the language installed, or an empty string
    // for English.
    static QString installForUser();

    // Installs `language`'s translations in place of those installed before; an empty string
    // goes back to English. False when the program has no such translation. Qt's translation
    // is added where it is found, for the language or else for its usual region ("pt" takes
    // Qt's "pt_BR"), and otherwise left out: Qt's texts then stay English. The application's
    // layout direction follows the texts installed: right to left for Arabic and Hebrew, left
    // to right for every other language and for English. Window fonts made afterwards are set
    // in the language's own face where the window fonts cannot write it (Platform::languageFaces).
    static bool install(const QString &language);
};
