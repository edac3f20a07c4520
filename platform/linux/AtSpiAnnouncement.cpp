// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NativeAnnouncement.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

// Orca has no announcement before version 45 and speaks, of objects other than the focused one,
// only notifications. Of the focused object it speaks a new name or description, read from the
// event itself; but Qt 6.4's bridge sends the object in the event where the new text belongs, so
// Orca has nothing to say. This sends the event as AT-SPI means it, on the connection of Qt's
// bridge (whose events a screen reader takes as the program's), with the text in it. The
// description the object has stays as it is: the event is the message, as Orca's guidance has it
// for toolkits without announcements, and a second event at once gives the description back, so
// that what a screen reader has kept of it stays true (a screen reader speaks a description given
// back that is not empty, which the controls that announce do not have).
namespace {

// The bus connection Qt's AT-SPI bridge opened, by the name it gave it.
QDBusConnection bridgeConnection()
{
    return QDBusConnection(QStringLiteral("a11y"));
}

QString pathOf(QAccessibleInterface *accessible)
{
    return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(accessible));
}

void sendDescription(const QDBusConnection &bus, const QString &path, const QString &description)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    // The application the event comes from, as the bridge names it in every event.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    signal << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(description))
           << QVariant::fromValue(application);
    bus.send(signal);
}

} // namespace

namespace NativeAnnouncement {

void send(QObject *source, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(source);
    const QDBusConnection bus = bridgeConnection();
    if (!accessible || !accessible->isValid() || !bus.isConnected())
        return;
    const QString path = pathOf(accessible);
    sendDescription(bus, path, text);
    sendDescription(bus, path, accessible->text(QAccessible::Description));
}

} // namespace NativeAnnouncement
