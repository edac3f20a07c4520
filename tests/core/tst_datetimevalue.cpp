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
    void nearestMillisecond_data();
    void nearestMillisecond();
    void notANumberHasNoDate();
    void daysPastTheDateRange_data();
    void daysPastTheDateRange();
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
    QTest::newRow("before the null date, time keeps its sign") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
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

void TestDateTimeValue::nearestMillisecond_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QDateTime>("dateTime");

    const double msPerDay = 86400000.0;
    const QDateTime lastOfDay(QDate(2025, 12, 16), QTime(23, 59, 59, 999));
    QTest::newRow("a millisecond to midnight") << 46008.0 - 1 / msPerDay << lastOfDay;
    // Rounded to the millisecond these would be midnight: they stay the last one of their day.
    QTest::newRow("half a millisecond to midnight") << 46008.0 - 0.5 / msPerDay << lastOfDay;
    QTest::newRow("a fifth of a millisecond to midnight") << 46008.0 - 0.2 / msPerDay << lastOfDay;
    QTest::newRow("before the null date, just before midnight")
        << -1.0 - (1 - 0.2 / msPerDay) << QDateTime(QDate(1899, 12, 29), QTime(23, 59, 59, 999));
}

void TestDateTimeValue::nearestMillisecond()
{
    QFETCH(double, value);
    QFETCH(QDateTime, dateTime);

    QCOMPARE(DateTimeValue::toDateTime(value), dateTime);
}

void TestDateTimeValue::notANumberHasNoDate()
{
    QVERIFY(!DateTimeValue::toDate(std::numeric_limits<double>::quiet_NaN()).isValid());
    QVERIFY(!DateTimeValue::toDateTime(std::numeric_limits<double>::infinity()).isValid());
}

void TestDateTimeValue::daysPastTheDateRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("hasDate");

    // The far ends QDate still holds keep their day.
    QTest::newRow("31 Dec 9999") << 2958465.5 << true;
    QTest::newRow("1 Jan 1 AD") << -693593.25 << true;
    QTest::newRow("a hundred billion days on") << 1e11 << true;
    QTest::newRow("a hundred billion days back") << -1e11 << true;
    // Past QDate's range there is no date; past the 64-bit integers the day count did not even
    // convert before.
    QTest::newRow("a trillion days on") << 1e12 << false;
    QTest::newRow("a trillion days back") << -1e12 << false;
    QTest::newRow("2^63 days") << 9223372036854775808.0 << false;
    QTest::newRow("below -2^63 days") << -9223372036854777856.0 << false;
    QTest::newRow("1e300") << 1e300 << false;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << false;
    QTest::newRow("lowest double") << std::numeric_limits<double>::lowest() << false;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << false;
}

void TestDateTimeValue::daysPastTheDateRange()
{
    QFETCH(double, value);
    QFETCH(bool, hasDate);

    const QDate date = DateTimeValue::toDate(value);
    QCOMPARE(date.isValid(), hasDate);
    if (hasDate)
        QCOMPARE(DateTimeValue::fromDate(date), std::trunc(value));
    else
        QVERIFY(!DateTimeValue::toDateTime(value).isValid());
}

QTEST_APPLESS_MAIN(TestDateTimeValue)
#include "tst_datetimevalue.moc"
