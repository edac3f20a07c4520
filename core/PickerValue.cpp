// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickerValue.h"

#include <cmath>

namespace PickerValue {

double write(double stored, double written)
{
    const double storedFrac = std::fabs(stored - std::trunc(stored));
    const double writtenFrac = std::fabs(written - std::trunc(written));
    if (storedFrac == writtenFrac)
        return stored;
    return std::trunc(stored) + writtenFrac;
}

int shownMilliseconds(double stored)
{
    const double frac = std::fabs(stored - std::trunc(stored));
    const long long ms = std::llround(frac * 86400000.0);
    return int(ms % 86400000LL);
}

QString timeFormatWithSeconds(const QLocale &locale)
{
    // The long format carries seconds but also a time zone ("t"), which a time of day has not.
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : longFormat) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.simplified();
}

} // namespace PickerValue
