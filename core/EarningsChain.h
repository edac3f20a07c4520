// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QtGlobal>

// The steps of the income chain, each in extended precision on the values the steps before it
// stored; PayCalculation runs them in their order. Each step stores its value, and the steps that
// make a figure return it as a currency value (ten-thousandths) for its box. A step that
// overflows throws AppError and stores nothing; a figure that does not fit the currency range
// throws it after its value is stored.
class EarningsChain
{
    Q_DECLARE_TR_FUNCTIONS(EarningsChain)

public:
    // The ten values, in the order they are declared; all zero at start.
    struct Values
    {
        long double DayBasePay = 0;
        long double DayOverPay = 0;
        long double DayGross = 0;
        long double PeriodGross = 0;
        long double DayTaxFrac = 0;
        long double PeriodTaxFrac = 0;
        long double DayTaxDeduct = 0;
        long double PeriodTaxDeduct = 0;
        long double DayNet = 0;
        long double PeriodNet = 0;
    };

    const Values &values() const { return m_values; }

    // Hours times an hourly rate given as its raw currency integer: the product first, then / 10000.
    void computeDayBasePay(long double hours, qint64 rawRate);
    void computeDayOverPay(long double hours, qint64 rawRate);
    void clearDayOverPay();
    qint64 computeDayGross();

    void computeDayTaxFrac(long double taxRatePercent);
    qint64 computeDayNet();
    qint64 computeDayTaxDeduct();

    qint64 computePeriodGross(long double workingDays);
    void computePeriodTaxFrac(long double taxRatePercent);
    qint64 computePeriodNet();
    qint64 computePeriodTaxDeduct();

    // Every value back to zero.
    void clear();

    // value x 10000 rounded to the nearest integer, ties to even.
    static qint64 toCurrency(long double value);
    // The value, or an overflow error when it is no longer finite.
    static long double checked(long double value);

private:
    static long double pay(long double hours, qint64 rawRate);
    static long double net(long double gross, long double taxFrac);

    Values m_values;
};
