// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <optional>

namespace TabKey {

// For a plain Tab or Shift+Tab key press, whether it moves forward; nothing for any other event.
// Sectioned fields (time, date) use it so that Tab leaves them instead of stepping through sections.
inline std::optional<bool> direction(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return std::nullopt;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
        return std::nullopt;
    return key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
}

} // namespace TabKey
