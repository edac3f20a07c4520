// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TimeRangeRules::check for any range, focus and four stored times (NaN aside): a check ends
// with a range its rules accept, or with the warnings that refused it and their fallbacks
// written, or with an overflow as its last step. Replaying the steps gives the times reported,
// and no write moves a picker to another day.
#include "DateTimeValue.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "PickerValue.h"
#include "TimeOfDay.h"
#include "TimeRangeRules.h"

#include <QStringList>

#include <cfloat>
#include <cmath>
#include <cstring>

using namespace TimeRangeRules;

namespace {

const Picker AllPickers[] = {Picker::WorkStart, Picker::WorkEnd, Picker::OvertimeStart, Picker::OvertimeEnd};

QString describe(const Times &t)
{
    return QStringLiteral("[%1, %2, %3, %4]")
        .arg(FuzzCheck::show(t.workStart), FuzzCheck::show(t.workEnd), FuzzCheck::show(t.overtimeStart),
             FuzzCheck::show(t.overtimeEnd));
}

QString describe(const Outcome &outcome)
{
    QStringList steps;
    for (const Step &step : outcome.steps) {
        switch (step.kind) {
        case Step::Kind::Warn:
            steps << QStringLiteral("warn %1").arg(int(step.warning));
            break;
        case Step::Kind::Write:
            steps << QStringLiteral("write %1 := %2").arg(int(step.picker)).arg(FuzzCheck::show(step.value));
            break;
        case Step::Kind::Overflow:
            steps << QStringLiteral("overflow at %1").arg(int(step.picker));
            break;
        }
    }
    return steps.join(QStringLiteral("; "));
}

// Whether the time `hours` after `from` leaves the doubles, as a derived time may.
bool overflowsAfter(double from, long double hours)
{
    const long double sum = static_cast<long double>(from) + hours / 24.0L;
    return !std::isfinite(sum) || std::fabs(sum) > static_cast<long double>(DBL_MAX);
}

bool isWrite(const Step &step, Picker picker)
{
    return step.kind == Step::Kind::Write && step.picker == picker;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCheck::begin(data, size);
    FuzzInput in(data, size);
    const RangeKind kind = in.flag() ? rkOvertime : rkWork;
    const Focus focus = Focus(in.pick(3));
    Times before;
    for (Picker picker : AllPickers) {
        double value = in.someDouble();
        if (std::isnan(value))
            value = 0.0;
        before[picker] = value;
    }

    const Outcome outcome = check(kind, focus, before);
    const auto about = [&] {
        return QStringLiteral("kind %1, focus %2, before %3 -> steps {%4}, after %5, hours %6")
            .arg(int(kind))
            .arg(int(focus))
            .arg(describe(before), describe(outcome), describe(outcome.times), FuzzCheck::show(outcome.hours));
    };
    const std::vector<Step> &steps = outcome.steps;

    // A picker without the focus is never corrected: no focus, no step at all.
    if (focus == Focus::None)
        FUZZ_CHECK(steps.empty(), about());

    // Walk the steps as the window replays them, checking each warning's cause and fallback.
    Times t = before;
    bool overflowSeen = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        const bool last = i + 1 == steps.size();
        const Step *next = last ? nullptr : &steps[i + 1];
        switch (step.kind) {
        case Step::Kind::Overflow:
            FUZZ_CHECK(last, about());
            FUZZ_CHECK(step.picker == Picker::OvertimeEnd, about());
            overflowSeen = true;
            break;
        case Step::Kind::Write: {
            const double was = t[step.picker];
            // An overtime end is written two hours after the end of work (work's rule) or after
            // the overtime start as its picker now holds it (overtime's rules).
            if (step.picker == Picker::OvertimeEnd) {
                const double from = kind == rkWork ? t.workEnd : t.overtimeStart;
                FUZZ_CHECK(step.value == TimeOfDay::AddHours(from, OvertimeLength), about());
            }
            t[step.picker] = PickerValue::write(was, step.value);
            // (An infinite time has no time of day to write.)
            if (std::isfinite(was) && std::isfinite(step.value))
                FUZZ_CHECK(DateTimeValue::dayPart(t[step.picker]) == DateTimeValue::dayPart(was), about());
            break;
        }
        case Step::Kind::Warn:
            FUZZ_CHECK(next != nullptr, about()); // a warning always comes with its fallback
            switch (step.warning) {
            case Warning::WorkStartNotBeforeEnd:
                FUZZ_CHECK(kind == rkWork && focus == Focus::Start, about());
                FUZZ_CHECK(t.workEnd <= t.workStart, about());
                FUZZ_CHECK(isWrite(*next, Picker::WorkStart) && next->value == FallbackStartOfWork, about());
                break;
            case Warning::WorkEndNotAfterStart:
                FUZZ_CHECK(kind == rkWork && focus == Focus::End, about());
                FUZZ_CHECK(t.workStart >= t.workEnd, about());
                FUZZ_CHECK(isWrite(*next, Picker::WorkEnd) && next->value == FallbackEndOfWork, about());
                break;
            case Warning::OvertimeStartBeforeWorkEnd:
            case Warning::OvertimeStartNotBeforeEnd:
                FUZZ_CHECK(kind == rkOvertime && focus == Focus::Start, about());
                FUZZ_CHECK(step.warning == Warning::OvertimeStartBeforeWorkEnd ? t.workEnd > t.overtimeStart
                                                                               : t.overtimeEnd <= t.overtimeStart,
                           about());
                // The overtime goes back to the end of work, and its end two hours on.
                FUZZ_CHECK(isWrite(*next, Picker::OvertimeStart) && next->value == t.workEnd, about());
                FUZZ_CHECK(i + 2 < steps.size(), about());
                FUZZ_CHECK(steps[i + 2].kind != Step::Kind::Warn && steps[i + 2].picker == Picker::OvertimeEnd,
                           about());
                break;
            case Warning::OvertimeEndNotAfterStart:
                FUZZ_CHECK(kind == rkOvertime && focus == Focus::End, about());
                FUZZ_CHECK(t.overtimeStart >= t.overtimeEnd, about());
                FUZZ_CHECK(next->kind != Step::Kind::Warn && next->picker == Picker::OvertimeEnd, about());
                break;
            }
            break;
        }
    }

