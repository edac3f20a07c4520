// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

// The bytes the program holds on the heap, as the system's allocator counts them; nothing where
// they cannot be measured (under AddressSanitizer the allocator is the sanitizer's, and it holds
// freed memory back on purpose). Posted deletions are run first.
std::optional<qint64> heapInUse();
