// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// Text <-> value of a float edit.
namespace FloatText {

// The shortest general form with up to 15 significant digits: 0 -> "0", 12.5 -> "12.5".
QString fromValue(long double value, const QLocale &locale = QLocale());

// The whole text as a number with the locale's decimal separator, blanks around allowed.
std::optional<long double> toValue(const QString &text, const QLocale &locale = QLocale());

} // namespace FloatText
