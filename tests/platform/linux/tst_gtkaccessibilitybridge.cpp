// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GTK's accessibility bridge kept out while the application object is made, and the
// environment as the user left it afterwards, for the programs started from here.
#include "GtkAccessibilityBridge.h"

#include <QTest>

class TestGtkAccessibilityBridge : public QObject
{
    Q_OBJECT

private slots:
    void keptOutWhileTheApplicationIsMade_data();
    void keptOutWhileTheApplicationIsMade();
};

void TestGtkAccessibilityBridge::keptOutWhileTheApplicationIsMade_data()
{
    QTest::addColumn<bool>("userSet");
    QTest::addColumn<QByteArray>("userValue");
    QTest::addColumn<QByteArray>("whileMade");

    QTest::newRow("not set by the user") << false << QByteArray() << QByteArray("1");
    QTest::newRow("the user keeps it out") << true << QByteArray("1") << QByteArray("1");
    QTest::newRow("the user lets it in") << true << QByteArray("0") << QByteArray("0");
    QTest::newRow("set empty by the user") << true << QByteArray() << QByteArray();
}

void TestGtkAccessibilityBridge::keptOutWhileTheApplicationIsMade()
{
    QFETCH(bool, userSet);
    QFETCH(QByteArray, userValue);
    QFETCH(QByteArray, whileMade);

    if (userSet)
        qputenv("NO_AT_BRIDGE", userValue);
    else
        qunsetenv("NO_AT_BRIDGE");

    GtkAccessibilityBridge::keepOut();
    QCOMPARE(qEnvironmentVariableIsSet("NO_AT_BRIDGE"), true);
    QCOMPARE(qgetenv("NO_AT_BRIDGE"), whileMade);

    GtkAccessibilityBridge::restore();
    QCOMPARE(qEnvironmentVariableIsSet("NO_AT_BRIDGE"), userSet);
    QCOMPARE(qgetenv("NO_AT_BRIDGE"), userValue);
}

QTEST_GUILESS_MAIN(TestGtkAccessibilityBridge)
#include "tst_gtkaccessibilitybridge.moc"
