// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactDecimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr std::uint32_t Base = 1000000000;
} // namespace

void ExactDecimal::trim(Limbs &limbs)
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

void ExactDecimal::multiplySmall(Limbs &limbs, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : limbs) {
        const std::uint64_t product = std::uint64_t(limb) * factor + carry;
        limb = std::uint32_t(product % Base);
        carry = product / Base;
    }
    while (carry > 0) {
        limbs.push_back(std::uint32_t(carry % Base));
        carry /= Base;
    }
    trim(limbs);
}

std::uint32_t ExactDecimal::divideSmall(Limbs &limbs, std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        const std::uint64_t current = remainder * Base + *it;
        *it = std::uint32_t(current / divisor);
        remainder = current % divisor;
    }
    trim(limbs);
    return std::uint32_t(remainder);
}

int ExactDecimal::compareMagnitudes(const Limbs &a, const Limbs &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

ExactDecimal ExactDecimal::fromInteger(qint64 value)
{
    ExactDecimal d;
    d.m_negative = value < 0;
    std::uint64_t magnitude = d.m_negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    while (magnitude > 0) {
        d.m_limbs.push_back(std::uint32_t(magnitude % Base));
        magnitude /= Base;
    }
    return d;
}

ExactDecimal ExactDecimal::fromLongDouble(long double value)
{
    ExactDecimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.m_negative = value < 0;
    int exponent = 0;
    // value = significand x 2^(exponent - 64), the significand a whole number below 2^64.
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    std::uint64_t significand = std::uint64_t(std::ldexp(fraction, 64));
    exponent -= 64;
    while (significand > 0) {
        d.m_limbs.push_back(std::uint32_t(significand % Base));
        significand /= Base;
    }
    // 2^k = 2^k; 2^-k = 5^k / 10^k.
    for (; exponent >= 29; exponent -= 29)
        multiplySmall(d.m_limbs, 1u << 29);
    if (exponent > 0)
        multiplySmall(d.m_limbs, 1u << exponent);
    for (int k = -exponent; k > 0; k -= 13) {
        std::uint32_t power = 1;
        for (int i = 0; i < std::min(k, 13); ++i)
            power *= 5;
        multiplySmall(d.m_limbs, power);
    }
    d.m_scale = exponent < 0 ? -exponent : 0;
    return d;
}

ExactDecimal ExactDecimal::fromText(const char *text)
{
    ExactDecimal d;
    if (*text == '-') {
        d.m_negative = true;
        ++text;
    }
    bool fraction = false;
    for (; *text; ++text) {
        if (*text == '.') {
            fraction = true;
            continue;
        }
        // Times ten, plus the digit.
        multiplySmall(d.m_limbs, 10);
        std::uint32_t carry = std::uint32_t(*text - '0');
        for (std::size_t i = 0; carry > 0; ++i) {
            if (i == d.m_limbs.size())
                d.m_limbs.push_back(0);
            const std::uint32_t sum = d.m_limbs[i] + carry;
            d.m_limbs[i] = sum % Base;
            carry = sum / Base;
        }
        if (fraction)
            ++d.m_scale;
    }
    if (d.m_limbs.empty())
        d.m_negative = false;
    return d;
}

ExactDecimal ExactDecimal::withScale(int scale) const
{
    ExactDecimal d = *this;
    for (; d.m_scale + 9 <= scale; d.m_scale += 9)
        multiplySmall(d.m_limbs, Base);
    for (; d.m_scale < scale; ++d.m_scale)
        multiplySmall(d.m_limbs, 10);
    return d;
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal &other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    ExactDecimal a = withScale(scale);
    ExactDecimal b = other.withScale(scale);
    ExactDecimal sum;
    sum.m_scale = scale;
    if (a.m_negative == b.m_negative) {
        sum.m_negative = a.m_negative;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.m_limbs.size(), b.m_limbs.size()) || carry; ++i) {
            const std::uint64_t total = carry + (i < a.m_limbs.size() ? a.m_limbs[i] : 0)
                + (i < b.m_limbs.size() ? b.m_limbs[i] : 0);
            sum.m_limbs.push_back(std::uint32_t(total % Base));
            carry = total / Base;
        }
    } else {
        // The smaller magnitude from the larger, with the larger's sign.
        if (compareMagnitudes(a.m_limbs, b.m_limbs) < 0)
            std::swap(a, b);
        sum.m_negative = a.m_negative;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
            std::int64_t difference = std::int64_t(a.m_limbs[i]) - borrow - (i < b.m_limbs.size() ? b.m_limbs[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            if (difference < 0)
                difference += Base;
            sum.m_limbs.push_back(std::uint32_t(difference));
        }
    }
    trim(sum.m_limbs);
    if (sum.m_limbs.empty())
        sum.m_negative = false;
    return sum;
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal &other) const
{
    ExactDecimal negated = other;
    negated.m_negative = !negated.m_negative && !negated.m_limbs.empty();
    return *this + negated;
}

