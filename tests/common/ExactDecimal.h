// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <vector>

// An exact decimal number: a whole number of any size over a power of ten. The tests work out
// the figures the window must show with it, apart from the program's arithmetic: from the very
// values the fields hold (a binary long double is an exact decimal too) or from decimals written
// in a table, every product and difference exact, rounded once at the end.
class ExactDecimal
{
public:
    ExactDecimal() = default;

    static ExactDecimal fromInteger(qint64 value);
    // The exact value of a finite long double.
    static ExactDecimal fromLongDouble(long double value);
    // Plain decimal text: an optional minus, digits, an optional "." and digits.
    static ExactDecimal fromText(const char *text);

    ExactDecimal operator+(const ExactDecimal &other) const;
    ExactDecimal operator-(const ExactDecimal &other) const;
    ExactDecimal operator*(const ExactDecimal &other) const;
    // Divided by 10^decimals, which is exact.
    ExactDecimal shifted(int decimals) const;

    // Rounded to a whole number of 10^-decimals, ties to even; nothing beyond the 64-bit range.
    std::optional<qint64> roundedToUnits(int decimals) const;
    // The decimal logarithm of the magnitude, near enough to tell a figure beyond any long double.
    double log10Magnitude() const;
    bool isZero() const;

private:
    using Limbs = std::vector<std::uint32_t>; // base 10^9, least significant first

    static void multiplySmall(Limbs &limbs, std::uint32_t factor);
    static std::uint32_t divideSmall(Limbs &limbs, std::uint32_t divisor); // gives the remainder
    static void trim(Limbs &limbs);
    static int compareMagnitudes(const Limbs &a, const Limbs &b);
    ExactDecimal withScale(int scale) const; // the same value with `scale` decimals (not fewer)

    bool m_negative = false;
    Limbs m_limbs;   // empty is zero
    int m_scale = 0; // the number is m_limbs / 10^m_scale
};
