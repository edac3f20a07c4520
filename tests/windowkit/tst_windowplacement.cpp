// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

// Checks the WindowPlacement arithmetic against tables of hand-worked positions, then its deferred
// correction on a real widget. Each _data() method fills the rows that Qt Test feeds, one at a
// time, to the test of the same name, which fetches the columns by the names given there. The last
// test has no table: it shows a window, lets the event loop run and compares the window's final
// place with what the table-tested function gives.
class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void centreOnDesktop_data();
    void centreOnDesktop();
    void centreOver_data();
    void centreOver();
    void centredByItsFrameOnceTheFrameIsKnown();
};

void TestWindowPlacement::centreOnDesktop_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");

    // Half of what is left over, with the fraction dropped: (1023 - 500) / 2 = 261 and (768 - 300)
    // / 2 = 234.
    QTest::newRow("500 wide on 1023 wide") << QRect(0, 0, 1023, 768) << QSize(500, 300) << QPoint(261, 234);
    QTest::newRow("odd remainder cut") << QRect(0, 0, 1024, 768) << QSize(501, 463) << QPoint(261, 152);
    QTest::newRow("fits exactly") << QRect(0, 0, 800, 600) << QSize(800, 600) << QPoint(0, 0);
    // A window larger than the desktop starts at its top left corner: (800 - 1000) / 2 = -100
    // would hide its left edge, so 0 is expected.
    QTest::newRow("wider and taller than the desktop") << QRect(0, 0, 800, 600) << QSize(1000, 700) << QPoint(0, 0);
    QTest::newRow("three pixels too wide") << QRect(0, 0, 800, 600) << QSize(803, 400) << QPoint(0, 100);
    // Two monitors side by side: the window is centred on their union, not on the first one.
    QTest::newRow("two monitors") << QRect(0, 0, 1920 + 1280, 1080) << QSize(500, 400) << QPoint(1350, 340);
    QTest::newRow("monitor left of the primary")
        << QRect(-1280, 0, 1280 + 1920, 1080) << QSize(500, 400) << QPoint(-1280 + 1350, 340);
    // The two axes are limited separately: x stays at the desktop's left edge, while y is centred
    // from the top at -768, giving -768 + (1368 - 400) / 2 = -284. Negative results are valid
    // here.
    QTest::newRow("monitor above, too small")
        << QRect(0, -768, 400, 768 + 600) << QSize(500, 400) << QPoint(0, -768 + 484);
}

void TestWindowPlacement::centreOnDesktop()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::centreOnDesktop(desktop, frame), expected);
}

void TestWindowPlacement::centreOver_data()
{
    QTest::addColumn<QRect>("ownerFrame");
    QTest::addColumn<QSize>("windowFrame");
    QTest::addColumn<QPoint>("expected");

    // The owner's corner plus half the difference, which may be negative: 100 + (494 - 510) / 2 =
    // 92 and 80 + (467 - 372) / 2 = 127.
    QTest::newRow("smaller window") << QRect(100, 80, 494, 467) << QSize(510, 372) << QPoint(92, 127);
    QTest::newRow("odd difference drops the half pixel")
        << QRect(10, 10, 503, 403) << QSize(500, 400) << QPoint(11, 11);
    QTest::newRow("500 wide on 1023 wide") << QRect(0, 0, 1023, 768) << QSize(500, 300) << QPoint(261, 234);
    // -107 / 2 is -53 toward zero (floor would give -54); likewise -51 / 2 is -25.
    QTest::newRow("larger window, halves cut toward zero")
        << QRect(300, 200, 400, 300) << QSize(507, 351) << QPoint(247, 175);
    QTest::newRow("negative left and top become 0") << QRect(10, 5, 200, 100) << QSize(508, 351) << QPoint(0, 0);
    // Unlike centring on the desktop, a negative result becomes 0: -300 + (492 - 510) / 2 = -309,
    // while y keeps its 50 + 33 = 83.
    QTest::newRow("owner partly off the left edge") << QRect(-300, 50, 492, 442) << QSize(510, 376) << QPoint(0, 83);
    QTest::newRow("owner off the top edge") << QRect(40, -400, 492, 442) << QSize(510, 376) << QPoint(31, 0);
}

void TestWindowPlacement::centreOver()
{
    QFETCH(QRect, ownerFrame);
    QFETCH(QSize, windowFrame);
    QFETCH(QPoint, expected);

    QCOMPARE(WindowPlacement::centreOver(ownerFrame, windowFrame), expected);
}

void TestWindowPlacement::centredByItsFrameOnceTheFrameIsKnown()
{
    QWidget window;
    window.resize(301, 199);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowPlacement::centreOnDesktopOnceFramed(&window);
    // Wherever the window went before its frame was looked at, it is centred by its frame.
    window.move(7, 9);
    // The window having no QTimer child left is taken as the sign that the correction is over.
    QTRY_VERIFY(window.findChildren<QTimer *>().isEmpty());
    const QRect frame = window.frameGeometry();
    // With equal sizes, centring by the frame and by the contents would give the same point and
    // the next check would prove nothing.
    QVERIFY(frame.size() != window.size()); // the offscreen platform draws a frame as well
    QCOMPARE(frame.topLeft(), WindowPlacement::centreOnDesktop(WindowPlacement::desktopArea(), frame.size()));

    // Corrected once only: from then on the window stays where it is put.
    window.move(7, 9);
    // Keeps the event loop running, so that a second correction would have time to show.
    QTest::qWait(100);
    QCOMPARE(window.pos(), QPoint(7, 9));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
