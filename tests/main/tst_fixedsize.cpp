// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows keep the one size they have: none offers to maximise, and where a window system
// maximises one anyway (as the maximise button of Qt's own Wayland title bar does), nothing
// changes.
#include "ProgramWindows.h"

#include <QTest>
#include <QWindow>

using Which = ProgramWindows::Which;

class TestFixedSize : public QObject
{
    Q_OBJECT
private slots:
    void maximisingChangesNothing_data();
    void maximisingChangesNothing();
};

void TestFixedSize::maximisingChangesNothing_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main window") << Which::Main << QSize(492, 442);
    QTest::newRow("Calendar") << Which::Calendar << QSize(508, 351);
    QTest::newRow("About") << Which::About << QSize(359, 169);
    QTest::newRow("calculator") << Which::Calculator << QSize(242, 159);
}

void TestFixedSize::maximisingChangesNothing()
{
    QFETCH(Which, which);
    QFETCH(QSize, size);

    ProgramWindows windows;
    QWidget *window = windows.open(which);
    QVERIFY(window);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);

    // What a title bar's maximise button does.
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(!(window->windowState() & Qt::WindowMaximized));
    QTRY_COMPARE(window->windowHandle()->geometry().size(), size);
    QCOMPARE(window->size(), size);
    QVERIFY(!(window->windowHandle()->windowStates() & Qt::WindowMaximized));
    // It stays so once the window system has had its say.
    QTest::qWait(50);
    QCOMPARE(window->size(), size);
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
}

QTEST_MAIN(TestFixedSize)
#include "tst_fixedsize.moc"
