// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which rule set CheckTimeRange applies: the working day's range or the overtime range.
enum RangeKind { rkWork = 0, rkOvertime = 1 };
