#include "Calculator.h"

#include <QDialog>

Calculator::Calculator(QObject *parent)
    : QObject(parent), m_title(tr("Calculator"))
{
}

bool Calculator::execute(QWidget *parent)
{
    // Stand-in until the keypad dialog lands: an empty modal dialog.
    QDialog dialog(parent);
    dialog.setWindowTitle(m_title);
    return dialog.exec() == QDialog::Accepted;
}
