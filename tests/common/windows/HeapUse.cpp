// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeapUse.h"

#include <QCoreApplication>
#include <QEvent>

#include <windows.h>

#include <vector>

std::optional<qint64> heapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The C runtime's malloc takes its blocks from one of the process's heaps: count the busy
    // blocks of them all.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(DWORD(heaps.size()), heaps.data()));
    qint64 busy = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap))
            return std::nullopt;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                busy += qint64(entry.cbData);
        }
        HeapUnlock(heap);
    }
    return busy;
}
