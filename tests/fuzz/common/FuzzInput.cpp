// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzInput.h"

#include <QStringList>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

FuzzInput::FuzzInput(const uint8_t *data, size_t size)
    : m_data(data)
    , m_size(size)
{
}

uint8_t FuzzInput::byte()
{
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

uint64_t FuzzInput::bits(int bytes)
{
    uint64_t out = 0;
    for (int i = 0; i < bytes && i < 8; ++i)
        out |= uint64_t(byte()) << (8 * i);
    return out;
}

bool FuzzInput::flag()
{
    return byte() & 1;
}

int FuzzInput::pick(int count)
{
    return count <= 1 ? 0 : int(byte() % unsigned(count));
}

double FuzzInput::someDouble()
{
    // clang-format off
    static const double awkward[] = {
        0.0, -0.0, 1.0, -1.0, 0.05, 0.95, 0.25, -0.25, 0.5, 9.0 / 24, 17.0 / 24, 23.0 / 24,
        (86400000.0 - 1) / 86400000.0,           // 23:59:59.999
        1.0 - std::numeric_limits<double>::epsilon() / 2, // the last double before 1
        37759.0, 37759.9999999999, -1.25, -0.5, -37759.75, 1e15, 1e16, 9007199254740992.0,
        1e308, -1e308, DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(), 123456789012345678.0, 0.15, 2.675, 8.25,
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
    };
    // clang-format on
    double value = 0.0;
    switch (pick(5)) {
    case 0: {
        const uint64_t raw = bits(8);
        std::memcpy(&value, &raw, sizeof value);
        break;
    }
    case 1: // a day count and a time of day
        value = double(int32_t(bits(4))) + double(bits(4)) / 4294967296.0 * (flag() ? -1 : 1);
        break;
    case 2: // a small decimal
        value = double(int32_t(bits(4))) / std::pow(10.0, pick(10));
        break;
    default:
        value = awkward[pick(int(sizeof awkward / sizeof awkward[0]))];
        break;
    }
    // A few units in the last place either way.
    const int nudge = int(byte() % 7) - 3;
    for (int i = 0; i < std::abs(nudge) && std::isfinite(value); ++i)
        value = std::nextafter(value, nudge < 0 ? -HUGE_VAL : HUGE_VAL);
    return value;
}

long double FuzzInput::someLongDouble()
{
    if (pick(4) != 0)
        return someDouble();
    // 64-bit mantissa and 16-bit sign and exponent, the x87 layout; the explicit integer bit
    // is forced to agree with the exponent so that no unsupported encoding comes out.
    uint64_t mantissa = bits(8);
    const uint16_t signExponent = uint16_t(bits(2));
    if ((signExponent & 0x7fff) != 0)
        mantissa |= uint64_t(1) << 63;
    else
        mantissa &= ~(uint64_t(1) << 63);
    long double value = 0.0L;
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &mantissa, 8);
    std::memcpy(raw + 8, &signExponent, 2);
    std::memcpy(&value, raw, sizeof value);
    return value;
}

QString FuzzInput::numberishText(int maxPieces)
{
    // clang-format off
    static const QStringList pieces = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"),
        QStringLiteral("12"), QStringLiteral("999999999"), QStringLiteral("."), QStringLiteral(","),
        QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("e"), QStringLiteral("E"),
        QStringLiteral("e5000"), QStringLiteral("e-5000"), QStringLiteral(" "),
        QStringLiteral("\u00a0"),                   // no-break space
        QStringLiteral("\u202f"),                   // narrow no-break space (fr_FR grouping)
        QStringLiteral("\u2019"),                   // right single quote (de_CH grouping)
        QStringLiteral("'"), QStringLiteral("\u066b"), QStringLiteral("\u066c"), // Arabic separators
        QStringLiteral("\u0660"), QStringLiteral("\u0661"), QStringLiteral("\u0669"), // Arabic-Indic
        QStringLiteral("\u06f5"),                   // Extended Arabic-Indic (Persian) five
        QStringLiteral("\u0967"),                   // Devanagari one
        QStringLiteral("\uff11"),                   // fullwidth one
        QStringLiteral("\u200f"), QStringLiteral("\u200e"), // right-to-left and left-to-right marks
        QStringLiteral("\U0001D7CF"),               // mathematical bold one: a digit outside 16 bits
        QStringLiteral("\U0001F600"),               // an emoji
        QStringLiteral("$"), QStringLiteral("\u20ac"), QStringLiteral("\uffe5"), QStringLiteral("\u00a5"),
        QStringLiteral("EUR"), QStringLiteral("eur"), QStringLiteral("(") , QStringLiteral(")"),
        QStringLiteral("\u062f.\u0643.\u200f"), // the Kuwaiti dinar's sign
        QStringLiteral("\u062f.\u0628.\u200f"), // the Bahraini dinar's sign
        QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("inf"), QStringLiteral("nan"),
        QStringLiteral("0x1p3"),
    };
    // clang-format on
    const int count = pick(maxPieces + 1);
    QString out;
    for (int i = 0; i < count && !atEnd(); ++i)
        out += pieces[pick(int(pieces.size()))];
    return out;
}

QString FuzzInput::restAsText()
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(m_size - m_pos));
    m_pos = m_size;
    return text;
}

QString FuzzInput::someText()
{
    return pick(4) == 0 ? restAsText() : numberishText(24);
}
