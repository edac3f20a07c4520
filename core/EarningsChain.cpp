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

void EarningsChain::setDayBasePay(long double hours, qint64 rawRate)
{
    DayBasePay = pay(hours, rawRate);
}

void EarningsChain::setDayOverPay(long double hours, qint64 rawRate)
{
    DayOverPay = pay(hours, rawRate);
}

void EarningsChain::clearDayOverPay()
{
    DayOverPay = 0;
}

qint64 EarningsChain::setDayGross()
{
    DayGross = checked(DayBasePay + DayOverPay);
    return toCurrency(DayGross);
}

void EarningsChain::setDayTaxFrac(long double taxRatePercent)
{
    DayTaxFrac = checked(taxRatePercent / Percent);
}

long double EarningsChain::net(long double gross, long double taxFrac)
{
    // Applied for every rate: a tax-free (or negative-rate) day still nets its gross and more.
    return checked(gross - checked(gross * taxFrac));
}

qint64 EarningsChain::setDayNet()
{
    DayNet = net(DayGross, DayTaxFrac);
    return toCurrency(DayNet);
}

qint64 EarningsChain::setDayTaxDeduct()
{
    DayTaxDeduct = checked(DayNet - DayGross);
    return toCurrency(DayTaxDeduct);
}

qint64 EarningsChain::setPeriodGross(long double workingDays)
{
    PeriodGross = checked(workingDays * DayGross);
    return toCurrency(PeriodGross);
}

void EarningsChain::setPeriodTaxFrac(long double taxRatePercent)
{
    PeriodTaxFrac = checked(taxRatePercent / Percent);
}

qint64 EarningsChain::setPeriodNet()
{
    PeriodNet = net(PeriodGross, PeriodTaxFrac);
    return toCurrency(PeriodNet);
}

qint64 EarningsChain::setPeriodTaxDeduct()
{
    PeriodTaxDeduct = checked(PeriodNet - PeriodGross);
    return toCurrency(PeriodTaxDeduct);
}

void EarningsChain::clear()
{
    *this = EarningsChain();
}
