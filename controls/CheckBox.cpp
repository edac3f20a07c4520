#include "CheckBox.h"

CheckBox::CheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    setTristate(false);
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickEvent);
}
