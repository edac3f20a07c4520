// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldVisit.h"

#include <QApplication>
#include <QWidget>

FieldVisit::FieldVisit(QWidget *field)
    : QObject(field)
    , m_field(field)
{
    connect(qApp, &QApplication::focusChanged, this, &FieldVisit::onFocusChanged);
}

bool FieldVisit::begin()
{
    if (m_open)
        return false;
    m_open = true;
    return true;
}

void FieldVisit::onFocusChanged(QWidget *, QWidget *now)
{
    // Another window's controls (a dialog, the error box) do not end the visit.
    if (m_open && now && now != m_field && !m_field->isAncestorOf(now) && now->window() == m_field->window())
        m_open = false;
}
