// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DecimalParser.h"

#include <QChar>
#include <QKeyEvent>

namespace KeyText {

// Whether a key press types text into a field, which its typing filter must then see whole: no
// command modifier, and a text that does not start with a control character (Backspace, Enter,
// Escape and Delete carry one). The text may be several UTF-16 units long.
inline bool typesText(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    qsizetype units = 1;
    return QChar::category(DecimalParser::codePointAt(text, 0, &units)) != QChar::Other_Control;
}

} // namespace KeyText
