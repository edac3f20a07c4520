// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FloatText and DecimalParser: no text reads as not-a-number; a float edit reads exactly what
// the parser reads with the locale's separator; the reading depends on the locale only through
// its separator and digits; a shown value reads back to 15 significant digits.
#include "DecimalParser.h"
#include "FloatText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"

#include <QLocale>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>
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
        QLocale(QStringLiteral("fa_IR")),
        QLocale(QStringLiteral("hi_IN")),
    };
    return all;
}

bool same(const std::optional<long double> &a, const std::optional<long double> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || std::memcmp(&*a, &*b, 10) == 0; // the ten bytes that carry an x87 value
}

QString show(const std::optional<long double> &value)
{
    return value ? FuzzCheck::show(*value) : QStringLiteral("nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCheck::begin(data, size);
    FuzzInput in(data, size);
    const QLocale &locale = locales()[size_t(in.pick(int(locales().size())))];
    const QString separator = locale.decimalPoint();

    if (in.flag()) {
        const long double value = in.someLongDouble();
        const QString text = FloatText::fromValue(value, locale);
        // The parser refuses a number that underflows extended precision as it refuses one
        // that overflows it, so values near or below its smallest normal one are left out.
        if (std::isfinite(value) && (value == 0 || std::fabs(value) >= 2 * LDBL_MIN)) {
            const std::optional<long double> back = FloatText::toValue(text, locale);
            const auto about = [&] {
                return QStringLiteral("value %1, locale %2, text %3, read %4")
                    .arg(FuzzCheck::show(value), locale.name(), FuzzCheck::show(text), show(back));
            };
            FUZZ_CHECK(back.has_value(), about());
            // 15 significant digits: within half a unit of the 15th, and one rounding of the
            // text into extended precision.
            FUZZ_CHECK(std::fabs(*back - value) <= std::fabs(value) * 5.001e-15L, about());
        }
    }

    const QString text = in.someText();
    const auto about = [&] { return QStringLiteral("locale %1, text %2").arg(locale.name(), FuzzCheck::show(text)); };
    const std::optional<long double> viaEdit = FloatText::toValue(text, locale);
    const std::optional<long double> viaParser = DecimalParser::parse(text, separator);
    FUZZ_CHECK(!viaEdit || !std::isnan(*viaEdit), about());
    FUZZ_CHECK(same(viaEdit, viaParser),
               about() + QStringLiteral(": %1 against %2").arg(show(viaEdit), show(viaParser)));

    // The same text with ASCII digits and '.' for the separator, read with '.', reads the same;
    // only for a text without a '.' of its own, which the locale's reading would refuse.
    if (!text.contains(u'.') || separator == QLatin1String(".")) {
        QString ascii;
        for (qsizetype i = 0; i < text.size();) {
            if (QStringView(text).mid(i).startsWith(separator)) {
                ascii += u'.';
                i += separator.size();
            } else {
                const QChar c = text[i++];
                ascii += c.category() == QChar::Number_DecimalDigit ? QChar(u'0' + c.digitValue()) : c;
            }
        }
        const std::optional<long double> viaAscii = DecimalParser::parse(ascii, QStringLiteral("."));
        FUZZ_CHECK(
            same(viaAscii, viaParser),
            about()
                + QStringLiteral(": as %1 %2 against %3").arg(FuzzCheck::show(ascii), show(viaAscii), show(viaParser)));
    }
    return 0;
}
