// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MoneySymbols.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Money amounts are signed 64-bit counts of ten-thousandths of the currency unit, written and
// read with the money symbols alone: the number format plays no part.
namespace MoneyText {

constexpr qint64 Scale = 10000;

// The amount in units of 10^-decimals, rounded half to even on the integer (decimals 0..4).
qint64 roundToDecimals(qint64 tenThousandths, int decimals);

// The amount in the money format: symbol and placement, grouping, the currency's decimals and
// the pattern for negative amounts.
QString format(qint64 tenThousandths, const MoneySymbols &symbols);

// The bare number shown while editing: sign, digits and decimal separator, no symbol, no grouping.
QString bareNumber(qint64 tenThousandths, const MoneySymbols &symbols);

// Removes the currency symbol (any case), grouping and blanks, then reads the rest, sign and
// brackets included, to four decimals. Text that is then empty or does not convert gives 0.
qint64 parse(const QString &text, const MoneySymbols &symbols);

// Whether a typed printable character may go in at `position` of a money field.
bool acceptsTyped(char32_t typed, int position, const MoneySymbols &symbols);

// Whether text typed as one key or committed by an input method may go in at `position` of a
// money field whose text is `text` once the selection is gone: only when every code point in it
// would be accepted where it lands, and it brings no second decimal separator.
bool acceptsTypedText(const QString &typed, const QString &text, int position, const MoneySymbols &symbols);

// Pasted or dropped text read as one amount, for `position` of a money field whose text is `text`
// once the selection is gone: what goes in (the sign, the digits and, where the amount has one,
// the money's decimal separator), or nothing where the text is no amount (letters, an exponent,
// more digits than an amount holds), could be read two ways, or would not make an amount where it
// lands. The currency symbol, brackets for a negative amount and grouping are taken off. A mark
// followed by anything but a group of three digits is no grouping, so "1234.50" reads as a
// decimal in every locale; "1.234" is 1234 where "." groups, 1.234 where it is the decimal
// separator, and could be either where it is neither.
std::optional<QString> readPasted(const QString &pasted, const QString &text, int position,
                                  const MoneySymbols &symbols);

} // namespace MoneyText
