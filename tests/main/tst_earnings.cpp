// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six income figures, computed through the real window when fields are left or Enter is
// pressed, and the errors that stop the chain.
#include "FloatingPointSabotage.h"
#include "MainWindowDriver.h"

#include <QAccessible>

namespace {

QList<qint64> values(const MainWindowDriver &d)
{
    return {d.edGross->value(),     d.edTaxDeduct->value(),     d.edNet->value(),
            d.edGrossWork->value(), d.edTaxDeductWork->value(), d.edNetWork->value()};
}

QStringList texts(const MainWindowDriver &d)
{
    return {d.edGross->text(),     d.edTaxDeduct->text(),     d.edNet->text(),
            d.edGrossWork->text(), d.edTaxDeductWork->text(), d.edNetWork->text()};
}

} // namespace

class TestEarnings : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void figures_data();
    void figures();
    void taxRates_data();
    void taxRates();
    void uncheckedOvertimeIsIgnored();
    void workingDaysFieldRecomputesOnlyItsFigures();
    void enterInATaxRateRunsTheWholeChain();
    void leavingATaxRateRunsTheTail();
    void rateOutOfRangeStopsTheChain();
    void overflowStopsTheChain_data();
    void overflowStopsTheChain();
    void figureTooLongForItsBoxShowsWholeInItsTooltip();
    void foreignFloatingPointEnvironmentChangesNothing_data();
    void foreignFloatingPointEnvironmentChangesNothing();
};

void TestEarnings::figures_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("input"); // hours, overtime hours ("" = off), rate, overtime rate, tax, days, tax
    QTest::addColumn<QList<qint64>>("expected"); // gross, deduction, net; the same for the working days
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("worked example") << "en_US" << QStringList{"8", "2", "12.35", "18.53", "17.5", "22", "20"}
                                    << QList<qint64>{1358600, -237755, 1120845, 29889200, -5977840, 23911360}
                                    << QStringList{"$135.86",   "($23.78)",  "$112.08",
                                                   "$2,988.92", "($597.78)", "$2,391.14"};
    QTest::newRow("worked example in German")
        << "de_DE" << QStringList{"8", "2", "12,35", "18,53", "17,5", "22", "20"}
        << QList<qint64>{1358600, -237755, 1120845, 29889200, -5977840, 23911360}
        << QStringList{QString::fromUtf8("135,86\u00A0€"),  QString::fromUtf8("-23,78\u00A0€"),
                       QString::fromUtf8("112,08\u00A0€"),  QString::fromUtf8("2.988,92\u00A0€"),
                       QString::fromUtf8("-597,78\u00A0€"), QString::fromUtf8("2.391,14\u00A0€")};
    QTest::newRow("large rate keeps its cents")
        << "en_US" << QStringList{"10", "", "25000.01", "", "0", "1", "0"}
        << QList<qint64>{2500001000, 0, 2500001000, 2500001000, 0, 2500001000}
        << QStringList{"$250,000.10", "$0.00", "$250,000.10", "$250,000.10", "$0.00", "$250,000.10"};
    QTest::newRow("tie in the fourth decimal is exact")
        << "en_US" << QStringList{"8", "", "15000.77", "", "0", "0", "0"}
        << QList<qint64>{1200061600, 0, 1200061600, 0, 0, 0}
        << QStringList{"$120,006.16", "$0.00", "$120,006.16", "$0.00", "$0.00", "$0.00"};
    QTest::newRow("negative rate") << "en_US" << QStringList{"8", "", "-10.00", "", "15", "1", "15"}
                                   << QList<qint64>{-800000, 120000, -680000, -800000, 120000, -680000}
                                   << QStringList{"($80.00)", "$12.00", "($68.00)", "($80.00)", "$12.00", "($68.00)"};
    QTest::newRow("fractional working days")
        << "en_US" << QStringList{"8", "", "10", "", "0", "2.5", "10"}
        << QList<qint64>{800000, 0, 800000, 2000000, -200000, 1800000}
        << QStringList{"$80.00", "$0.00", "$80.00", "$200.00", "($20.00)", "$180.00"};
    QTest::newRow("no working days") << "en_US" << QStringList{"8", "", "10", "", "0", "0", "10"}
                                     << QList<qint64>{800000, 0, 800000, 0, 0, 0}
                                     << QStringList{"$80.00", "$0.00", "$80.00", "$0.00", "$0.00", "$0.00"};
    QTest::newRow("Japanese yen") << "ja_JP" << QStringList{"8", "", "1234", "", "10", "3", "0"}
                                  << QList<qint64>{98720000, -9872000, 88848000, 296160000, 0, 296160000}
                                  << QStringList{QString::fromUtf8("￥9,872"), QString::fromUtf8("(￥987)"),
                                                 QString::fromUtf8("￥8,885"), QString::fromUtf8("￥29,616"),
                                                 QString::fromUtf8("￥0"),     QString::fromUtf8("￥29,616")};
}

