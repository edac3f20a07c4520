// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <windows.h>

// UI Automation's notification (Windows 10 1709 and later): Narrator speaks its text whatever has
// the focus. Qt 6.4 raises it only for a value change that carries text; the program raises it
// for its window itself. The functions are looked up in uiautomationcore.dll when first needed,
// so that the program still starts, and stays silent, where Windows lacks them.
namespace UiaNotification {

using ClientsAreListening = BOOL(WINAPI *)();
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND window, IUnknown **provider);
using RaiseNotificationEvent = HRESULT(WINAPI *)(IUnknown *provider, int kind, int processing, BSTR text,
                                                 BSTR activityId);

// Raises the notification with `text` for `window`, where a screen reader listens; false when
// none listens or it could not be raised.
bool raise(HWND window, const QString &text);

// Tests: the functions to use from now on in place of Windows' (null: as if Windows lacked
// them); `restoreFunctions` goes back to looking them up.
void replaceFunctions(ClientsAreListening listening, HostProviderFromHwnd hostProvider,
                      RaiseNotificationEvent raiseEvent);
void restoreFunctions();

} // namespace UiaNotification
