// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DefaultDay.h"
#include "RangeKind.h"

#include <vector>

// The rules that keep the work range and the overtime range the right way round, as a pure
// function of the four pickers' stored values and of the picker of the range that holds the
// keyboard focus. The window reads its pickers, runs check() and replays the steps in their
// order: a warning box for each warning, a picker write for each write. Replayed in that order,
// the user sees every warning while the pickers still show what the rule refused.
namespace TimeRangeRules {

// What a refused start or end of work falls back to: the times of the default day.
constexpr double FallbackStartOfWork = DefaultDay::StartOfWork;
constexpr double FallbackEndOfWork = DefaultDay::EndOfWork;
// An overtime end derived from its start lies this many hours later.
constexpr long double OvertimeLength = 2.0L;

// Which picker of the range checked holds the keyboard focus.
enum class Focus { None, Start, End };

enum class Picker { WorkStart, WorkEnd, OvertimeStart, OvertimeEnd };

enum class Warning {
    WorkStartNotBeforeEnd,      // the start of work is not before its end
    WorkEndNotAfterStart,       // the end of work is not after its start
    OvertimeStartBeforeWorkEnd, // overtime starts before work ends
    OvertimeStartNotBeforeEnd,  // the start of overtime is not before its end
    OvertimeEndNotAfterStart,   // the end of overtime is not after its start
};

// The stored values of the four pickers: days since 30 Dec 1899, the time of day as fraction.
struct Times
{
    double workStart = 0.0;
    double workEnd = 0.0;
    double overtimeStart = 0.0;
    double overtimeEnd = 0.0;

    double &operator[](Picker picker);
    double operator[](Picker picker) const;
};

struct Step
{
    enum class Kind {
        Warn,     // show `warning`
        Write,    // write `value` into `picker`, which keeps its own date (see PickerValue::write)
        Overflow, // a derived time left the range of a date-time; the check ends here
    };
    Kind kind = Kind::Warn;
    Warning warning = Warning::WorkStartNotBeforeEnd;
    Picker picker = Picker::WorkStart;
    double value = 0.0;

    static Step warn(Warning warning);
    static Step write(Picker picker, double value);
    static Step overflow(Picker picker); // `picker` is the one whose time could not be derived
};

struct Outcome
{
    std::vector<Step> steps;
    Times times;             // the pickers' stored values after the writes
    long double hours = 0.0; // the range's hour count, derived last; 0 after an overflow
    bool overflowed = false;

    std::vector<Warning> warnings() const;
};

// Applies the rules of `kind` to the picker that has the focus; a picker without the focus is
// never corrected. Each rule reads the times as the writes before it left them, comparisons are
// exact, and a value written by a rule is not tested again within the call. Nothing is thrown.
Outcome check(RangeKind kind, Focus focus, const Times &before);

} // namespace TimeRangeRules
