#pragma once

#include <QPoint>
#include <QStringList>

class QAbstractSpinBox;
class QSignalSpy;

// Small helpers shared by the widget tests.
namespace TestInput {

// The middle of a spin box's up or down arrow, as its style lays them out.
QPoint spinArrowCentre(const QAbstractSpinBox *spin, bool up);

// The first argument of every emission a spy recorded, as text (handler names, for instance).
QStringList firstArguments(const QSignalSpy &spy);

} // namespace TestInput
