// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the formats are the user's Region settings, with whatever the user changed in them.
// Run in a prefix whose settings differ from US English's own (region-settings.sh): a comma for
// decimals and a dot between thousands, the euro after the amount, a 24-hour clock without
// seconds, weeks from Monday. The window must show all of that, as the program sets it up.
#include "CalendarWindowDriver.h"
#include "MainWindowDriver.h"
#include "Platform.h"
#include "RegionalFormats.h"

#include <QTest>

class TestRegionSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void money_data();
    void money();
    void hoursAndTimes();
    void weeksFromMonday();
};

void TestRegionSettings::initTestCase()
{
    // As the program does at start.
    RegionalFormats::install(Platform::regionalFormats());
}

void TestRegionSettings::money_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("taxRate");
    QTest::addColumn<QString>("shownRate");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("net");
    QTest::newRow("thousands") << "1234,5" << "0" << "1.234,50 €" << "9.876,00 €" << "9.876,00 €";
    QTest::newRow("cents") << "12,05" << "10" << "12,05 €" << "96,40 €" << "86,76 €";
    QTest::newRow("tax above the gross: negative") << "10" << "150" << "10,00 €" << "80,00 €" << "-40,00 €";
}

void TestRegionSettings::money()
{
    QFETCH(QString, rate);
    QFETCH(QString, taxRate);
    QFETCH(QString, shownRate);
    QFETCH(QString, gross);
    QFETCH(QString, net);
    MainWindowDriver d;
    d.type(d.edTaxRate, taxRate);
    d.tab();
    d.type(d.edSalRate, rate);
    d.tab();
    QCOMPARE(d.edSalRate->text(), shownRate);
    QCOMPARE(d.edGross->text(), gross);
    QCOMPARE(d.edNet->text(), net);
}

void TestRegionSettings::hoursAndTimes()
{
    MainWindowDriver d;
    QCOMPARE(d.tpFrom->text(), QStringLiteral("09:00"));
    QCOMPARE(d.tpTo->text(), QStringLiteral("17:00"));
    QCOMPARE(d.spMain->text(), QStringLiteral("8,0"));
    // Typed as the clock shows it: hours, then minutes, with no seconds to pass.
    d.focus(d.tpTo);
    QTest::keyClicks(d.tpTo, QStringLiteral("1830"));
    d.tab();
    QCOMPARE(d.tpTo->text(), QStringLiteral("18:30"));
    QCOMPARE(d.spMain->text(), QStringLiteral("9,5"));
}

void TestRegionSettings::weeksFromMonday()
{
    MainWindowDriver d;
    auto *calendar = new TfrmCalendar(d.window.get());
    CalendarWindowDriver c(calendar);
    QCOMPARE(c.mcCal->firstDayOfWeek(), Qt::Monday);
    delete calendar;
}

QTEST_MAIN(TestRegionSettings)
#include "tst_regionsettings.moc"
