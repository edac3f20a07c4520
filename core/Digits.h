// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The one set of digits a window shows its numbers in, money, hours, times and dates alike.
namespace Digits {

// `text` with every decimal digit, of whatever script, written as the digit of the set whose
// zero is `zero` (U'0' for ASCII digits).
QString shown(const QString &text, char32_t zero);

} // namespace Digits
