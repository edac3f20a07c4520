// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Short years completed to the year within 80 years before and 19 after the current one.
#include "TwoDigitYear.h"

#include <QTest>

class TestTwoDigitYear : public QObject
{
    Q_OBJECT

private slots:
    void expand_data();
    void expand();
};

void TestTwoDigitYear::expand_data()
{
    QTest::addColumn<int>("shortYear");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<int>("year");

    QTest::newRow("78 in 2026") << 78 << 2026 << 1978;
    QTest::newRow("45 in 2026: 19 years on") << 45 << 2026 << 2045;
    QTest::newRow("46 in 2026: 80 years back") << 46 << 2026 << 1946;
    QTest::newRow("26 in 2026: this year") << 26 << 2026 << 2026;
    QTest::newRow("0 in 2026") << 0 << 2026 << 2000;
    QTest::newRow("7 in 2026") << 7 << 2026 << 2007;
    QTest::newRow("99 in 2026") << 99 << 2026 << 1999;
    QTest::newRow("the window moves: 46 in 2027") << 46 << 2027 << 2046;
    QTest::newRow("across a century: 0 in 2085") << 0 << 2085 << 2100;
    QTest::newRow("across a century: 5 in 2085") << 5 << 2085 << 2005;
    QTest::newRow("across a century: 4 in 2085") << 4 << 2085 << 2104;
}

void TestTwoDigitYear::expand()
{
    QFETCH(int, shortYear);
    QFETCH(int, currentYear);
    QFETCH(int, year);
    QCOMPARE(TwoDigitYear::expand(shortYear, currentYear), year);
}

QTEST_APPLESS_MAIN(TestTwoDigitYear)
#include "tst_twodigityear.moc"
