// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QAbstractSpinBox;
class QSignalSpy;
class QWidget;

// Small helpers shared by the widget tests.
namespace TestInput {

// The child of `root` named `name` (at any depth) and of type T. A control that is missing, or
// of another type, ends the test run at once with a message that names it: every later step
// would only fail less clearly.
template <typename T>
T *child(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found) {
        qFatal("%s has no %s named \"%s\"", qPrintable(root->objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    }
    return found;
}

// The middle of a spin box's up or down arrow, as its style lays them out.
QPoint spinArrowCentre(const QAbstractSpinBox *spin, bool up);

// The first argument of every emission a spy recorded, as text (handler names, for instance).
QStringList firstArguments(const QSignalSpy &spy);

// Types text one character at a time as a keyboard does, with the character as the key's text:
// characters QTest has no key for (other scripts, or outside the 16-bit range) as well.
void typeText(QWidget *widget, const QString &text);

} // namespace TestInput
