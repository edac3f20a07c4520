// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Text <-> value of a spin edit. The value lives only in the text, shown with one decimal.
namespace SpinText {

// Fixed notation with exactly one decimal, no grouping, leading '-' for negatives. The value is
// first taken to 18 significant digits (half to even; cut instead where rounding would pass the
// largest long double), then cut after the first decimal, rounding up in magnitude when the
// next digit is 5 or more: 8.25 -> 8.3, 7.96 -> 8.0, -0.25 -> -0.3.
QString fromValue(long double value, const QLocale &locale = QLocale());

// Strips the grouping separator, then reads a plain decimal number; anything else reads 0.
long double toValue(const QString &text, const QLocale &locale = QLocale());

// Whether a typed character may go into a spin edit whose text is currently `text`.
bool acceptsTyped(char32_t typed, const QString &text, const QLocale &locale = QLocale());

// What text typed as one key, or committed by an input method, puts into a spin edit whose text
// is `text`: the typed text with a point turned into the locale's decimal separator, or nothing
// when any code point in it would be refused.
std::optional<QString> typedText(const QString &typed, const QString &text, const QLocale &locale = QLocale());

} // namespace SpinText
