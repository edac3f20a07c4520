// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Reads a plain decimal number: optional blanks, optional sign, digits with at most one
// decimal separator, an optional exponent (E or e, optional sign, digits), optional blanks.
// Works in extended precision and never depends on the C library's locale.
namespace DecimalParser {

std::optional<long double> parse(QStringView text, const QString &decimalSeparator);

// The ASCII digit of a Unicode decimal digit (Arabic-Indic digits count too, and those coded
// outside the 16-bit range), or -1.
int digitOf(char32_t codePoint);
int digitOf(QChar ch);

// The code point that starts at `at` of `text` and how many UTF-16 units it takes (one or two).
// A lone surrogate is its own code point.
char32_t codePointAt(QStringView text, qsizetype at, qsizetype *units);

} // namespace DecimalParser
