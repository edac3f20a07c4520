// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeRangeRules.h"

#include "PickerValue.h"
#include "TimeOfDay.h"

#include <stdexcept>

namespace TimeRangeRules {

double &Times::operator[](Picker picker)
{
    switch (picker) {
    case Picker::WorkStart:
        return workStart;
    case Picker::WorkEnd:
        return workEnd;
    case Picker::OvertimeStart:
        return overtimeStart;
    case Picker::OvertimeEnd:
        break;
    }
    return overtimeEnd;
}

double Times::operator[](Picker picker) const
{
    return const_cast<Times &>(*this)[picker];
}

Step Step::warn(Warning warning)
{
    Step step;
    step.kind = Kind::Warn;
    step.warning = warning;
    return step;
}

Step Step::write(Picker picker, double value)
{
    Step step;
    step.kind = Kind::Write;
    step.picker = picker;
    step.value = value;
    return step;
}

Step Step::overflow(Picker picker)
{
    Step step;
    step.kind = Kind::Overflow;
    step.picker = picker;
    return step;
}

std::vector<Warning> Outcome::warnings() const
{
    std::vector<Warning> out;
    for (const Step &step : steps) {
        if (step.kind == Step::Kind::Warn)
            out.push_back(step.warning);
    }
    return out;
}

namespace {

// One call of the rules: the times as the steps so far have left them.
class Run
{
public:
    explicit Run(const Times &before) { m_outcome.times = before; }

    double operator[](Picker picker) const { return m_outcome.times[picker]; }

    void warn(Warning warning) { m_outcome.steps.push_back(Step::warn(warning)); }

    // A picker keeps its date and takes the time of day written; what it then holds is what
    // the next rule reads.
    void write(Picker picker, double value)
    {
        m_outcome.steps.push_back(Step::write(picker, value));
        double &stored = m_outcome.times[picker];
        stored = PickerValue::write(stored, value);
    }

    // Writes into `picker` the time that lies `hours` after `from`; false when that time is
    // out of range, which ends the run.
    bool writeLater(Picker picker, double from, long double hours)
    {
        double later = 0.0;
        try {
            later = TimeOfDay::AddHours(from, hours);
        } catch (const std::overflow_error &) {
            m_outcome.steps.push_back(Step::overflow(picker));
            m_outcome.overflowed = true;
            return false;
        }
        write(picker, later);
        return true;
    }

    Outcome finish(Picker start, Picker end)
    {
        m_outcome.hours = TimeOfDay::HoursBetween(m_outcome.times[start], m_outcome.times[end]);
        return m_outcome;
    }

    Outcome stop() { return m_outcome; }

private:
    Outcome m_outcome;
};

Outcome checkWork(Focus focus, Run run)
{
    using P = Picker;
    if (focus == Focus::Start && run[P::WorkEnd] <= run[P::WorkStart]) {
        run.warn(Warning::WorkStartNotBeforeEnd);
        run.write(P::WorkStart, FallbackStartOfWork);
    }
    if (focus == Focus::End) {
        if (run[P::WorkStart] >= run[P::WorkEnd]) {
            run.warn(Warning::WorkEndNotAfterStart);
            run.write(P::WorkEnd, FallbackEndOfWork);
        }
        // The overtime follows the end of work, with or without a warning, overtime on or off.
        run.write(P::OvertimeStart, run[P::WorkEnd]);
        if (!run.writeLater(P::OvertimeEnd, run[P::WorkEnd], OvertimeLength))
            return run.stop();
    }
    return run.finish(P::WorkStart, P::WorkEnd);
}

Outcome checkOvertime(Focus focus, Run run)
{
    using P = Picker;
    const auto relinkToEndOfWork = [&run] {
        run.write(P::OvertimeStart, run[P::WorkEnd]);
        return run.writeLater(P::OvertimeEnd, run[P::OvertimeStart], OvertimeLength);
    };
    if (focus == Focus::Start) {
        if (run[P::WorkEnd] > run[P::OvertimeStart]) {
            run.warn(Warning::OvertimeStartBeforeWorkEnd);
            if (!relinkToEndOfWork())
                return run.stop();
        }
        // Tested after the re-link above: a re-linked end past midnight is refused again.
        if (run[P::OvertimeEnd] <= run[P::OvertimeStart]) {
            run.warn(Warning::OvertimeStartNotBeforeEnd);
            if (!relinkToEndOfWork())
                return run.stop();
        }
    }
    if (focus == Focus::End && run[P::OvertimeStart] >= run[P::OvertimeEnd]) {
        run.warn(Warning::OvertimeEndNotAfterStart);
        if (!run.writeLater(P::OvertimeEnd, run[P::OvertimeStart], OvertimeLength))
            return run.stop();
    }
    return run.finish(P::OvertimeStart, P::OvertimeEnd);
}

} // namespace

Outcome check(RangeKind kind, Focus focus, const Times &before)
{
    return kind == rkWork ? checkWork(focus, Run(before)) : checkOvertime(focus, Run(before));
}

} // namespace TimeRangeRules
