// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pay model without a window: its stages by name, figures to the ten-thousandth, and what a
// stage that fails leaves behind.
#include "AppError.h"
#include "PayCalculation.h"

#include <QList>
#include <QTest>

#include <utility>

namespace {

using Day = PayCalculation::Day;
using F = PayCalculation::Figure;

// gross, net, deduct, period gross, net, deduct
QList<qint64> figuresOf(const PayCalculation &pay)
{
    return {pay.figure(F::DayGross),    pay.figure(F::DayNet),    pay.figure(F::DayTaxDeduct),
            pay.figure(F::PeriodGross), pay.figure(F::PeriodNet), pay.figure(F::PeriodTaxDeduct)};
}

} // namespace

Q_DECLARE_METATYPE(PayCalculation::Day)

class TestPayCalculation : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void stagesShowTheirFiguresInOrder();
    void laterStagesWorkFromTheStoredGross();
    void failedStageKeepsWhatItHad();
    void clearZeroesEveryValue();
};

void TestPayCalculation::figures_data()
{
    QTest::addColumn<Day>("day");
    QTest::addColumn<QList<qint64>>("expected"); // gross, net, deduct, period gross, net, deduct

    QTest::newRow("worked example") << Day{8, 123500, true, 2, 185300, 17.5, 22, 20}
                                    << QList<qint64>{1358600, 1120845, -237755, 29889200, 23911360, -5977840};
    QTest::newRow("large rate keeps its cents") << Day{10, 250000100, false, 0, 0, 0, 1, 0}
                                                << QList<qint64>{2500001000, 2500001000, 0, 2500001000, 2500001000, 0};
    QTest::newRow("fourth decimal is exact")
        << Day{8, 150007700, false, 0, 0, 0, 0, 0} << QList<qint64>{1200061600, 1200061600, 0, 0, 0, 0};
    QTest::newRow("tax-free day: net is gross")
        << Day{8, 123500, false, 0, 0, 0, 5, 0} << QList<qint64>{988000, 988000, 0, 4940000, 4940000, 0};
    QTest::newRow("tiny positive tax") << Day{8, 123500, false, 0, 0, 0.0001, 1, 0.0001}
                                       << QList<qint64>{988000, 987999, -1, 988000, 987999, -1};
    QTest::newRow("full tax") << Day{8, 123500, false, 0, 0, 100, 2, 100}
                              << QList<qint64>{988000, 0, -988000, 1976000, 0, -1976000};
    QTest::newRow("tax above a hundred") << Day{8, 123500, false, 0, 0, 150, 1, 150}
                                         << QList<qint64>{988000, -494000, -1482000, 988000, -494000, -1482000};
    QTest::newRow("negative rate") << Day{8, -100000, false, 0, 0, 15, 1, 15}
                                   << QList<qint64>{-800000, -680000, 120000, -800000, -680000, 120000};
    QTest::newRow("negative tax rate goes through the formulas")
        << Day{8, 123500, false, 0, 0, -10, 1, -10} << QList<qint64>{988000, 1086800, 98800, 988000, 1086800, 98800};
    QTest::newRow("unchecked overtime is ignored")
        << Day{8, 123500, false, 2, 185300, 0, 1, 0} << QList<qint64>{988000, 988000, 0, 988000, 988000, 0};
    QTest::newRow("fractional days") << Day{8, 100000, false, 0, 0, 0, 2.5, 0}
                                     << QList<qint64>{800000, 800000, 0, 2000000, 2000000, 0};
    QTest::newRow("zero days") << Day{8, 100000, false, 0, 0, 0, 0, 20} << QList<qint64>{800000, 800000, 0, 0, 0, 0};
    QTest::newRow("hours as shown: 7.3 at 10.00")
        << Day{7.3, 100000, false, 0, 0, 0, 1, 0} << QList<qint64>{730000, 730000, 0, 730000, 730000, 0};
}

void TestPayCalculation::figures()
{
    QFETCH(Day, day);
    QFETCH(QList<qint64>, expected);
    PayCalculation pay;
    pay.wholeChain(day);
    QCOMPARE(figuresOf(pay), expected);
}

