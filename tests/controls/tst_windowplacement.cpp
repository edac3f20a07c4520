/*
 * Checks the arithmetic that centres a window frame on a desktop or over an owner rectangle. Qt
 * Test runs each test slot once per row of the matching _data slot, and the row's rectangle and
 * size go through WindowPlacement, whose answer must equal the expected top-left corner. Leftover
 * space is halved toward zero. The rows also pin what happens at the edges: an oversized frame
 * starts at the desktop's edge, and a corner over an owner does not go below 0.
 */
#include "WindowPlacement.h"

#include <QTest>

class TstWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void centreOnDesktop_data();
    void centreOnDesktop();
    void centreOver_data();
    void centreOver();
};

void TstWindowPlacement::centreOnDesktop_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("500 wide on 1023 wide") << QRect(0, 0, 1023, 768) << QSize(500, 300) << QPoint(261, 234);
    // 1024 - 501 leaves 523, half of which is cut to 261; 768 - 463 leaves 305, which gives 152.
    QTest::newRow("odd remainder cut") << QRect(0, 0, 1024, 768) << QSize(501, 463) << QPoint(261, 152);
    QTest::newRow("fits exactly") << QRect(0, 0, 800, 600) << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("wider and taller than the desktop") << QRect(0, 0, 800, 600) << QSize(1000, 700)
                                                       << QPoint(0, 0);
    QTest::newRow("three pixels too wide") << QRect(0, 0, 800, 600) << QSize(803, 400) << QPoint(0, 100);
    // Two monitors side by side: the window is centred on their union, not on the first one.
    QTest::newRow("two monitors") << QRect(0, 0, 1920 + 1280, 1080) << QSize(500, 400) << QPoint(1350, 340);
    QTest::newRow("monitor left of the primary") << QRect(-1280, 0, 1280 + 1920, 1080) << QSize(500, 400)
                                                 << QPoint(-1280 + 1350, 340);
    // A negative corner is valid when the desktop itself starts above 0: (1368 - 400) / 2 is 484,
    // so y is -284. Across, (400 - 500) / 2 is -50, which is held at 0.
    QTest::newRow("monitor above, too small") << QRect(0, -768, 400, 768 + 600) << QSize(500, 400)
                                              << QPoint(0, -768 + 484);
}

void TstWindowPlacement::centreOnDesktop()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::centreOnDesktop(desktop, frame), expected);
}

void TstWindowPlacement::centreOver_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("inside the owner") << QRect(100, 50, 494, 463) << QSize(360, 190) << QPoint(167, 186);
    // (100 - 103) / 2 is -1 toward zero, not -2.
    QTest::newRow("slightly wider than the owner") << QRect(10, 10, 100, 100) << QSize(103, 50)
                                                   << QPoint(9, 35);
    QTest::newRow("left of the screen edge") << QRect(0, 0, 200, 100) << QSize(400, 300) << QPoint(0, 0);
    // Across, -300 + 147 is -153 and is raised to 0; down, -40 + 181 is 141 and stays. The two
    // axes are limited separately.
    QTest::newRow("owner partly off screen") << QRect(-300, -40, 494, 463) << QSize(200, 100)
                                             << QPoint(0, 141);
}

void TstWindowPlacement::centreOver()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::centreOver(owner, frame), expected);
}

QTEST_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
