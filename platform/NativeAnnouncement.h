// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;

// How each system's part has a screen reader speak a text where Qt has no announcement of its
// own (before Qt 6.8): linux/AtSpiAnnouncement.cpp, windows/UiaNotification.cpp.
namespace NativeAnnouncement {

// Sends nothing while no screen reader listens.
void send(QObject *source, const QString &text);

} // namespace NativeAnnouncement
