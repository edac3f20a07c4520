#include "WindowPlacement.h"

#include <QTest>

class tst_WindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void centreOver_data();
    void centreOver();
};

void tst_WindowPlacement::centreOver_data()
{
    QTest::addColumn<QRect>("ownerFrame");
    QTest::addColumn<QSize>("windowFrame");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("even differences") << QRect(100, 50, 500, 470) << QSize(300, 200) << QPoint(200, 185);
    // 1023 - 500 = 523, halved toward zero.
    QTest::newRow("odd width cut down") << QRect(0, 0, 1023, 768) << QSize(500, 400) << QPoint(261, 184);
    QTest::newRow("odd height cut down") << QRect(10, 20, 400, 301) << QSize(400, 200) << QPoint(10, 70);
    // A window larger than its owner: -51 / 2 is -25 (toward zero, not -26).
    QTest::newRow("negative odd difference cut toward zero")
        << QRect(200, 300, 300, 100) << QSize(351, 151) << QPoint(175, 275);
    QTest::newRow("left would be negative") << QRect(0, 300, 200, 400) << QSize(367, 200) << QPoint(0, 400);
    QTest::newRow("top would be negative") << QRect(300, 10, 500, 100) << QSize(300, 169) << QPoint(400, 0);
    QTest::newRow("owner partly off screen") << QRect(-300, -200, 500, 400) << QSize(100, 100) << QPoint(0, 0);
    QTest::newRow("owner to the right of the origin") << QRect(1500, 900, 492, 470) << QSize(367, 197)
                                                     << QPoint(1562, 1036);
}

void tst_WindowPlacement::centreOver()
{
    QFETCH(QRect, ownerFrame);
    QFETCH(QSize, windowFrame);
    QFETCH(QPoint, expected);
    QCOMPARE(WindowPlacement::centreOver(ownerFrame, windowFrame), expected);
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
