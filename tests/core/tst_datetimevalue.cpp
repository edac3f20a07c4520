// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTimeValue.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestDateTimeValue : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void dayAndTimeParts_data();
    void dayAndTimeParts();
    void notANumberHasNoDate();
};

void TestDateTimeValue::conversions_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<double>("value");

    QTest::newRow("null date") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
    QTest::newRow("day after") << QDateTime(QDate(1899, 12, 31), QTime(0, 0)) << 1.0;
    QTest::newRow("1 Jan 1900") << QDateTime(QDate(1900, 1, 1), QTime(0, 0)) << 2.0;
    QTest::newRow("leap day 1900 does not exist") << QDateTime(QDate(1900, 3, 1), QTime(0, 0)) << 61.0;
    QTest::newRow("1 Jan 2000") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << 36526.0;
    QTest::newRow("evening") << QDateTime(QDate(2025, 12, 16), QTime(18, 0)) << 46007.75;
    QTest::newRow("noon on the null date") << QDateTime(QDate(1899, 12, 30), QTime(12, 0)) << 0.5;
    QTest::newRow("before the null date, time keeps its sign")
        << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
    QTest::newRow("a year before") << QDateTime(QDate(1898, 12, 30), QTime(18, 0)) << -365.75;
}

void TestDateTimeValue::conversions()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(double, value);

    QCOMPARE(DateTimeValue::fromDateTime(dateTime), value);
    QCOMPARE(DateTimeValue::toDateTime(value), dateTime);
    QCOMPARE(DateTimeValue::toDate(value), dateTime.date());
    QCOMPARE(DateTimeValue::fromDate(dateTime.date()), std::trunc(value));
}

void TestDateTimeValue::dayAndTimeParts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("day");
    QTest::addColumn<double>("time");

    QTest::newRow("whole day") << 46007.0 << 46007.0 << 0.0;
    QTest::newRow("evening") << 46007.75 << 46007.0 << 0.75;
    QTest::newRow("before the null date") << -1.25 << -1.0 << 0.25;
    QTest::newRow("null date at noon") << 0.5 << 0.0 << 0.5;
}

void TestDateTimeValue::dayAndTimeParts()
{
    QFETCH(double, value);
    QFETCH(double, day);
    QFETCH(double, time);

    QCOMPARE(DateTimeValue::dayPart(value), day);
    QCOMPARE(DateTimeValue::timePart(value), time);
    QCOMPARE(DateTimeValue::combine(day, time), value);
}

void TestDateTimeValue::notANumberHasNoDate()
{
    QVERIFY(!DateTimeValue::toDate(std::numeric_limits<double>::quiet_NaN()).isValid());
    QVERIFY(!DateTimeValue::toDateTime(std::numeric_limits<double>::infinity()).isValid());
}

QTEST_APPLESS_MAIN(TestDateTimeValue)
#include "tst_datetimevalue.moc"
