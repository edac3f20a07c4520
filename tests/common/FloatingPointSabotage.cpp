// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatingPointSabotage.h"

#include "Platform.h"

#include <cfenv>

namespace FloatingPointSabotage {

void spoil()
{
    std::fesetround(FE_UPWARD);
#if defined(__x86_64__) || defined(__i386__)
    // x87: invalid, zero-divide and overflow unmasked, 53-bit precision, rounding up.
    const unsigned short x87 = 0x0A72;
    // SSE: the same three unmasked, rounding up, flush to zero and denormals as zero.
    const unsigned int sse = 0xD9C0;
    asm volatile("fnclex\n\tfldcw %0" : : "m"(x87));
    asm volatile("ldmxcsr %0" : : "m"(sse));
#endif
}

void restore()
{
    Platform::setFloatingPointEnvironment();
}

} // namespace FloatingPointSabotage
