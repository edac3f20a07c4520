// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Which of the program's translations speaks the user's language. The user's interface
// languages come most wanted first, as QLocale::uiLanguages() lists them ("pt-BR", "de",
// "fr-CA", ...); the translations are named as their files are ("de", "pt_BR", ...).
namespace UiLanguage {

// Whether the system can show a translation's texts, named as its file is ("ja"): without fonts
// for its script its letters would be empty boxes.
using Shown = std::function<bool(const QString &translation)>;

// The translation that serves the first of `uiLanguages` that English or a translation can
// serve. A translation named with a region serves that region first ("pt_BR" serves "pt-BR" and
// "pt", whose usual region Brazil is); one without a region serves the other regions of its
// language ("pt" serves "pt-PT" and "pt-AO"); and one written in a script its language does not
// usually use serves every region that writes that script ("zh_TW", Traditional Chinese, serves
// "zh-HK"). English, the program's own language, needs none and gives an empty name, as does a
// list in which nothing is served. Names of no known language ("C", "xx", empty or malformed
// ones) are passed over, and so is a language whose translation `shown` says the system cannot
// show: the next one listed is chosen, or English.
QString choose(const QStringList &uiLanguages, const QStringList &translations, const Shown &shown = {});

// Whether choose() could give anything but English for `uiLanguages`, whatever translations
// there are: not when the first language it knows is English, nor when it knows none. Listing
// the translations can then be left out.
bool mayTranslate(const QStringList &uiLanguages);

// Whether a translation, named as its file is ("ar", "he"), is written from right to left, so
// that the windows showing it read from the right. English reads from the left.
bool isRightToLeft(const QString &translation);

} // namespace UiLanguage
