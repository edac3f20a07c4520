// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatText.h"

#include "DecimalParser.h"

#include <charconv>
#include <cmath>

namespace FloatText {

QString fromValue(long double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return locale.toString(double(value));
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buf, res.ptr - buf);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(u'e', u'E');
    text.replace(u'.', locale.decimalPoint());
    return text;
}

std::optional<long double> toValue(const QString &text, const QLocale &locale)
{
    return DecimalParser::parse(text, locale.decimalPoint());
}

} // namespace FloatText
