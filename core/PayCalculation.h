// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EarningsChain.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <functional>

// The pay of a day and of its working days: takes the day's inputs and gives the six figures,
// running the steps of the income chain in their one order. The window starts the chain where
// the field that changed feeds it: the whole chain, from the tax rates on, or only the working
// days. An error (AppError) ends the run at its step: what the steps before it stored and showed
// stays, and the later values and figures keep what they had.
class PayCalculation
{
public:
    // The inputs as the window's fields hold them: hours and days as read, rates as raw currency
    // values (ten-thousandths), tax rates in percent.
    struct Day
    {
        long double workHours = 0;
        qint64 salaryRate = 0;
        bool overtime = false; // when off, the overtime hours and rate are not used
        long double overtimeHours = 0;
        qint64 overtimeRate = 0;
        long double taxRate = 0;
        long double workingDays = 0;
        long double workingDaysTaxRate = 0;
    };

    // In the order a whole chain gives them; the window keeps its result boxes in this order too.
    enum class Figure { DayGross, DayNet, DayTaxDeduct, PeriodGross, PeriodNet, PeriodTaxDeduct };

    // Told of each figure as soon as its step has stored it, so that a box shows it even when a
    // later step fails.
    using Show = std::function<void(Figure, qint64 currency)>;

    // Gross from the hours and rates, then everything that follows from it.
    void wholeChain(const Day &day, const Show &show = {});
    // From the one-day tax rate on, on the gross the last whole chain stored.
    void taxAndWorkingDays(const Day &day, const Show &show = {});
    // The working-days figures alone, on that same gross.
    void workingDaysOnly(const Day &day, const Show &show = {});

    // Every value and figure back to zero.
    void clear();

    const EarningsChain &chain() const { return m_chain; }
    // A figure as a currency value, as the last runs left it; all zero at start.
    qint64 figure(Figure which) const { return m_figures[std::size_t(which)]; }

private:
    void gross(const Day &day, const Show &show);
    void tax(const Day &day, const Show &show);
    void workingDays(const Day &day, const Show &show);
    void store(Figure figure, qint64 currency, const Show &show);

    EarningsChain m_chain;
    std::array<qint64, 6> m_figures{};
};
