// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time-of-day arithmetic on date-time doubles.
#include "TimeOfDay.h"

#include <QTest>
#include <cmath>

using namespace TimeOfDay;

namespace {
constexpr double Day = 37759.0; // 18 May 2003
constexpr double Hour = 1.0 / 24.0;
constexpr double Ms = 1.0 / 86400000.0;
} // namespace

class TestTimeOfDay : public QObject
{
    Q_OBJECT

private slots:
    void timesEqual_data();
    void timesEqual();
    void hoursBetween_data();
    void hoursBetween();
    void addHours_data();
    void addHours();
};

void TestTimeOfDay::timesEqual_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << Day + 9 * Hour << Day + 9 * Hour << true;
    QTest::newRow("stored 17:00 against computed 17:00") << 37759.7083333333 << Day + 17 * Hour << true;
    QTest::newRow("under a millisecond") << Day + 9 * Hour << Day + 9 * Hour + 0.9 * Ms << true;
    QTest::newRow("under a millisecond, other order") << Day + 9 * Hour + 0.9 * Ms << Day + 9 * Hour << true;
    QTest::newRow("two milliseconds") << Day + 9 * Hour << Day + 9 * Hour + 2 * Ms << false;
    QTest::newRow("an hour") << Day + 9 * Hour << Day + 10 * Hour << false;
}

void TestTimeOfDay::timesEqual()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    QCOMPARE(TimesEqual(a, b), equal);
}

void TestTimeOfDay::hoursBetween_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("hours");

    QTest::newRow("working day") << Day + 9 * Hour << Day + 17 * Hour << 8.0;
    QTest::newRow("end before start is negative") << Day + 17 * Hour << Day + 9 * Hour << -8.0;
    QTest::newRow("under a millisecond is zero") << Day + 9 * Hour << Day + 9 * Hour + 0.5 * Ms << 0.0;
    QTest::newRow("no wrap at midnight") << Day + 23 * Hour << Day + 1 * Hour << -22.0;
    QTest::newRow("twenty minutes") << Day + 9 * Hour << Day + 17 * Hour + 20.0 / 1440 << 8.0 + 1.0 / 3;
}

void TestTimeOfDay::hoursBetween()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, hours);
    const long double result = HoursBetween(start, end);
    QVERIFY2(std::fabs(double(result) - hours) < 1e-9, qPrintable(QString::number(double(result), 'g', 17)));
    if (hours == 0.0)
        QCOMPARE(double(result), 0.0);
}

void TestTimeOfDay::addHours_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("expectedHourOfDay");
    QTest::addColumn<int>("dayOffset");

    QTest::newRow("two hours") << Day + 17 * Hour << 2.0 << 19.0 << 0;
    QTest::newRow("past midnight goes to the next day") << Day + 23 * Hour << 2.0 << 1.0 << 1;
    QTest::newRow("negative") << Day + 9 * Hour << -1.0 << 8.0 << 0;
    QTest::newRow("fraction") << Day + 9 * Hour << 8.3 << 17.3 << 0;
}

void TestTimeOfDay::addHours()
{
    QFETCH(double, time);
    QFETCH(double, hours);
    QFETCH(double, expectedHourOfDay);
    QFETCH(int, dayOffset);
    const double result = AddHours(time, hours);
    QCOMPARE(std::floor(result), Day + dayOffset);
    QVERIFY(std::fabs((result - std::floor(result)) * 24.0 - expectedHourOfDay) < 1e-9);
}

QTEST_APPLESS_MAIN(TestTimeOfDay)
#include "tst_timeofday.moc"
