// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace ExitReason {

// A control is left only when the focus moves to another control of the same window; a window
// losing activation (a dialog opening) or a popup menu does not count as leaving.
inline bool isExit(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace ExitReason
