// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculator.h"

#include "CalculatorDialog.h"

Calculator::Calculator(QObject *parent)
    : QObject(parent)
    , m_title(tr("Calculator"))
{
}

bool Calculator::execute(QWidget *parent)
{
    // A fresh dialog each time; what outlives it, the memory and the accepted number, lives here.
    CalculatorDialog dialog(parent, m_precision);
    dialog.setWindowTitle(m_title);
    dialog.setBeepOnError(m_beepOnError);
    dialog.setValue(m_value);
    dialog.setMemory(m_memory);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The memory register is kept however the dialog was closed.
    m_memory = dialog.memory();
    if (accepted)
        m_value = dialog.value();
    return accepted;
}