ExactDecimal ExactDecimal::operator*(const ExactDecimal &other) const
{
    ExactDecimal product;
    if (m_limbs.empty() || other.m_limbs.empty())
        return product;
    std::vector<std::uint64_t> wide(m_limbs.size() + other.m_limbs.size() + 1, 0);
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < other.m_limbs.size(); ++j) {
            const std::uint64_t current = wide[i + j] + std::uint64_t(m_limbs[i]) * other.m_limbs[j] + carry;
            wide[i + j] = current % Base;
            carry = current / Base;
        }
        for (std::size_t k = i + other.m_limbs.size(); carry > 0; ++k) {
            const std::uint64_t current = wide[k] + carry;
            wide[k] = current % Base;
            carry = current / Base;
        }
    }
    for (std::uint64_t limb : wide)
        product.m_limbs.push_back(std::uint32_t(limb));
    trim(product.m_limbs);
    product.m_negative = m_negative != other.m_negative;
    product.m_scale = m_scale + other.m_scale;
    return product;
}

ExactDecimal ExactDecimal::shifted(int decimals) const
{
    ExactDecimal d = *this;
    d.m_scale += decimals;
    return d;
}

std::optional<qint64> ExactDecimal::roundedToUnits(int decimals) const
{
    Limbs whole = withScale(decimals).m_limbs;
    int drop = m_scale - decimals;
    bool up = false;
    if (drop > 0) {
        // All dropped digits but the first one only tell whether anything lies beyond it.
        bool sticky = false;
        for (; drop > 10; drop -= 9)
            sticky = divideSmall(whole, Base) != 0 || sticky;
        for (; drop > 1; --drop)
            sticky = divideSmall(whole, 10) != 0 || sticky;
        const std::uint32_t first = divideSmall(whole, 10);
        const bool odd = !whole.empty() && whole[0] % 2 == 1;
        up = first > 5 || (first == 5 && (sticky || odd));
    }
    if (up) {
        whole.push_back(0);
        for (std::uint32_t &limb : whole) {
            if (++limb < Base)
                break;
            limb = 0;
        }
        trim(whole);
    }
    // The magnitude must fit: up to 2^63 - 1, or 2^63 for a negative amount.
    std::uint64_t magnitude = 0;
    for (std::size_t i = whole.size(); i-- > 0;) {
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - whole[i]) / Base)
            return std::nullopt;
        magnitude = magnitude * Base + whole[i];
    }
    const std::uint64_t largest = std::uint64_t(std::numeric_limits<qint64>::max()) + (m_negative ? 1 : 0);
    if (magnitude > largest)
        return std::nullopt;
    return m_negative ? qint64(std::uint64_t(0) - magnitude) : qint64(magnitude);
}

double ExactDecimal::log10Magnitude() const
{
    if (m_limbs.empty())
        return -std::numeric_limits<double>::infinity();
    double top = 0;
    const std::size_t used = std::min<std::size_t>(3, m_limbs.size());
    for (std::size_t i = 0; i < used; ++i)
        top = top * Base + m_limbs[m_limbs.size() - 1 - i];
    return std::log10(top) + 9.0 * double(m_limbs.size() - used) - m_scale;
}

bool ExactDecimal::isZero() const
{
    return m_limbs.empty();
}
