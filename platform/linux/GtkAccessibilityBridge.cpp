// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GtkAccessibilityBridge.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

constexpr char Variable[] = "NO_AT_BRIDGE";
bool setHere = false;

} // namespace

void GtkAccessibilityBridge::keepOut()
{
    if (qEnvironmentVariableIsSet(Variable))
        return;
    qputenv(Variable, QByteArrayLiteral("1"));
    setHere = true;
}

void GtkAccessibilityBridge::restore()
{
    if (!setHere)
        return;
    qunsetenv(Variable);
    setHere = false;
}
