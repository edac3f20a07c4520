// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeapUse.h"

#include <QCoreApplication>
#include <QEvent>

#include <malloc.h>

// Under AddressSanitizer malloc is the sanitizer's: glibc's figures stay at zero.
#if defined(__SANITIZE_ADDRESS__)
#define HOURWISE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOURWISE_ADDRESS_SANITIZER 1
#endif
#endif

std::optional<qint64> heapInUse()
{
#ifdef HOURWISE_ADDRESS_SANITIZER
    return std::nullopt;
#else
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // All arenas and mapped blocks together.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
#endif
}
