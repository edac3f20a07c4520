// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EarningsChain.h"

#include "AppError.h"

#include <cmath>

namespace {
constexpr long double CurrencyScale = 10000.0L;
constexpr long double Percent = 100.0L;
// Both bounds of the signed 64-bit range are exact in extended precision.
constexpr long double Int64Min = -9223372036854775808.0L;
constexpr long double Int64Max = 9223372036854775807.0L;
} // namespace

long double EarningsChain::checked(long double value)
{
    if (!std::isfinite(value))
        throw AppError(tr("Floating point overflow"));
    return value;
}

qint64 EarningsChain::toCurrency(long double value)
{
    const long double scaled = value * CurrencyScale;
    // nearbyint rounds in the current mode, which stays round-to-nearest, ties to even.
    const long double rounded = std::nearbyint(scaled);
    if (!std::isfinite(rounded) || rounded < Int64Min || rounded > Int64Max)
        throw AppError(tr("Invalid floating point operation"));
    return static_cast<qint64>(rounded);
}

long double EarningsChain::pay(long double hours, qint64 rawRate)
{
    return checked(checked(hours * static_cast<long double>(rawRate)) / CurrencyScale);
}

void EarningsChain::computeDayBasePay(long double hours, qint64 rawRate)
{
    m_values.DayBasePay = pay(hours, rawRate);
}

void EarningsChain::computeDayOverPay(long double hours, qint64 rawRate)
{
    m_values.DayOverPay = pay(hours, rawRate);
}

void EarningsChain::clearDayOverPay()
{
    m_values.DayOverPay = 0;
}

qint64 EarningsChain::computeDayGross()
{
    m_values.DayGross = checked(m_values.DayBasePay + m_values.DayOverPay);
    return toCurrency(m_values.DayGross);
}

void EarningsChain::computeDayTaxFrac(long double taxRatePercent)
{
    m_values.DayTaxFrac = checked(taxRatePercent / Percent);
}

long double EarningsChain::net(long double gross, long double taxFrac)
{
    // Applied for every rate: a tax-free (or negative-rate) day still nets its gross and more.
    return checked(gross - checked(gross * taxFrac));
}

qint64 EarningsChain::computeDayNet()
{
    m_values.DayNet = net(m_values.DayGross, m_values.DayTaxFrac);
    return toCurrency(m_values.DayNet);
}

qint64 EarningsChain::computeDayTaxDeduct()
{
    m_values.DayTaxDeduct = checked(m_values.DayNet - m_values.DayGross);
    return toCurrency(m_values.DayTaxDeduct);
}

qint64 EarningsChain::computePeriodGross(long double workingDays)
{
    m_values.PeriodGross = checked(workingDays * m_values.DayGross);
    return toCurrency(m_values.PeriodGross);
}

void EarningsChain::computePeriodTaxFrac(long double taxRatePercent)
{
    m_values.PeriodTaxFrac = checked(taxRatePercent / Percent);
}

qint64 EarningsChain::computePeriodNet()
{
    m_values.PeriodNet = net(m_values.PeriodGross, m_values.PeriodTaxFrac);
    return toCurrency(m_values.PeriodNet);
}

qint64 EarningsChain::computePeriodTaxDeduct()
{
    m_values.PeriodTaxDeduct = checked(m_values.PeriodNet - m_values.PeriodGross);
    return toCurrency(m_values.PeriodTaxDeduct);
}

void EarningsChain::clear()
{
    m_values = Values();
}
