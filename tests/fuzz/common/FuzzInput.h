// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Reads a fuzzer's bytes as the values a target needs. Past the end every read gives zeros, so
// any input, the empty one included, decodes to something.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size);

    bool atEnd() const { return m_pos >= m_size; }

    uint8_t byte();
    uint64_t bits(int bytes); // little-endian, up to 8 bytes
    bool flag();
    int pick(int count); // 0 .. count - 1

    // A double from its raw bits, or a day and time of day, a small decimal, a value from a
    // list of awkward ones, any of these a few units in the last place off.
    double someDouble();
    // As someDouble(), or the full extended-precision range from raw bits.
    long double someLongDouble();

    // Up to `maxPieces` pieces from a list of number-like fragments: digits in several
    // scripts, separators, signs, exponents, blanks, currency signs, emoji.
    QString numberishText(int maxPieces);
    // The rest of the input as UTF-8 (invalid sequences become U+FFFD).
    QString restAsText();
    // Either of the above: the fragments most of the time.
    QString someText();

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};