    // The replayed writes give the times reported.
    for (Picker picker : AllPickers) {
        const double replayed = t[picker];
        const double reported = outcome.times[picker];
        FUZZ_CHECK(std::memcmp(&replayed, &reported, sizeof(double)) == 0, about());
    }

    // Each range's rules touch only their own pickers, the end of work's rule the overtime too.
    if (kind == rkOvertime)
        FUZZ_CHECK(t.workStart == before.workStart && t.workEnd == before.workEnd, about());
    if (kind == rkWork && focus == Focus::Start)
        FUZZ_CHECK(t.workEnd == before.workEnd && t.overtimeStart == before.overtimeStart
                       && t.overtimeEnd == before.overtimeEnd,
                   about());
    if (kind == rkWork && focus == Focus::End) {
        // With or without a warning, the overtime follows the end of work.
        FUZZ_CHECK(t.workStart == before.workStart, about());
        const size_t relink = steps.size() >= 2 ? steps.size() - 2 : 0;
        FUZZ_CHECK(steps.size() >= 2 && isWrite(steps[relink], Picker::OvertimeStart), about());
    }

    // An overflow is the only other end; otherwise the hours of the range come last.
    FUZZ_CHECK(outcome.overflowed == overflowSeen, about());
    if (overflowSeen) {
        FUZZ_CHECK(outcome.hours == 0, about());
        const Picker from = kind == rkWork ? Picker::WorkEnd : Picker::OvertimeStart;
        FUZZ_CHECK(overflowsAfter(t[from], OvertimeLength), about());
        return 0;
    }
    const bool work = kind == rkWork;
    const double start = work ? t.workStart : t.overtimeStart;
    const double end = work ? t.workEnd : t.overtimeEnd;
    FUZZ_CHECK(outcome.hours == TimeOfDay::HoursBetween(start, end) || std::isnan(double(outcome.hours)), about());
    FUZZ_CHECK(!std::isnan(double(outcome.hours)) || std::isinf(start) || std::isinf(end), about());

    // Without a warning the range checked is one its rules accept.
    if (outcome.warnings().empty()) {
        if (work && focus != Focus::None)
            FUZZ_CHECK(t.workStart < t.workEnd, about());
        if (!work && focus == Focus::Start)
            FUZZ_CHECK(t.workEnd <= t.overtimeStart && t.overtimeStart < t.overtimeEnd, about());
        if (!work && focus == Focus::End)
            FUZZ_CHECK(t.overtimeStart < t.overtimeEnd, about());
    }
    return 0;
}
