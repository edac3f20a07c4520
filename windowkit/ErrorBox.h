// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The application's modal error box: its caption, error icon, one OK button and the message.
namespace ErrorBox {

// The message as shown: a "." is added when its last character sorts after ".".
QString messageText(const QString &message);

// The application title, the caption of the error box.
QString caption();
void setCaption(const QString &caption);

void show(const QString &message);

} // namespace ErrorBox
