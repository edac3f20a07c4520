// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongDoubleChars.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

namespace LongDoubleChars {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::from_chars_result read(const char *first, const char *last, long double &value)
{
    // The longest prefix that std::from_chars would read: [-]digits[.digits][e[+-]digits].
    const char *p = first;
    if (p != last && *p == '-')
        ++p;
    const char *digitsStart = p;
    while (p != last && isDigit(*p))
        ++p;
    bool anyDigit = p != digitsStart;
    const char *point = nullptr;
    if (p != last && *p == '.') {
        point = p++;
        const char *fraction = p;
        while (p != last && isDigit(*p))
            ++p;
        anyDigit = anyDigit || p != fraction;
    }
    if (!anyDigit)
        return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char *exponent = p + 1;
        if (exponent != last && (*exponent == '-' || *exponent == '+'))
            ++exponent;
        if (exponent != last && isDigit(*exponent)) {
            p = exponent;
            while (p != last && isDigit(*p))
                ++p;
        }
    }

    // strtold takes the point of the C library's locale, which the program does not set but a
    // library it loads might.
    std::string text(first, p);
    if (point)
        text.replace(size_t(point - first), 1, std::localeconv()->decimal_point);
    errno = 0;
    char *end = nullptr;
    const long double read = std::strtold(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return {first, std::errc::invalid_argument};
    // Too large, or too small to hold: as std::from_chars, the value stays as it was.
    if (errno == ERANGE)
        return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

} // namespace LongDoubleChars