void TestEarnings::figures()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, input);
    QFETCH(QList<qint64>, expected);
    QFETCH(QStringList, shown);
    QLocale::setDefault(QLocale(locale));

    MainWindowDriver d;
    d.type(d.spMain, input[0]);
    if (!input[1].isEmpty()) {
        d.click(d.cbMain);
        QVERIFY(d.cbMain->isChecked());
        d.type(d.spOverMain, input[1]);
    }
    d.type(d.edSalRate, input[2]);
    if (!input[1].isEmpty())
        d.type(d.edOverRate, input[3]);
    d.type(d.edTaxRate, input[4]);
    d.type(d.spWork, input[5]);
    d.type(d.edTaxRateWork, input[6]);
    d.tab(); // leaving the last field runs the tail; every figure is in place by now

    QCOMPARE(values(d), expected);
    QCOMPARE(texts(d), shown);
}

void TestEarnings::taxRates_data()
{
    QTest::addColumn<QString>("tax");
    QTest::addColumn<qint64>("net");
    QTest::addColumn<qint64>("deduction");

    // 8 hours at 12.35 make a gross of 98.80.
    QTest::newRow("zero: net is gross") << "0" << qint64(988000) << qint64(0);
    QTest::newRow("empty reads zero") << "" << qint64(988000) << qint64(0);
    QTest::newRow("letters read zero") << "abc" << qint64(988000) << qint64(0);
    QTest::newRow("tiny but positive") << "0.0001" << qint64(987999) << qint64(-1);
    QTest::newRow("everything") << "100" << qint64(0) << qint64(-988000);
    QTest::newRow("above a hundred") << "150" << qint64(-494000) << qint64(-1482000);
    QTest::newRow("negative goes through the formulas") << "-10" << qint64(1086800) << qint64(98800);
}

void TestEarnings::taxRates()
{
    QFETCH(QString, tax);
    QFETCH(qint64, net);
    QFETCH(qint64, deduction);

    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("12.35"));
    d.type(d.edTaxRate, tax);
    QTest::keyClick(d.edTaxRate, Qt::Key_Return);
    d.type(d.edTaxRateWork, tax);
    QTest::keyClick(d.edTaxRateWork, Qt::Key_Return);

    QCOMPARE(d.edGross->value(), qint64(988000));
    QCOMPARE(d.edNet->value(), net);
    QCOMPARE(d.edTaxDeduct->value(), deduction);
    QCOMPARE(d.edGrossWork->value(), qint64(5 * 988000));
    QCOMPARE(d.edNetWork->value(), 5 * net);
    QCOMPARE(d.edTaxDeductWork->value(), 5 * deduction);
}

void TestEarnings::uncheckedOvertimeIsIgnored()
{
    MainWindowDriver d;
    d.click(d.cbMain);
    d.type(d.spOverMain, QStringLiteral("3"));
    d.type(d.edOverRate, QStringLiteral("20"));
    d.type(d.edSalRate, QStringLiteral("10"));
    d.tab();
    QCOMPARE(d.edGross->value(), qint64(1400000)); // 8 x 10 + 3 x 20

    d.click(d.cbMain); // off again: the click recomputes without the overtime
    QVERIFY(!d.cbMain->isChecked());
    QCOMPARE(d.spOverMain->text(), QStringLiteral("3")); // kept as it was
    QCOMPARE(d.edGross->value(), qint64(800000));
    QCOMPARE(double(d.window->earnings().values().DayOverPay), 0.0);
}

void TestEarnings::workingDaysFieldRecomputesOnlyItsFigures()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.type(d.edTaxRate, QStringLiteral("10"));
    d.enter(d.edTaxRate);
    QCOMPARE(d.edNet->value(), qint64(720000));
    d.focus(d.spWork);

    // Changed behind the window's back: only a handler that runs CalcGross or CalcTax would
    // pick these up.
    d.edTaxRate->setValue(50);
    d.spMain->setValue(4);
    d.type(d.spWork, QStringLiteral("10"));
    d.tab();
    QCOMPARE(d.edGrossWork->value(), qint64(8000000)); // ten days of the stored one-day gross
    QCOMPARE(d.edGross->value(), qint64(800000));
    QCOMPARE(d.edNet->value(), qint64(720000));
}

void TestEarnings::enterInATaxRateRunsTheWholeChain()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.type(d.edTaxRate, QStringLiteral("0"));
    d.spMain->setValue(4); // no event: the next CalcGross reads it afresh
    d.enter(d.edTaxRate);
    QCOMPARE(d.edGross->value(), qint64(400000));
    QCOMPARE(d.edGrossWork->value(), qint64(2000000));
}

void TestEarnings::leavingATaxRateRunsTheTail()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.tab();
    d.spMain->setValue(4); // no event
    d.type(d.edTaxRate, QStringLiteral("25"));
    d.tab();
    QCOMPARE(d.edGross->value(), qint64(800000)); // CalcGross did not run
    QCOMPARE(d.edNet->value(), qint64(600000));

    // Letters left in the field: the rate it had on entry comes back before the figures are made.
    d.type(d.edTaxRate, QStringLiteral("x"));
    d.tab();
    QCOMPARE(d.edTaxRate->text(), QStringLiteral("25"));
    QCOMPARE(d.edNet->value(), qint64(600000));
}

