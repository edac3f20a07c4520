// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SpinText: a value is shown with exactly one decimal after the locale's separator and reads
// back within half a unit of that decimal; no text at all reads as not-a-number.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "SpinText.h"

#include <QLocale>

#include <cmath>
#include <vector>

namespace {

const std::vector<QLocale> &locales()
{
    static const std::vector<QLocale> all = {
        QLocale::c(),
        QLocale(QStringLiteral("en_US")),
        QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("fr_FR")),
        QLocale(QStringLiteral("de_CH")),
        QLocale(QStringLiteral("ar_EG")),
        QLocale(QStringLiteral("hi_IN")),
        QLocale(QStringLiteral("fa_IR")),
    };
    return all;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void checkShown(long double value, const QLocale &locale)
{
    const QString text = SpinText::fromValue(value, locale);
    if (!std::isfinite(value))
        return; // shown as the locale shows infinity or NaN; only its not crashing counts

    const auto about = [&] {
        return QStringLiteral("value %1, locale %2, text %3")
            .arg(FuzzCheck::show(value), locale.name(), FuzzCheck::show(text));
    };

    // [-]digits, the separator, one digit; the digits are ASCII and never grouped.
    const QString separator = locale.decimalPoint();
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype firstDigit = i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    const qsizetype integerDigits = i - firstDigit;
    const bool shaped = integerDigits > 0 && QStringView(text).mid(i).startsWith(separator)
        && text.size() == i + separator.size() + 1 && isAsciiDigit(text.back());
    FUZZ_CHECK(shaped, about());
    // No integer part with a superfluous leading zero.
    FUZZ_CHECK(integerDigits == 1 || text[firstDigit] != u'0', about());

    // A minus sign only for a negative value that does not show as zero.
    bool shownZero = true;
    for (QChar c : text)
        if (isAsciiDigit(c) && c != u'0')
            shownZero = false;
    FUZZ_CHECK(text.startsWith(u'-') == (value < 0 && !shownZero), about());

    // The one decimal is within half a unit: 0.05, plus what the 18 significant digits taken
    // first may lose (half a unit of the 18th digit, under 1e-17 of the value) and the rounding
    // of the text back into extended precision (a 2^-64 part of it).
    const long double back = SpinText::toValue(text, locale);
    FUZZ_CHECK(std::isfinite(back), about() + QStringLiteral(", read back ") + FuzzCheck::show(back));
    const long double error = std::fabs(back - value);
    const long double allowed = 0.05L + std::fabs(value) * 1e-17L + 1e-18L;
    FUZZ_CHECK(error <= allowed, about() + QStringLiteral(", read back ") + FuzzCheck::show(back));

    // Shown again, the value read back gives the same text.
    FUZZ_CHECK(SpinText::fromValue(back, locale) == text,
               about() + QStringLiteral(", shown again ") + FuzzCheck::show(SpinText::fromValue(back, locale)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCheck::begin(data, size);
    FuzzInput in(data, size);
    const QLocale &locale = locales()[size_t(in.pick(int(locales().size())))];

    if (in.flag())
        checkShown(in.someLongDouble(), locale);

    const QString text = in.someText();
    const long double read = SpinText::toValue(text, locale);
    FUZZ_CHECK(!std::isnan(read), QStringLiteral("locale %1, text %2").arg(locale.name(), FuzzCheck::show(text)));
    return 0;
}
