// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Which of the program's translations speaks the user's language. The user's interface
// languages come most wanted first, as QLocale::uiLanguages() lists them ("pt-BR", "de",
// "fr-CA", ...); the translations are named as their files are ("de", "pt_BR", ...).
namespace UiLanguage {

// The translation that serves the first of `uiLanguages` that English or a translation can
// serve: a translation without a region serves every region of its language ("de" serves
// "de-AT"), one with a region only that region ("pt_BR" serves "pt-BR" and "pt", whose usual
// region Brazil is, but not "pt-PT"). English, the program's own language, needs none and
// gives an empty name, as does a list in which nothing is served. Names of no known language
// ("C", "xx", empty or malformed ones) are passed over.
QString choose(const QStringList &uiLanguages, const QStringList &translations);

// Whether choose() could give anything but English for `uiLanguages`, whatever translations
// there are: not when the first language it knows is English, nor when it knows none. Listing
// the translations can then be left out.
bool mayTranslate(const QStringList &uiLanguages);

} // namespace UiLanguage
