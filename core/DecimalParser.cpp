// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecimalParser.h"

#include "LongDoubleChars.h"

#include <charconv>
#include <string>

namespace DecimalParser {

int digitOf(char32_t codePoint)
{
    if (QChar::category(codePoint) != QChar::Number_DecimalDigit)
        return -1;
    return QChar::digitValue(codePoint);
}

int digitOf(QChar ch)
{
    return digitOf(char32_t(ch.unicode()));
}

char32_t codePointAt(QStringView text, qsizetype at, qsizetype *units)
{
    const QChar first = text[at];
    if (first.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(first, text[at + 1]);
    }
    *units = 1;
    return first.unicode();
}

std::optional<long double> parse(QStringView text, const QString &decimalSeparator)
{
    const QStringView s = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    std::string ascii;
    ascii.reserve(size_t(n) + 2);

    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            ascii += '-';
        ++i;
    }
    bool mantissaDigits = false;
    bool seenSeparator = false;
    // Digits are read by code point: some scripts have theirs outside the 16-bit range.
    qsizetype units = 1;
    while (i < n) {
        const int d = digitOf(codePointAt(s, i, &units));
        if (d >= 0) {
            ascii += char('0' + d);
            mantissaDigits = true;
            i += units;
        } else if (!seenSeparator && !decimalSeparator.isEmpty() && s.mid(i).startsWith(decimalSeparator)) {
            ascii += '.';
            seenSeparator = true;
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return std::nullopt;

    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ascii += char(s[i++].unicode());
        bool exponentDigits = false;
        while (i < n) {
            const int d = digitOf(codePointAt(s, i, &units));
            if (d < 0)
                break;
            ascii += char('0' + d);
            i += units;
            exponentDigits = true;
        }
        if (!exponentDigits)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    long double value = 0;
    const auto [end, ec] = LongDoubleChars::read(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

} // namespace DecimalParser
