// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The income chain without a window: figures to the ten-thousandth, and its two errors.
#include "AppError.h"
#include "EarningsChain.h"

#include <QTest>

#include <cstdlib>
#include <limits>

namespace {

struct Day
{
    double hours;
    qint64 rate;
    bool overtime;
    double overHours;
    qint64 overRate;
    double dayTax;
    double days;
    double periodTax;
};

struct Figures
{
    qint64 gross, net, deduct, periodGross, periodNet, periodDeduct;
};

// The chain as the window runs it, always applying the tax formulas.
Figures run(EarningsChain &chain, const Day &d)
{
    Figures f{};
    chain.computeDayBasePay(d.hours, d.rate);
    if (d.overtime)
        chain.computeDayOverPay(d.overHours, d.overRate);
    else
        chain.clearDayOverPay();
    f.gross = chain.computeDayGross();
    chain.computeDayTaxFrac(d.dayTax);
    f.net = chain.computeDayNet();
    f.deduct = chain.computeDayTaxDeduct();
    f.periodGross = chain.computePeriodGross(d.days);
    chain.computePeriodTaxFrac(d.periodTax);
    f.periodNet = chain.computePeriodNet();
    f.periodDeduct = chain.computePeriodTaxDeduct();
    return f;
}

// toCurrency gives `currency`, or when not `valid` the range error.
void expectCurrency(long double value, qint64 currency, bool valid)
{
    if (valid) {
        try {
            QCOMPARE(EarningsChain::toCurrency(value), currency);
        } catch (const AppError &e) {
            QFAIL(qPrintable(e.message()));
        }
    } else {
        try {
            EarningsChain::toCurrency(value);
            QFAIL("no error raised");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), QStringLiteral("Invalid floating point operation"));
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Day)

class TestEarningsChain : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void currencyConversion_data();
    void currencyConversion();
    void currencyRangeEnds_data();
    void currencyRangeEnds();
    void overflowStoresNothing();
    void clearZeroesEveryValue();
};

void TestEarningsChain::figures_data()
{
    QTest::addColumn<Day>("day");
    QTest::addColumn<QList<qint64>>("expected"); // gross, net, deduct, period gross, net, deduct

    QTest::newRow("worked example")
        << Day{8, 123500, true, 2, 185300, 17.5, 22, 20}
        << QList<qint64>{1358600, 1120845, -237755, 29889200, 23911360, -5977840};
    QTest::newRow("large rate keeps its cents")
        << Day{10, 250000100, false, 0, 0, 0, 1, 0}
        << QList<qint64>{2500001000, 2500001000, 0, 2500001000, 2500001000, 0};
    QTest::newRow("fourth decimal is exact")
        << Day{8, 150007700, false, 0, 0, 0, 0, 0} << QList<qint64>{1200061600, 1200061600, 0, 0, 0, 0};
    QTest::newRow("tax-free day: net is gross")
        << Day{8, 123500, false, 0, 0, 0, 5, 0} << QList<qint64>{988000, 988000, 0, 4940000, 4940000, 0};
    QTest::newRow("tiny positive tax")
        << Day{8, 123500, false, 0, 0, 0.0001, 1, 0.0001} << QList<qint64>{988000, 987999, -1, 988000, 987999, -1};
    QTest::newRow("full tax")
        << Day{8, 123500, false, 0, 0, 100, 2, 100} << QList<qint64>{988000, 0, -988000, 1976000, 0, -1976000};
    QTest::newRow("tax above a hundred")
        << Day{8, 123500, false, 0, 0, 150, 1, 150} << QList<qint64>{988000, -494000, -1482000, 988000, -494000, -1482000};
    QTest::newRow("negative rate")
        << Day{8, -100000, false, 0, 0, 15, 1, 15} << QList<qint64>{-800000, -680000, 120000, -800000, -680000, 120000};
    QTest::newRow("negative tax rate goes through the formulas")
        << Day{8, 123500, false, 0, 0, -10, 1, -10} << QList<qint64>{988000, 1086800, 98800, 988000, 1086800, 98800};
    QTest::newRow("unchecked overtime is ignored")
        << Day{8, 123500, false, 2, 185300, 0, 1, 0} << QList<qint64>{988000, 988000, 0, 988000, 988000, 0};
    QTest::newRow("fractional days")
        << Day{8, 100000, false, 0, 0, 0, 2.5, 0} << QList<qint64>{800000, 800000, 0, 2000000, 2000000, 0};
    QTest::newRow("zero days")
        << Day{8, 100000, false, 0, 0, 0, 0, 20} << QList<qint64>{800000, 800000, 0, 0, 0, 0};
    QTest::newRow("hours as shown: 7.3 at 10.00")
        << Day{7.3, 100000, false, 0, 0, 0, 1, 0} << QList<qint64>{730000, 730000, 0, 730000, 730000, 0};
}

