// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdint>

// The icon's pictures as the pixels a pixmap holds, made from icons/hourwise-*.png when the
// program is built (embed_icon_pixels): decoding the PNGs at every start cost more than all the
// rest of the icon's set-up.
namespace IconPixels {

struct Picture
{
    int size; // square, in pixels
    QImage::Format format;
    const std::uint32_t *pixels; // size × size words, row after row
};

// Smallest first.
extern const Picture pictures[];
extern const int count;

} // namespace IconPixels
