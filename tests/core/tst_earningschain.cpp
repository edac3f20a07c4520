// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of the income chain: the conversion of a figure to currency, and its two errors.
#include "AppError.h"
#include "EarningsChain.h"

#include <QTest>

#include <cstdlib>
#include <limits>

namespace {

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

class TestEarningsChain : public QObject
{
    Q_OBJECT

private slots:
    void currencyConversion_data();
    void currencyConversion();
    void currencyRangeEnds_data();
    void currencyRangeEnds();
    void overflowStoresNothing();
};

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

QTEST_APPLESS_MAIN(TestEarningsChain)
#include "tst_earningschain.moc"
