// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// While it lives, Qt tells no screen reader of what changes: for a control that rewrites its
// text in steps a screen reader would speak in pieces, and that has it hear the whole another
// way (the focus report that follows, an announcement). The handler before it comes back after.
class AccessibilityPause
{
public:
    AccessibilityPause()
        : m_previous(QAccessible::installUpdateHandler(ignore))
    {
    }
    ~AccessibilityPause() { QAccessible::installUpdateHandler(m_previous); }
    AccessibilityPause(const AccessibilityPause &) = delete;
    AccessibilityPause &operator=(const AccessibilityPause &) = delete;

private:
    static void ignore(QAccessibleEvent *) {}

    QAccessible::UpdateHandler m_previous;
};
