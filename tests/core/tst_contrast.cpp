// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Contrast of colours as WCAG 2.1 measures it, and the nearest readable stand-in for a colour.
#include "Contrast.h"

#include <QTest>

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void nearestLegible_data();
    void nearestLegible();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<quint32>("first");
    QTest::addColumn<quint32>("second");
    QTest::addColumn<double>("expected");

    QTest::newRow("black on white") << 0xff000000u << 0xffffffffu << 21.0;
    QTest::newRow("white on black") << 0xffffffffu << 0xff000000u << 21.0;
    QTest::newRow("a colour on itself") << 0xff308cc6u << 0xff308cc6u << 1.0;
    QTest::newRow("alpha is ignored") << 0x00000000u << 0x80ffffffu << 21.0;
    // The lightest grey that still reads on white, and the next lighter one that does not.
    QTest::newRow("#767676 on white") << 0xff767676u << 0xffffffffu << 4.54;
    QTest::newRow("#777777 on white") << 0xff777777u << 0xffffffffu << 4.48;
    QTest::newRow("pure blue on dark grey") << 0xff0000ffu << 0xff323232u << 1.49;
    QTest::newRow("grey on the tooltip yellow") << 0xff808080u << 0xffffffdcu << 3.87;
    QTest::newRow("white on the title brown") << 0xffffffffu << 0xff804040u << 7.71;
}

void TestContrast::ratio()
{
    QFETCH(quint32, first);
    QFETCH(quint32, second);
    QFETCH(double, expected);

    QCOMPARE(qRound(Contrast::ratio(first, second) * 100), qRound(expected * 100));
}

void TestContrast::nearestLegible_data()
{
    QTest::addColumn<quint32>("from");
    QTest::addColumn<quint32>("toward");
    QTest::addColumn<quint32>("background");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<quint32>("expected"); // 0: the nearest colour that reads, checked below

    QTest::newRow("blue that reads stays") << 0xff0000ffu << 0xff000000u << 0xffefefefu << 4.5 << 0xff0000ffu;
    QTest::newRow("pale blue on dark grey moves toward white")
        << 0xff308cc6u << 0xfff0f0f0u << 0xff323232u << 4.5 << 0u;
    QTest::newRow("grey on yellow moves toward black") << 0xff808080u << 0xff000000u << 0xffffffdcu << 4.5 << 0u;
    QTest::newRow("brown on black moves toward white") << 0xff804040u << 0xffffffffu << 0xff000000u << 4.5 << 0u;
    QTest::newRow("the dimmest text colour that reads") << 0xff000000u << 0xffffffffu << 0xff000000u << 4.5 << 0u;
    QTest::newRow("nothing on the way reads: the goal")
        << 0xff808080u << 0xff909090u << 0xff000000u << 21.0 << 0xff909090u;
    QTest::newRow("alpha of the result") << 0x000000ffu << 0x00000000u << 0xffffffffu << 4.5 << 0xff0000ffu;
}

void TestContrast::nearestLegible()
{
    QFETCH(quint32, from);
    QFETCH(quint32, toward);
    QFETCH(quint32, background);
    QFETCH(double, minimum);
    QFETCH(quint32, expected);

    const quint32 found = Contrast::nearestLegible(from, toward, background, minimum);
    if (expected != 0) {
        QCOMPARE(found, expected);
        return;
    }
    QVERIFY2(Contrast::ratio(found, background) >= minimum, qPrintable(QString::number(found, 16)));
    QCOMPARE(found >> 24, 0xffu);
    // Nearest: the step before it on the way, a 255th of the way back, does not read yet.
    bool passedIt = false;
    for (int step = 0; step <= 255 && !passedIt; ++step) {
        const quint32 candidate = Contrast::mix(from, toward, step / 255.0);
        if (candidate == found)
            passedIt = true;
        else
            QVERIFY2(Contrast::ratio(candidate, background) < minimum, qPrintable(QString::number(step)));
    }
    QVERIFY(passedIt);
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
