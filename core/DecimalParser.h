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

// The ASCII digit of a Unicode decimal digit (Arabic-Indic digits count too), or -1.
int digitOf(QChar ch);

} // namespace DecimalParser
