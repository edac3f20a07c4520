// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the formats are the user's Region settings, with whatever the user changed in them.
// Each function runs in a prefix whose settings differ from US English's own as region-settings.sh
// makes them for a profile (named in the rows' tags, or "changed" for the first three): the
// window must show all of that, as the program sets it up.
#include "CalendarWindowDriver.h"
#include "MainWindowDriver.h"
#include "Platform.h"
#include "RegionalFormats.h"

#include "DecimalParser.h"
#include "TestInput.h"

#include <QGuiApplication>
#include <QLineEdit>

#include <QTest>

#include <array>

class TestRegionSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void money_data();
    void money();
    void hoursAndTimes();
    void weeksFromMonday();
    void moneyApart_data();
    void moneyApart();
    void designators_data();
    void designators();
    void digits_data();
    void digits();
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
    // clang-format off
    QTest::newRow("thousands") << "1234,5" << "0" << "1.234,50 €" << "9.876,00 €" << "9.876,00 €";
    QTest::newRow("cents") << "12,05" << "10" << "12,05 €" << "96,40 €" << "86,76 €";
    QTest::newRow("tax above the gross: negative") << "10" << "150" << "10,00 €" << "80,00 €" << "-40,00 €";
    // clang-format on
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

void TestRegionSettings::moneyApart_data()
{
    QTest::addColumn<QString>("moneyDecimal");
    QTest::addColumn<QString>("numberDecimal");
    QTest::addColumn<QString>("eightHours"); // 8 h at 12.35
    QTest::addColumn<QStringList>("figures");

    // The worked example: work 09:00 to 17:00 at 12.35 and overtime 17:00 to 19:00 at 18.53, tax
    // 17.5 %; 22 working days taxed at 20 %. By hand: 8 x 12.35 = 98.80; with 2 x 18.53 the day
    // grosses 135.86, taxed 23.7755 and nets 112.0845; 22 days gross 2988.92, taxed 597.784, net
    // 2391.136. Shown at two decimals, half to even.
    const QString nbsp(QChar(0x00A0));
    // clang-format off
    QTest::newRow("number-comma") << "." << "," << "$98.80"
                                  << QStringList{"$135.86", "($23.78)", "$112.08", "$2,988.92", "($597.78)", "$2,391.14"};
    QTest::newRow("swiss") << "." << "," << "98.80 CHF"
                           << QStringList{"135.86 CHF", "-23.78 CHF", "112.08 CHF", "2'988.92 CHF", "-597.78 CHF",
                                          "2'391.14 CHF"};
    QTest::newRow("austrian") << "," << "," << QString::fromUtf8("€ 98,80")
                              << QStringList{QString::fromUtf8("€ 135,86"), QString::fromUtf8("-€ 23,78"),
                                             QString::fromUtf8("€ 112,08"), QString::fromUtf8("€ 2") + nbsp + "988,92",
                                             QString::fromUtf8("-€ 597,78"), QString::fromUtf8("€ 2") + nbsp + "391,14"};
    // clang-format on
}

void TestRegionSettings::moneyApart()
{
    QFETCH(QString, moneyDecimal);
    QFETCH(QString, numberDecimal);
    QFETCH(QString, eightHours);
    QFETCH(QStringList, figures);
    MainWindowDriver d;
    // The rate typed key by key with the money decimal, the tax rate with the number one.
    d.focus(d.edSalRate);
    TestInput::typeText(d.edSalRate, "12" + moneyDecimal + "35");
    QCOMPARE(d.edSalRate->text(), "12" + moneyDecimal + "35");
    d.tab();
    QCOMPARE(d.edSalRate->value(), qint64(123500));
    QCOMPARE(d.edGross->text(), eightHours);
    QCOMPARE(d.spMain->text(), "8" + numberDecimal + "0");

    d.click(d.cbMain);
    QVERIFY(d.cbMain->isChecked());
    d.focus(d.edOverRate);
    TestInput::typeText(d.edOverRate, "18" + moneyDecimal + "53");
    d.type(d.edTaxRate, "17" + numberDecimal + "5");
    d.type(d.spWork, QStringLiteral("22"));
    d.type(d.edTaxRateWork, QStringLiteral("20"));
    d.tab();
    const QStringList shown{d.edGross->text(),     d.edTaxDeduct->text(),     d.edNet->text(),
                            d.edGrossWork->text(), d.edTaxDeductWork->text(), d.edNetWork->text()};
    QCOMPARE(shown, figures);
}

