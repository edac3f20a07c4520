// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps GTK's own accessibility bridge out of the program. On GNOME, Qt's GTK theme loads GTK,
// and GTK starts its bridge, which puts a second, empty application of ours on the
// accessibility bus beside the one Qt's bridge serves, and a screen reader may take the empty
// one for the program. GTK starts its bridge while the application object is being made, and
// only where NO_AT_BRIDGE is not set; nothing of the theme's look depends on it.
//
// Wrap the construction of the application object: keepOut() before it, restore() after it.
// The user's own NO_AT_BRIDGE is left as it is. Once GTK has made its choice the environment is
// put back, so that the mail program and the browser the program starts keep their bridges.
class GtkAccessibilityBridge
{
public:
    static void keepOut();
    static void restore();
};
