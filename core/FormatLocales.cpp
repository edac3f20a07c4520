// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatLocales.h"

FormatLocales FormatLocales::fromEnvironment(const QProcessEnvironment &environment)
{
    const auto category = [&environment](const char *variable) {
        return localeNamed(categoryName(environment, QString::fromLatin1(variable)));
    };
    return {category("LC_MONETARY"), category("LC_NUMERIC"), category("LC_TIME"), std::nullopt, U'0'};
}

QString FormatLocales::categoryName(const QProcessEnvironment &environment, const QString &variable)
{
    // Set but empty counts as unset, as it does for the C library.
    for (const QString &name : {QStringLiteral("LC_ALL"), variable, QStringLiteral("LANG")}) {
        const QString value = environment.value(name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

std::optional<QLocale> FormatLocales::localeNamed(const QString &name)
{
    // Qt answers C for C, POSIX and every name it cannot read; those categories stay with the
    // system locale, which is what Qt itself falls back to for them.
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}
