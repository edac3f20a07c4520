// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

// A two-state check box whose click event also fires when the program sets the other state,
// exactly as a user's click does; setting the state it already has raises nothing.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &text, QWidget *parent = nullptr);

signals:
    void clickEvent();
};