void TestRegionSettings::designators_data()
{
    QTest::addColumn<QString>("morning");
    QTest::addColumn<QString>("evening");
    // clang-format off
    QTest::newRow("designators") << "9:00:00 vorm." << "7:00:00 nachm.";
    QTest::newRow("lowercase") << "9:00:00 am" << "7:00:00 pm";
    // clang-format on
}

void TestRegionSettings::designators()
{
    QFETCH(QString, morning);
    QFETCH(QString, evening);
    MainWindowDriver d;
    // The day halves as the user wrote them, whole in the field.
    QCOMPARE(d.tpFrom->text(), morning);
    QCOMPARE(d.tpOverTo->text(), evening);
    const QStringList cut = d.timesCutOff();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestRegionSettings::digits_data()
{
    QTest::addColumn<bool>("rightToLeft"); // the window reads from the right (Arabic texts)
    QTest::addColumn<uint>("zero");        // of the one set of digits the window shows
    QTest::newRow("hindi-latin") << false << uint(u'0');
    QTest::newRow("hindi-native") << false << 0x0966u; // Devanagari
    // Left to context, digits take the script of the text around them: Latin in a window that
    // reads from the left, the region's own in one that reads from the right.
    QTest::newRow("arabic-context") << false << uint(u'0');
    QTest::newRow("arabic-context-from-the-right") << true << 0x0660u; // Arabic-Indic
}

void TestRegionSettings::digits()
{
    QFETCH(bool, rightToLeft);
    QFETCH(uint, zero);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    RegionalFormats::install(Platform::regionalFormats());
    QStringList shown;
    {
        MainWindowDriver d;
        // Typed in the window's digits, as the keyboard of such a setting gives them: a float
        // edit keeps the text typed.
        const auto inDigits = [zero](const char *ascii) {
            QString text;
            for (const char *c = ascii; *c; ++c)
                text += QString::fromUcs4(std::array<char32_t, 1>{char32_t(zero + uint(*c - '0'))}.data(), 1);
            return text;
        };
        for (QWidget *field : {static_cast<QWidget *>(d.edSalRate), static_cast<QWidget *>(d.edTaxRate)}) {
            d.focus(field);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            TestInput::typeText(field, inDigits(field == d.edSalRate ? "12" : "10"));
        }
        d.tab();
        for (const QLineEdit *edit : d.window->findChildren<QLineEdit *>())
            shown << edit->text();
        auto *calendar = new TfrmCalendar(d.window.get());
        CalendarWindowDriver c(calendar);
        shown << c.mcCal->todayText() << c.mcCal->monthTitle(0);
        delete calendar;
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    RegionalFormats::install(Platform::regionalFormats());

    // Every digit of every field and of the Calendar is of the one set.
    int digitsSeen = 0;
    for (const QString &text : shown) {
        for (qsizetype i = 0; i < text.size();) {
            qsizetype units = 1;
            const char32_t c = DecimalParser::codePointAt(text, i, &units);
            const int digit = DecimalParser::digitOf(c);
            if (digit >= 0) {
                ++digitsSeen;
                QVERIFY2(c == zero + uint(digit), qPrintable(shown.join(u'|')));
            }
            i += units;
        }
    }
    QVERIFY2(digitsSeen > 20, qPrintable(shown.join(u'|')));
}

QTEST_MAIN(TestRegionSettings)
#include "tst_regionsettings.moc"
