// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Fontconfig, which finds the fonts, takes the language to find them for from FC_LANG, else
// LC_ALL, LC_CTYPE or LANG. A name it cannot read there (".UTF-8", a 10,000-letter value) it
// reports on the terminal and passes over, falling back to English. Naming the languages it
// would use in FC_LANG before the fonts are first looked up keeps the terminal quiet and the
// fonts the same.
namespace FontconfigLanguage {

// The value fontconfig reads, from the values of FC_LANG, LC_ALL, LC_CTYPE and LANG: the first
// that is not empty, LC_CTYPE passed over when it names a codeset alone ("UTF-8").
QByteArray valueRead(const QByteArray &fcLang, const QByteArray &lcAll, const QByteArray &lcCtype,
                     const QByteArray &lang);

// Whether fontconfig reads one name without a complaint: C, POSIX, or
// language[_territory][.codeset][@modifier] with a language of two or three letters.
bool readable(const QByteArray &name);

// For a colon-separated list that fontconfig would complain about, the names it would use in
// its place: the readable ones, or "en" when none is. Empty when there is nothing to complain about.
QByteArray quietReplacement(const QByteArray &value);

// Sets FC_LANG to the quiet replacement of what fontconfig would read, where there is one.
// Call before the application object is made.
void settle();

} // namespace FontconfigLanguage