void TestEarningsChain::figures()
{
    QFETCH(Day, day);
    QFETCH(QList<qint64>, expected);
    EarningsChain chain;
    const Figures f = run(chain, day);
    QCOMPARE((QList<qint64>{f.gross, f.net, f.deduct, f.periodGross, f.periodNet, f.periodDeduct}), expected);
}

void TestEarningsChain::currencyConversion_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("currency");
    QTest::addColumn<bool>("valid");

    QTest::newRow("exact half down to even") << 0.03125 << qint64(312) << true;
    QTest::newRow("exact half up to even") << 0.09375 << qint64(938) << true;
    QTest::newRow("negative") << -23.7755 << qint64(-237755) << true;
    QTest::newRow("largest in range") << 9.2e14 << qint64(9200000000000000000LL) << true;
    QTest::newRow("beyond the range") << 1e15 << qint64(0) << false;
    QTest::newRow("below the range") << -1e15 << qint64(0) << false;
    QTest::newRow("not a number") << std::nan("") << qint64(0) << false;
    QTest::newRow("infinity") << HUGE_VAL << qint64(0) << false;
}

void TestEarningsChain::currencyConversion()
{
    QFETCH(double, value);
    QFETCH(qint64, currency);
    QFETCH(bool, valid);
    expectCurrency(value, currency, valid);
}

// The ends of the currency range lie between doubles; the chain's extended precision holds them.
void TestEarningsChain::currencyRangeEnds_data()
{
    QTest::addColumn<QString>("valueText"); // parsed as long double in C notation
    QTest::addColumn<qint64>("currency");
    QTest::addColumn<bool>("valid");

    QTest::newRow("largest amount exactly") << "922337203685477.5807" << std::numeric_limits<qint64>::max() << true;
    QTest::newRow("one past the largest") << "922337203685477.5808" << qint64(0) << false;
    QTest::newRow("smallest amount exactly") << "-922337203685477.5808" << std::numeric_limits<qint64>::min() << true;
    QTest::newRow("one past the smallest") << "-922337203685477.5809" << qint64(0) << false;
}

void TestEarningsChain::currencyRangeEnds()
{
    QFETCH(QString, valueText);
    QFETCH(qint64, currency);
    QFETCH(bool, valid);
    const long double value = std::strtold(valueText.toLatin1().constData(), nullptr);
    expectCurrency(value, currency, valid);
}

void TestEarningsChain::overflowStoresNothing()
{
    EarningsChain chain;
    chain.computeDayBasePay(8, 123500);
    try {
        chain.computeDayBasePay(1e4930L, 1000000);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("Floating point overflow"));
    }
    QCOMPARE(double(chain.values().DayBasePay), 98.8);
}

void TestEarningsChain::clearZeroesEveryValue()
{
    EarningsChain chain;
    run(chain, Day{8, 123500, true, 2, 185300, 17.5, 22, 20});
    chain.clear();
    const EarningsChain::Values &values = chain.values();
    for (long double v : {values.DayBasePay, values.DayOverPay, values.DayGross, values.PeriodGross, values.DayTaxFrac,
                          values.PeriodTaxFrac, values.DayTaxDeduct, values.PeriodTaxDeduct, values.DayNet, values.PeriodNet})
        QCOMPARE(double(v), 0.0);
}

QTEST_APPLESS_MAIN(TestEarningsChain)
#include "tst_earningschain.moc"
