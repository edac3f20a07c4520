// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatLocales: any environment, however malformed, gives each category the locale of the
// first of LC_ALL, its own variable and LANG that is set, or leaves it to the system; a locale
// it gives has data of its own and reads back as itself.
#include "FormatLocales.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"

namespace {

// Pieces of locale names as environments hold them, well formed or not.
const char *const Pieces[] = {
    "de",          "DE",
    "en",          "US",
    "GB",          "sr",
    "RS",          "zh",
    "Hant",        "TW",
    "ar",          "EG",
    "ber",         "C",
    "POSIX",       "_",
    "-",           ".",
    "@",           ":",
    "UTF-8",       "utf8",
    "ISO-8859-15", "euro",
    "latin",       "cyrillic",
    " ",           "\t",
    "\n",          "",
    "xx",          "YY",
    "\xc3\xa9",    "\xf0\x9f\x98\x80",
    "\x7f",        "%s",
    "\\",
};

QString someName(FuzzInput &in)
{
    if (in.pick(8) == 0)
        return in.restAsText();
    QString name;
    const int count = in.pick(8);
    for (int i = 0; i < count; ++i)
        name += QString::fromUtf8(Pieces[in.pick(int(std::size(Pieces)))]);
    if (in.pick(16) == 0)
        name += QString(in.pick(4) * 4000, QChar(u'U'));
    return name;
}

QString describe(const QString &all, const QString &own, const QString &lang)
{
    return QStringLiteral("LC_ALL %1, LC_TIME %2, LANG %3")
        .arg(FuzzCheck::show(all), FuzzCheck::show(own), FuzzCheck::show(lang));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCheck::begin(data, size);
    FuzzInput in(data, size);
    QProcessEnvironment environment;
    const QString all = in.flag() ? someName(in) : QString();
    const QString own = in.flag() ? someName(in) : QString();
    const QString lang = in.flag() ? someName(in) : QString();
    if (!all.isNull())
        environment.insert(QStringLiteral("LC_ALL"), all);
    if (!own.isNull())
        environment.insert(QStringLiteral("LC_TIME"), own);
    if (!lang.isNull())
        environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));

    const QString expectedName = !all.isEmpty() ? all : !own.isEmpty() ? own : lang;
    const QString name = FormatLocales::categoryName(environment, QStringLiteral("LC_TIME"));
    FUZZ_CHECK(name == expectedName, describe(all, own, lang) + QStringLiteral(" named ") + FuzzCheck::show(name));

    const FormatLocales locales = FormatLocales::fromEnvironment(environment);
    const std::optional<QLocale> time = FormatLocales::localeNamed(name);
    FUZZ_CHECK(locales.time.has_value() == time.has_value(), describe(all, own, lang));
    if (!time)
        return 0;
    FUZZ_CHECK(locales.time->name() == time->name(), describe(all, own, lang));
    FUZZ_CHECK(time->language() != QLocale::C, describe(all, own, lang));
    // The locale found reads back as itself, so a name passed on keeps meaning the same.
    const std::optional<QLocale> again = FormatLocales::localeNamed(time->name());
    FUZZ_CHECK(again && again->name() == time->name(),
               describe(all, own, lang) + QStringLiteral(" gave ") + time->name());
    return 0;
}
