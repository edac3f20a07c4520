#pragma once

#include <QPoint>
#include <QStringList>

class QAbstractSpinBox;
class QSignalSpy;
class QWidget;

// Small helpers shared by the widget tests.
namespace TestInput {

// The middle of a spin box's up or down arrow, as its style lays them out.
QPoint spinArrowCentre(const QAbstractSpinBox *spin, bool up);

// The first argument of every emission a spy recorded, as text (handler names, for instance).
QStringList firstArguments(const QSignalSpy &spy);

// Types text one character at a time as a keyboard does, with the character as the key's text:
// characters QTest has no key for (other scripts, or outside the 16-bit range) as well.
void typeText(QWidget *widget, const QString &text);

} // namespace TestInput
