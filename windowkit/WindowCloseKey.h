// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;
class QWidget;

// Alt+F4 for the side windows. Window managers usually take the key themselves and it never
// reaches the window; where none does, it still closes the window, as users expect.
namespace WindowCloseKey {

// Where `event` is Alt+F4: accepts it, closes `window` and gives true. Otherwise false.
bool closes(QWidget *window, QKeyEvent *event);

} // namespace WindowCloseKey
