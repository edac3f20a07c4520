// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowCloseKey.h"

#include <QKeyEvent>
#include <QWidget>

namespace WindowCloseKey {

bool closes(QWidget *window, QKeyEvent *event)
{
    // The modifiers must be exactly Alt: Alt+Shift+F4 gives false and leaves the event as it came.
    if (event->key() != Qt::Key_F4 || event->modifiers() != Qt::AltModifier)
        return false;
    event->accept();
    window->close();
    // True tells that the key was taken, even where the window's closeEvent() refuses to close.
    return true;
}

} // namespace WindowCloseKey
