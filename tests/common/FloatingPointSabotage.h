// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What code that is not ours may do to the floating-point environment inside the process:
// rounding upward, the overflow, invalid-operation and division-by-zero traps on, long doubles
// cut to a 53-bit significand, subnormal numbers flushed to zero.
namespace FloatingPointSabotage {

void spoil();
// Back to the program's own environment, for the tests that follow.
void restore();

} // namespace FloatingPointSabotage