void TestEarnings::rateOutOfRangeStopsTheChain()
{
    MainWindowDriver d;
    d.type(d.spMain, QStringLiteral("10"));
    d.type(d.edSalRate, QStringLiteral("10"));
    d.tab();
    const QList<qint64> before{1000000, 0, 1000000, 5000000, 0, 5000000};
    QCOMPARE(values(d), before);

    ModalDialogWatcher watcher;
    d.type(d.edSalRate, QStringLiteral("100000000000000"));
    d.tab();
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.first().title, QStringLiteral("Hourwise"));
    QCOMPARE(watcher.seen.first().text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(values(d), before); // edGross and every later box keep their figures
}

void TestEarnings::overflowStopsTheChain_data()
{
    QTest::addColumn<bool>("overtime");
    QTest::addColumn<QString>("hours");

    // Moving the end of work by so many hours leaves the range of a date-time.
    QTest::newRow("work hours moving the end") << false << "1e400";
    // Enter in the overtime hours recomputes without moving the end: the product overflows.
    QTest::newRow("overtime hours in the chain") << true << "1e4931";
}

void TestEarnings::overflowStopsTheChain()
{
    QFETCH(bool, overtime);
    QFETCH(QString, hours);
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.tab();
    if (overtime) {
        d.click(d.cbMain);
        d.type(d.edOverRate, QStringLiteral("100"));
        d.tab();
    }
    const QList<qint64> before = values(d);
    const QString endBefore = MainWindowDriver::shown(overtime ? d.tpOverTo : d.tpTo);

    ModalDialogWatcher watcher;
    SpinEdit *spin = overtime ? d.spOverMain : d.spMain;
    d.type(spin, hours);
    if (overtime)
        QTest::keyClick(spin, Qt::Key_Return);
    else
        d.tab();
    QVERIFY(watcher.waitForCount(1));
    QCOMPARE(watcher.seen.first().text, QStringLiteral("Floating point overflow."));
    QCOMPARE(values(d), before);
    QCOMPARE(MainWindowDriver::shown(overtime ? d.tpOverTo : d.tpTo), endBefore);
}

void TestEarnings::figureTooLongForItsBoxShowsWholeInItsTooltip()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.tab();
    // A figure that fits has no tooltip.
    QCOMPARE(d.edGross->text(), QStringLiteral("$80.00"));
    QCOMPARE(d.edGross->toolTip(), QString());
    QCOMPARE(d.spMain->toolTip(), QString());

    // 9,999 hours at 1,234,567.89: 12,345,678,900 less 1,234,567.89.
    d.type(d.spMain, QStringLiteral("9999"));
    d.type(d.edSalRate, QStringLiteral("1234567.89"));
    d.tab();
    const QString gross = QStringLiteral("$12,344,444,332.11");
    QCOMPARE(d.edGross->text(), gross);
    QVERIFY(d.edGross->fontMetrics().horizontalAdvance(gross) > d.edGross->width()); // cut at the edge
    QCOMPARE(d.edGross->toolTip(), gross);
    QCOMPARE(d.spMain->toolTip(), QStringLiteral("9999.0"));
    // A screen reader reads the figure whole.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(d.edGross);
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Value), gross);
}

void TestEarnings::foreignFloatingPointEnvironmentChangesNothing_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QList<qint64>>("expected"); // gross, deduction, net of 4.6 hours
    QTest::addColumn<QString>("error");

    // 4.6 x 12.61 = 58.006 is a hair above 58.0060 in binary, and 47.8549 a hair below a tie:
    // rounded upward they would be 58.0061 and 47.8550.
    // clang-format off
    QTest::newRow("figures near a tie") << "12.61" << "17.5" << QList<qint64>{580060, -101510, 478549} << QString();
    // The tax beyond any long double: with the overflow trap on, the program would end on
    // SIGFPE; the gross stays, the net and deduction keep their zeros.
    QTest::newRow("an overflow") << "100000000000000" << "1e4931" << QList<qint64>{4600000000000000000, 0, 0}
                                 << QStringLiteral("Floating point overflow.");
    // clang-format on
}

void TestEarnings::foreignFloatingPointEnvironmentChangesNothing()
{
    QFETCH(QString, rate);
    QFETCH(QString, tax);
    QFETCH(QList<qint64>, expected);
    QFETCH(QString, error);

    MainWindowDriver d;
    d.type(d.spMain, QStringLiteral("4.6"));
    d.type(d.edTaxRate, tax);
    d.type(d.edSalRate, rate);
    ModalDialogWatcher watcher;
    // Other code in the process changes the environment; Enter then works the figures out.
    FloatingPointSabotage::spoil();
    QTest::keyClick(d.edSalRate, Qt::Key_Return);
    FloatingPointSabotage::restore();

    QCOMPARE(watcher.seen.isEmpty() ? QString() : watcher.seen.first().text, error);
    QCOMPARE((QList<qint64>{d.edGross->value(), d.edTaxDeduct->value(), d.edNet->value()}), expected);
}

QTEST_MAIN(TestEarnings)
#include "tst_earnings.moc"
