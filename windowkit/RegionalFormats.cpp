// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegionalFormats.h"

#include "Digits.h"

#include <QWidget>

namespace RegionalFormats {

namespace {

FormatLocales &current()
{
    static FormatLocales locales;
    return locales;
}

// How many controls that took their category's locale still live.
int &holders()
{
    static int count = 0;
    return count;
}

void use(QWidget *control, const std::optional<QLocale> &locale)
{
    ++holders();
    QObject::connect(control, &QObject::destroyed, [] { --holders(); });
    // Only a category with a locale of its own is set: setting the default would pin the control
    // to it and stop it following the application's locale like any other widget.
    if (locale)
        control->setLocale(*locale);
}

} // namespace

void install(const FormatLocales &locales)
{
    Q_ASSERT_X(holders() == 0, "RegionalFormats::install", "a control built before has taken the formats");
    current() = locales;
}

const FormatLocales &installed()
{
    return current();
}

MoneySymbols moneySymbols(const QLocale &controlLocale)
{
    if (current().money && !current().monetary && controlLocale == QLocale()) {
        MoneySymbols symbols = *current().money;
        symbols.zeroDigit = current().zeroDigit;
        return symbols;
    }
    // Every money field of a window has the same locale: its symbols are worked out once.
    static QLocale cachedLocale = QLocale::c();
    static MoneySymbols cached = MoneySymbols::fromLocale(cachedLocale);
    if (controlLocale != cachedLocale) {
        cachedLocale = controlLocale;
        cached = MoneySymbols::fromLocale(controlLocale);
    }
    MoneySymbols symbols = cached;
    symbols.zeroDigit = current().zeroDigit;
    return symbols;
}

QString shownDigits(const QString &text)
{
    return Digits::shown(text, current().zeroDigit);
}

void useMonetary(QWidget *control)
{
    use(control, current().monetary);
}

void useNumeric(QWidget *control)
{
    use(control, current().numeric);
}

void useTime(QWidget *control)
{
    use(control, current().time);
}

} // namespace RegionalFormats
