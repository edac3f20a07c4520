// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinText.h"

#include "DecimalParser.h"
#include "LongDoubleChars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace SpinText {

QString fromValue(long double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return locale.toString(double(value));

    // 18 significant digits, correctly rounded: "d.ddddddddddddddddde[+-]x".
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    long double named = 0;
    if (std::fabs(value) > 1 && LongDoubleChars::read(buf, res.ptr, named).ec == std::errc::result_out_of_range) {
        // At the very top of the range the rounding names a number past the largest long
        // double, which no text reads back. 21 digits stay within it; their first 18, cut, too.
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 20);
        char *const e = std::find(buf, res.ptr, 'e');
        std::memmove(e - 3, e, size_t(res.ptr - e));
        res.ptr -= 3;
    }
    const std::string sci(buf, res.ptr);
    const bool negative = sci[0] == '-';
    const size_t first = negative ? 1 : 0;
    std::string digits;
    digits += sci[first];
    const size_t ePos = sci.find('e');
    digits += sci.substr(first + 2, ePos - first - 2);
    const int exponent = std::atoi(sci.c_str() + ePos + 1);

    // digits[k] has the weight 10^(exponent - k); we want everything down to 10^-1.
    const int intCount = exponent + 1;
    auto digitAt = [&](int k) { return (k >= 0 && k < int(digits.size())) ? digits[size_t(k)] - '0' : 0; };

    std::string kept; // the integer digits followed by the one decimal digit
    if (intCount > 0) {
        for (int k = 0; k < intCount; ++k)
            kept += char('0' + digitAt(k));
    } else {
        kept += '0';
    }
    kept += char('0' + digitAt(intCount));

    if (digitAt(intCount + 1) >= 5) {
        int k = int(kept.size()) - 1;
        while (k >= 0 && kept[size_t(k)] == '9')
            kept[size_t(k--)] = '0';
        if (k >= 0)
            ++kept[size_t(k)];
        else
            kept.insert(kept.begin(), '1');
    }

    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    QString text;
    if (negative && !zero)
        text += u'-';
    text += QString::fromLatin1(kept.data(), qsizetype(kept.size() - 1));
    text += locale.decimalPoint();
    text += QLatin1Char(kept.back());
    return text;
}

long double toValue(const QString &text, const QLocale &locale)
{
    QString cleaned = text;
    const QString group = locale.groupSeparator();
    if (!group.isEmpty() && group != locale.decimalPoint())
        cleaned.remove(group);
    return DecimalParser::parse(cleaned, locale.decimalPoint()).value_or(0.0L);
}

bool acceptsTyped(char32_t typed, const QString &text, const QLocale &locale)
{
    if (DecimalParser::digitOf(typed) >= 0 || typed == U'+' || typed == U'-')
        return true;
    if (typed == U'.' || QString::fromUcs4(&typed, 1) == locale.decimalPoint())
        return !text.contains(locale.decimalPoint());
    if (typed == U'e' || typed == U'E')
        return !text.contains(u'e', Qt::CaseInsensitive);
    return false;
}

std::optional<QString> typedText(const QString &typed, const QString &text, const QLocale &locale)
{
    // Each code point is judged against the text as the ones before it left it.
    QString running = text;
    QString inserted;
    qsizetype units = 1;
    for (qsizetype i = 0; i < typed.size(); i += units) {
        const char32_t codePoint = DecimalParser::codePointAt(typed, i, &units);
        if (!acceptsTyped(codePoint, running, locale))
            return std::nullopt;
        const QString piece = codePoint == U'.' ? locale.decimalPoint() : typed.mid(i, units);
        running += piece;
        inserted += piece;
    }
    return inserted;
}

} // namespace SpinText
