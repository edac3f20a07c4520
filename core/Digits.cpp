// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Digits.h"

#include "DecimalParser.h"

#include <algorithm>

namespace Digits {

QString shown(const QString &text, char32_t zero)
{
    // ASCII digits asked for and the text all ASCII: nothing to write anew.
    if (zero == U'0' && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        const char32_t codePoint = DecimalParser::codePointAt(text, i, &units);
        const int digit = DecimalParser::digitOf(codePoint);
        if (digit >= 0) {
            const char32_t shownDigit = zero + char32_t(digit);
            out += QString::fromUcs4(&shownDigit, 1);
        } else {
            out += QStringView(text).mid(i, units);
        }
        i += units;
    }
    return out;
}

} // namespace Digits
