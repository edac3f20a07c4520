// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The month calendar's arithmetic without a widget: which day opens a month's grid, the week
// numbers of its rows, and how many months an area holds.
#include "MonthGrid.h"

#include <QTest>

class TestMonthGrid : public QObject
{
    Q_OBJECT
private slots:
    void firstCellDate_data();
    void firstCellDate();
    void lastCellDate_data();
    void lastCellDate();
    void weekNumber_data();
    void weekNumber();
    void monthsThatFit_data();
    void monthsThatFit();
};

void TestMonthGrid::firstCellDate_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("expected");

    // 1 Dec 2025 is a Monday, 1 Feb 2026 a Sunday, 1 Jan 2025 a Wednesday.
    QTest::newRow("starts on the first day: a whole week leads")
        << QDate(2025, 12, 1) << int(Qt::Monday) << QDate(2025, 11, 24);
    QTest::newRow("Monday month, Sunday weeks") << QDate(2025, 12, 1) << int(Qt::Sunday) << QDate(2025, 11, 30);
    QTest::newRow("Sunday month, Sunday weeks") << QDate(2026, 2, 1) << int(Qt::Sunday) << QDate(2026, 1, 25);
    QTest::newRow("Sunday month, Monday weeks") << QDate(2026, 2, 1) << int(Qt::Monday) << QDate(2026, 1, 26);
    QTest::newRow("midweek, Monday weeks") << QDate(2025, 1, 1) << int(Qt::Monday) << QDate(2024, 12, 30);
    QTest::newRow("midweek, Saturday weeks") << QDate(2025, 1, 1) << int(Qt::Saturday) << QDate(2024, 12, 28);
    QTest::newRow("any day of the month") << QDate(2025, 1, 23) << int(Qt::Monday) << QDate(2024, 12, 30);
}

void TestMonthGrid::firstCellDate()
{
    QFETCH(QDate, month);
    QFETCH(int, firstDay);
    QFETCH(QDate, expected);

    QCOMPARE(MonthGrid::firstCellDate(month, Qt::DayOfWeek(firstDay)), expected);
}

// Every grid holds six whole weeks: a month that starts a week late and runs to 31 days still
// ends inside it, and so does a February that fills only four rows.
void TestMonthGrid::lastCellDate_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("31 days after a whole leading week") << QDate(2025, 12, 1) << int(Qt::Monday) << QDate(2026, 1, 4);
    QTest::newRow("February in four rows") << QDate(2026, 2, 1) << int(Qt::Sunday) << QDate(2026, 3, 7);
}

void TestMonthGrid::lastCellDate()
{
    QFETCH(QDate, month);
    QFETCH(int, firstDay);
    QFETCH(QDate, expected);

    const QDate first = MonthGrid::firstCellDate(month, Qt::DayOfWeek(firstDay));
    QCOMPARE(first.addDays(MonthGrid::Rows * MonthGrid::Columns - 1), expected);
}

void TestMonthGrid::weekNumber_data()
{
    QTest::addColumn<QDate>("rowStart");
    QTest::addColumn<int>("expected");

    QTest::newRow("Monday row, week 53") << QDate(2026, 12, 28) << 53;
    QTest::newRow("Sunday row goes by its Monday") << QDate(2026, 12, 27) << 53;
    QTest::newRow("Sunday row across the new year") << QDate(2024, 12, 29) << 1;
    QTest::newRow("Monday row across the new year") << QDate(2024, 12, 30) << 1;
    QTest::newRow("Saturday row") << QDate(2025, 1, 4) << 2;
}

void TestMonthGrid::weekNumber()
{
    QFETCH(QDate, rowStart);
    QFETCH(int, expected);

    QCOMPARE(MonthGrid::weekNumber(rowStart), expected);
}

void TestMonthGrid::monthsThatFit_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("month");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("two by two") << QSize(491, 302) << QSize(200, 130) << 2 << 2;
    QTest::newRow("exactly two with the gap") << QSize(206, 100) << QSize(100, 100) << 2 << 1;
    QTest::newRow("one pixel short of two") << QSize(205, 100) << QSize(100, 100) << 1 << 1;
    QTest::newRow("too small still shows one") << QSize(50, 40) << QSize(100, 100) << 1 << 1;
    QTest::newRow("wide strip") << QSize(700, 120) << QSize(100, 100) << 6 << 1;
}

void TestMonthGrid::monthsThatFit()
{
    QFETCH(QSize, area);
    QFETCH(QSize, month);
    QFETCH(int, columns);
    QFETCH(int, rows);

    const MonthGrid::Fit fit = MonthGrid::monthsThatFit(area, month, 6);
    QCOMPARE(fit.columns, columns);
    QCOMPARE(fit.rows, rows);
}

QTEST_APPLESS_MAIN(TestMonthGrid)
#include "tst_monthgrid.moc"
