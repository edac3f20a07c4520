// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayCalculation.h"

void PayCalculation::wholeChain(const Day &day, const Show &show)
{
    gross(day, show);
    taxAndWorkingDays(day, show);
}

void PayCalculation::taxAndWorkingDays(const Day &day, const Show &show)
{
    tax(day, show);
    workingDays(day, show);
}

void PayCalculation::workingDaysOnly(const Day &day, const Show &show)
{
    workingDays(day, show);
}

void PayCalculation::clear()
{
    m_chain.clear();
    m_figures.fill(0);
}

void PayCalculation::gross(const Day &day, const Show &show)
{
    m_chain.computeDayBasePay(day.workHours, day.salaryRate);
    if (day.overtime)
        m_chain.computeDayOverPay(day.overtimeHours, day.overtimeRate);
    else
        m_chain.clearDayOverPay();
    store(Figure::DayGross, m_chain.computeDayGross(), show);
}

void PayCalculation::tax(const Day &day, const Show &show)
{
    // Net and deduction follow from the formulas for every rate: a tax-free day nets its gross.
    m_chain.computeDayTaxFrac(day.taxRate);
    store(Figure::DayNet, m_chain.computeDayNet(), show);
    store(Figure::DayTaxDeduct, m_chain.computeDayTaxDeduct(), show);
}

void PayCalculation::workingDays(const Day &day, const Show &show)
{
    store(Figure::PeriodGross, m_chain.computePeriodGross(day.workingDays), show);
    m_chain.computePeriodTaxFrac(day.workingDaysTaxRate);
    store(Figure::PeriodNet, m_chain.computePeriodNet(), show);
    store(Figure::PeriodTaxDeduct, m_chain.computePeriodTaxDeduct(), show);
}

void PayCalculation::store(Figure figure, qint64 currency, const Show &show)
{
    m_figures[std::size_t(figure)] = currency;
    if (show)
        show(figure, currency);
}
