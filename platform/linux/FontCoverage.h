// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Whether the fonts installed can write a language, as fontconfig judges it: a font covers a
// language when it has every letter of that language's alphabet (fontconfig's own tables), so
// "fc-list :lang=ja" lists the fonts that could show Japanese texts.
namespace FontCoverage {

// Fontconfig's name of a translation's language: "zh_CN" is "zh-cn", "ja" stays "ja".
QByteArray fontconfigLanguage(const QString &translation);

// Whether some installed font covers `fontconfigLanguage` ("zh-tw" asks for a font with the
// Taiwanese alphabet; one with only "zh-cn" does not do). Asks fontconfig's caches, which
// fontconfig loads once per program: the fonts Qt then finds are the same.
bool covered(const QByteArray &fontconfigLanguage);

} // namespace FontCoverage
