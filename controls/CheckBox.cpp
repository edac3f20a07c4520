// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckBox.h"

CheckBox::CheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    setTristate(false);
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickEvent);
}
