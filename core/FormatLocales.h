// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MoneySymbols.h"

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

// The locale of each kind of regional format, as the environment sets them: money follows the
// monetary category, numbers the numeric one, times, dates and weeks the time one. A category is
// named by the first of LC_ALL, its own variable and LANG that is set and not empty, in the
// POSIX order. The language of the texts (LANGUAGE, LC_MESSAGES) plays no part: Qt's system
// locale takes its name from those and with it the money pattern, so it cannot be used whole.
struct FormatLocales
{
    // Empty where the category names no locale that Qt has data for (unset, C, POSIX, an unknown
    // or malformed name): that category keeps the system locale's formats, as Qt gives them.
    std::optional<QLocale> monetary;
    std::optional<QLocale> numeric;
    std::optional<QLocale> time;
    // The money symbols where the system keeps them apart from any one locale's (the currency
    // part of Windows' Region settings); empty where the monetary locale's own are the user's.
    std::optional<MoneySymbols> money;
    // The zero of the one set of digits every window shows its numbers in. Linux: ASCII digits,
    // which the hours and tax fields have always shown and the calculator's keys carry, in
    // every locale.
    char32_t zeroDigit = U'0';

    static FormatLocales fromEnvironment(const QProcessEnvironment &environment);

    // The locale name the environment gives the category of `variable` ("LC_MONETARY",
    // "LC_NUMERIC" or "LC_TIME"); empty when LC_ALL, it and LANG are all unset or empty.
    static QString categoryName(const QProcessEnvironment &environment, const QString &variable);

    // The locale that a category's name stands for, read as Qt reads such names (the codeset and
    // any modifier are dropped: "de_DE.UTF-8@euro" is de_DE); nothing where Qt has no data for
    // it.
    static std::optional<QLocale> localeNamed(const QString &name);
};
