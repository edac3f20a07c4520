// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// Money amounts are signed 64-bit counts of ten-thousandths of the currency unit.
namespace MoneyText {

constexpr qint64 Scale = 10000;

// How many decimals the locale's currency shows (2 for the euro, 0 for the yen).
int currencyDecimals(const QLocale &locale = QLocale());

// The amount in units of 10^-decimals, rounded half to even on the integer (decimals 0..4).
qint64 roundToDecimals(qint64 tenThousandths, int decimals);

// The amount in the locale's money format: symbol and placement, grouping, the currency's
// decimals and the locale's pattern for negative amounts.
QString format(qint64 tenThousandths, const QLocale &locale = QLocale());

// The bare number shown while editing: sign, digits and decimal separator, no symbol, no grouping.
QString bareNumber(qint64 tenThousandths, const QLocale &locale = QLocale());

// Removes the currency symbol (any case), grouping and blanks, then reads the rest, sign and
// brackets included, to four decimals. Text that is then empty or does not convert gives 0.
qint64 parse(const QString &text, const QLocale &locale = QLocale());

// Whether a typed printable character may go in at `position` of a money field.
bool acceptsTyped(QChar typed, int position, const QLocale &locale = QLocale());

} // namespace MoneyText
