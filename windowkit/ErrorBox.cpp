// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace ErrorBox {

namespace {
// Made on the first call and returned by reference, so that setCaption() writes the very string
// caption() reads.
QString &storedCaption()
{
    static QString value = QStringLiteral("Hourwise");
    return value;
}
} // namespace

QString messageText(const QString &message)
{
    // The empty test must come first, as back() needs a character. "Failed" becomes "Failed.";
    // "Failed!" stays, since "!" sorts before ".".
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

QString caption()
{
    return storedCaption();
}

void setCaption(const QString &caption)
{
    storedCaption() = caption;
}

void show(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, caption(), messageText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("errorBox"));
    box.exec();
}

} // namespace ErrorBox
