// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include <cfenv>

// The figures are worked out in extended precision with rounding to nearest, ties to even, and
// their overflows and invalid results are found by looking at them; a trap would end the program
// instead. Code that is not ours can change the environment inside the process (an input
// method, an accessibility client, what the system loads to open a link), so it is set whole
// rather than assumed.
void Platform::setFloatingPointEnvironment()
{
#if defined(__x86_64__) || defined(__i386__)
    // x87, which long double uses: every exception masked, a 64-bit significand, to nearest.
    const unsigned short x87 = 0x037F;
    // SSE: every exception masked, to nearest, subnormal numbers kept (no flush to zero).
    const unsigned int sse = 0x1F80;
    // An exception left pending under the old masks would be raised by the next x87 step.
    asm volatile("fnclex\n\tfldcw %0" : : "m"(x87));
    asm volatile("ldmxcsr %0" : : "m"(sse));
#else
    std::fesetenv(FE_DFL_ENV);
#endif
    std::fesetround(FE_TONEAREST);
}