// Each figure is told as soon as it is stored, the day's before the working days'.
void TestPayCalculation::stagesShowTheirFiguresInOrder()
{
    PayCalculation pay;
    QList<std::pair<F, qint64>> shown;
    const PayCalculation::Show record = [&shown](F figure, qint64 currency) { shown.append({figure, currency}); };
    const Day day{8, 123500, true, 2, 185300, 17.5, 22, 20};

    pay.wholeChain(day, record);
    QCOMPARE(shown,
             (QList<std::pair<F, qint64>>{{F::DayGross, 1358600},
                                          {F::DayNet, 1120845},
                                          {F::DayTaxDeduct, -237755},
                                          {F::PeriodGross, 29889200},
                                          {F::PeriodNet, 23911360},
                                          {F::PeriodTaxDeduct, -5977840}}));
    shown.clear();
    pay.taxAndWorkingDays(day, record);
    QCOMPARE(shown.size(), 5);
    QCOMPARE(shown.first().first, F::DayNet);
    shown.clear();
    pay.workingDaysOnly(day, record);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.first().first, F::PeriodGross);
}

// Neither tail reads the hours or rates: both use the gross the last whole chain stored.
void TestPayCalculation::laterStagesWorkFromTheStoredGross()
{
    PayCalculation pay;
    pay.wholeChain(Day{8, 100000, false, 0, 0, 0, 1, 0}); // gross 80.00
    const Day otherDay{1, 999999, false, 0, 0, 10, 2, 20};

    pay.workingDaysOnly(otherDay);
    QCOMPARE(figuresOf(pay), (QList<qint64>{800000, 800000, 0, 1600000, 1280000, -320000}));
    pay.taxAndWorkingDays(otherDay);
    QCOMPARE(figuresOf(pay), (QList<qint64>{800000, 720000, -80000, 1600000, 1280000, -320000}));
    QCOMPARE(double(pay.chain().values().DayGross), 80.0);
}

// A gross beyond the currency range ends the run at its step: the figures before keep theirs.
void TestPayCalculation::failedStageKeepsWhatItHad()
{
    PayCalculation pay;
    pay.wholeChain(Day{8, 100000, false, 0, 0, 10, 1, 10});
    const QList<qint64> before = figuresOf(pay);
    QList<F> shown;
    try {
        // 10 hours at 10 to the 14th per hour: a gross of about 10 to the 15th.
        pay.wholeChain(Day{10, qint64(1000000000000000000LL), false, 0, 0, 10, 1, 10},
                       [&shown](F figure, qint64) { shown.append(figure); });
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("Invalid floating point operation"));
    }
    QVERIFY(shown.isEmpty());
    QCOMPARE(figuresOf(pay), before);
    // The gross itself was stored; its conversion failed, so the tax values are the last day's.
    QCOMPARE(double(pay.chain().values().DayGross), 1e15);
    QCOMPARE(double(pay.chain().values().DayNet), 72.0);

    // A working-days net that fails leaves the working-days gross it came after.
    pay.wholeChain(Day{8, 100000, false, 0, 0, 10, 1, 10});
    shown.clear();
    try {
        pay.workingDaysOnly(Day{0, 0, false, 0, 0, 0, 2, -1.2e15L},
                            [&shown](F figure, qint64) { shown.append(figure); });
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("Invalid floating point operation"));
    }
    QCOMPARE(shown, QList<F>{F::PeriodGross});
    QList<qint64> expected = before;
    expected[3] = 1600000; // two days of 80.00
    QCOMPARE(figuresOf(pay), expected);
}

void TestPayCalculation::clearZeroesEveryValue()
{
    PayCalculation pay;
    pay.wholeChain(Day{8, 123500, true, 2, 185300, 17.5, 22, 20});
    pay.clear();
    const EarningsChain::Values &values = pay.chain().values();
    for (long double v :
         {values.DayBasePay, values.DayOverPay, values.DayGross, values.PeriodGross, values.DayTaxFrac,
          values.PeriodTaxFrac, values.DayTaxDeduct, values.PeriodTaxDeduct, values.DayNet, values.PeriodNet})
        QCOMPARE(double(v), 0.0);
    QCOMPARE(figuresOf(pay), QList<qint64>(6, 0));
}

QTEST_APPLESS_MAIN(TestPayCalculation)
#include "tst_paycalculation.moc"
