// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Contrast {

namespace {

// sRGB channel values 0..255 made linear, once.
const std::array<double, 256> &linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table;
}

int channel(quint32 rgb, int shift)
{
    return int((rgb >> shift) & 0xffu);
}

} // namespace

double luminance(quint32 rgb)
{
    const auto &linear = linearChannels();
    return 0.2126 * linear[channel(rgb, 16)] + 0.7152 * linear[channel(rgb, 8)] + 0.0722 * linear[channel(rgb, 0)];
}

double ratio(quint32 first, quint32 second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

quint32 mix(quint32 from, quint32 to, double t)
{
    const auto blend = [&](int shift) {
        const int a = channel(from, shift);
        const int b = channel(to, shift);
        return quint32(std::lround(a + (b - a) * t)) << shift;
    };
    return 0xff000000u | blend(16) | blend(8) | blend(0);
}

quint32 nearestLegible(quint32 from, quint32 toward, quint32 background, double minimum)
{
    // Luminance need not change steadily along the way (one channel may rise as another
    // falls), so every step is tried in turn rather than bisected.
    constexpr int Steps = 255;
    for (int step = 0; step <= Steps; ++step) {
        const quint32 candidate = mix(from, toward, double(step) / Steps);
        if (ratio(candidate, background) >= minimum)
            return candidate;
    }
    return toward | 0xff000000u;
}

} // namespace Contrast
