// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiaNotification.h"

#include "NativeAnnouncement.h"

#include <QAccessible>
#include <QWindow>

#include <oleauto.h>

namespace UiaNotification {

namespace {

// The values of UI Automation's NotificationKind and NotificationProcessing that fit a result
// the user asked for: it completes an action, and only the latest one counts.
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingImportantMostRecent = 1;

// The entry points that raise() calls, kept as pointers that are null when not found. raise()
// needs all three, so a partial set counts as none.
struct Functions
{
    // Set on the first lookup even when it fails, so that a missing DLL is not searched for on
    // each call.
    bool known = false;
    ClientsAreListening listening = nullptr;
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raiseEvent = nullptr;
};

Functions &functions()
{
    static Functions found;
    if (!found.known) {
        found.known = true;
        // The library is left loaded, since the pointers kept in `found` lead into it.
        if (HMODULE library = LoadLibraryW(L"uiautomationcore.dll")) {
            found.listening = reinterpret_cast<ClientsAreListening>(
                reinterpret_cast<void *>(GetProcAddress(library, "UiaClientsAreListening")));
            found.hostProvider = reinterpret_cast<HostProviderFromHwnd>(
                reinterpret_cast<void *>(GetProcAddress(library, "UiaHostProviderFromHwnd")));
            // GetProcAddress gives null for a name the DLL does not export, and the pointer then
            // stays null.
            found.raiseEvent = reinterpret_cast<RaiseNotificationEvent>(
                reinterpret_cast<void *>(GetProcAddress(library, "UiaRaiseNotificationEvent")));
        }
    }
    return found;
}

} // namespace

bool raise(HWND window, const QString &text)
{
    const Functions &use = functions();
    if (!window || !use.listening || !use.hostProvider || !use.raiseEvent)
        return false;
    // As Qt does: nothing to raise while no client of UI Automation listens.
    if (!use.listening())
        return false;
    IUnknown *provider = nullptr;
    // On success the provider comes with a reference that this function owns and must release.
    if (FAILED(use.hostProvider(window, &provider)) || !provider)
        return false;
    // Both strings are allocated with the length or terminator they need and stay owned here, so
    // they are freed after the call whether it succeeded or not.
    BSTR message = SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size()));
    BSTR activity = SysAllocString(L"Hourwise");
    const HRESULT result = use.raiseEvent(provider, NotificationKindActionCompleted,
                                          NotificationProcessingImportantMostRecent, message, activity);
    SysFreeString(activity);
    SysFreeString(message);
    provider->Release();
    return SUCCEEDED(result);
}

void replaceFunctions(ClientsAreListening listening, HostProviderFromHwnd hostProvider,
                      RaiseNotificationEvent raiseEvent)
{
    // Going through functions() marks the lookup as done, so a later call cannot overwrite the
    // replacements.
    Functions &use = functions();
    use.listening = listening;
    use.hostProvider = hostProvider;
    use.raiseEvent = raiseEvent;
}

void restoreFunctions()
{
    // A fresh Functions has `known` false, which makes the next functions() call look everything
    // up again.
    functions() = Functions();
}

} // namespace UiaNotification

namespace NativeAnnouncement {

void send(QObject *source, const QString &text)
{
    // The source need not be a window itself: its accessible interface names the window it is in.
    // Without either, nothing is announced.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(source);
    QWindow *window = accessible ? accessible->window() : nullptr;
    if (!window)
        return;
    UiaNotification::raise(reinterpret_cast<HWND>(window->winId()), text);
}

} // namespace NativeAnnouncement
