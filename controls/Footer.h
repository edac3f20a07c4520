// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A strip along the bottom of a window with an etched line along its top edge. Its children
// keep the places they are given.
class Footer : public QWidget
{
    Q_OBJECT
public:
    explicit Footer(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
