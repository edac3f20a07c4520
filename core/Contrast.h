// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How well one colour reads on another, as WCAG 2.1 measures it, and the nearest readable
// replacement for a colour that does not. Colours are 0xAARRGGBB values; alpha is ignored.
namespace Contrast {

// The least contrast of normal text (WCAG 2.1 AA).
constexpr double ReadableText = 4.5;

// Relative luminance: 0 for black, 1 for white.
double luminance(quint32 rgb);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ratio(quint32 first, quint32 second);

// The colour `t` of the way from `from` to `to` (0 gives `from`, 1 gives `to`), opaque.
quint32 mix(quint32 from, quint32 to, double t);

// `from` itself when it reaches `minimum` against `background`. Otherwise the colour on the
// straight way from `from` to `toward` that is nearest to `from` and reaches it, or `toward`
// when nothing on the way does.
quint32 nearestLegible(quint32 from, quint32 toward, quint32 background, double minimum);

} // namespace Contrast
