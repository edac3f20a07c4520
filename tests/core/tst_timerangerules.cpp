// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time-range rules without a window: which warnings a check gives for which focus, in what
// order with the picker writes, and what the four pickers and the hour count hold afterwards.
#include "PickerValue.h"
#include "SpinText.h"
#include "TimeRangeRules.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace TimeRangeRules;

namespace {

// The pickers' date: every stored value lies on this day.
constexpr double Day = 37759.0;

double at(double hours)
{
    return Day + hours / 24.0;
}

QString clock(double value)
{
    const int minutes = (PickerValue::shownMilliseconds(value) + 30000) / 60000;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString pickerName(Picker picker)
{
    switch (picker) {
    case Picker::WorkStart:
        return QStringLiteral("tpFrom");
    case Picker::WorkEnd:
        return QStringLiteral("tpTo");
    case Picker::OvertimeStart:
        return QStringLiteral("tpOverFrom");
    case Picker::OvertimeEnd:
        break;
    }
    return QStringLiteral("tpOverTo");
}

QString warningName(Warning warning)
{
    switch (warning) {
    case Warning::WorkStartNotBeforeEnd:
        return QStringLiteral("warn: work start not before end");
    case Warning::WorkEndNotAfterStart:
        return QStringLiteral("warn: work end not after start");
    case Warning::OvertimeStartBeforeWorkEnd:
        return QStringLiteral("warn: overtime before end of work");
    case Warning::OvertimeStartNotBeforeEnd:
        return QStringLiteral("warn: overtime start not before end");
    case Warning::OvertimeEndNotAfterStart:
        break;
    }
    return QStringLiteral("warn: overtime end not after start");
}

// The steps as the window replays them: "warn: …", "tpTo := 17:00", "overflow at tpOverTo".
QStringList describe(const Outcome &outcome)
{
    QStringList out;
    for (const Step &step : outcome.steps) {
        switch (step.kind) {
        case Step::Kind::Warn:
            out << warningName(step.warning);
            break;
        case Step::Kind::Write:
            out << pickerName(step.picker) + QStringLiteral(" := ") + clock(step.value);
            break;
        case Step::Kind::Overflow:
            out << QStringLiteral("overflow at ") + pickerName(step.picker);
            break;
        }
    }
    return out;
}

const char *const Focused[] = {"none", "start", "end"};

} // namespace

class TestTimeRangeRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void writesKeepThePickersDay();
    void relinkCopiesTheEndOfWorkExactly();
    void outOfRangeEndsTheCheck();
};

void TestTimeRangeRules::rules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QList<double>>("before"); // hours of the day: work from, to, overtime from, to
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after"); // the four pickers afterwards
    QTest::addColumn<QString>("hours");     // the range's hour count, as its field shows it

    const auto row = [](const char *tag, RangeKind kind, Focus focus, QList<double> before, QStringList steps,
                        QStringList after, const char *hours) {
        QTest::newRow(tag) << int(kind) << int(focus) << before << steps << after << QString::fromLatin1(hours);
    };
    const QList<double> day{9, 17, 17, 19};
    const QStringList dayShown{"09:00", "17:00", "17:00", "19:00"};

    // The work range.
    row("work, no focus: only the count", rkWork, Focus::None, {9, 17.5, 17, 19}, {},
        {"09:00", "17:30", "17:00", "19:00"}, "8.5");
    row("work, no focus: a reversed range is not corrected", rkWork, Focus::None, {17, 9, 17, 19}, {},
        {"17:00", "09:00", "17:00", "19:00"}, "-8.0");
    row("work start before its end passes", rkWork, Focus::Start, {8, 17, 17, 19}, {},
        {"08:00", "17:00", "17:00", "19:00"}, "9.0");
    row("work start up to its end", rkWork, Focus::Start, {17, 17, 17, 19},
        {"warn: work start not before end", "tpFrom := 09:00"}, dayShown, "8.0");
    row("work start past its end", rkWork, Focus::Start, {18, 17, 17, 19},
        {"warn: work start not before end", "tpFrom := 09:00"}, dayShown, "8.0");
    // The fallback is not tested again: 09:00 to 08:00 stays, with a negative count.
    row("work start fallback stays reversed", rkWork, Focus::Start, {8, 8, 17, 19},
        {"warn: work start not before end", "tpFrom := 09:00"}, {"09:00", "08:00", "17:00", "19:00"}, "-1.0");
    row("work start never moves the overtime", rkWork, Focus::Start, {9, 16, 17, 20}, {},
        {"09:00", "16:00", "17:00", "20:00"}, "7.0");
    // The end's rule re-links the overtime in every case, warning or not, to two hours.
    row("work end moves the overtime", rkWork, Focus::End, {9, 16, 17, 20},
        {"tpOverFrom := 16:00", "tpOverTo := 18:00"}, {"09:00", "16:00", "16:00", "18:00"}, "7.0");
    row("work end unchanged still re-links", rkWork, Focus::End, day, {"tpOverFrom := 17:00", "tpOverTo := 19:00"},
        dayShown, "8.0");
    row("work end down to its start", rkWork, Focus::End, {9, 9, 17, 19},
        {"warn: work end not after start", "tpTo := 17:00", "tpOverFrom := 17:00", "tpOverTo := 19:00"}, dayShown,
        "8.0");
    row("work end before its start", rkWork, Focus::End, {9, 8, 12, 13},
        {"warn: work end not after start", "tpTo := 17:00", "tpOverFrom := 17:00", "tpOverTo := 19:00"}, dayShown,
        "8.0");
    row("work end late: overtime past midnight", rkWork, Focus::End, {9, 23, 17, 19},
        {"tpOverFrom := 23:00", "tpOverTo := 01:00"}, {"09:00", "23:00", "23:00", "01:00"}, "14.0");

    // The overtime range.
    row("overtime, no focus: only the count", rkOvertime, Focus::None, {9, 17, 16, 19.5}, {},
        {"09:00", "17:00", "16:00", "19:30"}, "3.5");
    row("overtime start at the end of work passes", rkOvertime, Focus::Start, day, {}, dayShown, "2.0");
    row("overtime start later passes", rkOvertime, Focus::Start, {9, 17, 18, 19}, {},
        {"09:00", "17:00", "18:00", "19:00"}, "1.0");
    row("overtime start before the end of work", rkOvertime, Focus::Start, {9, 17, 16, 19},
        {"warn: overtime before end of work", "tpOverFrom := 17:00", "tpOverTo := 19:00"}, dayShown, "2.0");
    row("overtime start past its end", rkOvertime, Focus::Start, {9, 17, 19, 18.5},
        {"warn: overtime start not before end", "tpOverFrom := 17:00", "tpOverTo := 19:00"}, dayShown, "2.0");
    row("overtime start equal to its end", rkOvertime, Focus::Start, {9, 17, 19, 19},
        {"warn: overtime start not before end", "tpOverFrom := 17:00", "tpOverTo := 19:00"}, dayShown, "2.0");
    // The re-link to 23:00 puts the end at 01:00 of the same day: the second rule refuses it
    // again, reading the end as the first re-link left it.
    row("overtime start: two warnings in one call", rkOvertime, Focus::Start, {9, 23, 22, 1},
        {"warn: overtime before end of work", "tpOverFrom := 23:00", "tpOverTo := 01:00",
         "warn: overtime start not before end", "tpOverFrom := 23:00", "tpOverTo := 01:00"},
        {"09:00", "23:00", "23:00", "01:00"}, "-22.0");
    row("overtime start at a late end of work", rkOvertime, Focus::Start, {9, 23, 23, 1},
        {"warn: overtime start not before end", "tpOverFrom := 23:00", "tpOverTo := 01:00"},
        {"09:00", "23:00", "23:00", "01:00"}, "-22.0");
    row("overtime end up to its start", rkOvertime, Focus::End, {9, 17, 17, 17},
        {"warn: overtime end not after start", "tpOverTo := 19:00"}, dayShown, "2.0");
    row("overtime end before its start", rkOvertime, Focus::End, {9, 17, 18, 17.5},
        {"warn: overtime end not after start", "tpOverTo := 20:00"}, {"09:00", "17:00", "18:00", "20:00"}, "2.0");
    // The end's rule does not look at the work range.
    row("overtime end ignores the end of work", rkOvertime, Focus::End, {9, 20, 17, 19}, {},
        {"09:00", "20:00", "17:00", "19:00"}, "2.0");
    row("overtime end never touches the work range", rkOvertime, Focus::End, {17, 9, 17, 18}, {},
        {"17:00", "09:00", "17:00", "18:00"}, "1.0");
}

void TestTimeRangeRules::rules()
{
    QFETCH(int, kind);
    QFETCH(int, focus);
    QFETCH(QList<double>, before);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    QFETCH(QString, hours);

    const Times times{at(before[0]), at(before[1]), at(before[2]), at(before[3])};
    const Outcome outcome = check(RangeKind(kind), Focus(focus), times);

    QCOMPARE(describe(outcome), steps);
    QCOMPARE((QStringList{clock(outcome.times.workStart), clock(outcome.times.workEnd),
                          clock(outcome.times.overtimeStart), clock(outcome.times.overtimeEnd)}),
             after);
    QCOMPARE(SpinText::fromValue(outcome.hours, QLocale::c()), hours);
    QVERIFY(!outcome.overflowed);
    QVERIFY2(focus != int(Focus::None) || steps.isEmpty(), Focused[focus]);
}

void TestTimeRangeRules::writesKeepThePickersDay()
{
    // A fallback is written as a bare time of day and a re-link past midnight as the next day;
    // the pickers keep their own day all the same.
    const Outcome work = check(rkWork, Focus::Start, {at(18), at(17), at(17), at(19)});
    QVERIFY(work.times.workStart == at(9));
    const Outcome overtime = check(rkOvertime, Focus::Start, {at(9), at(23), at(22), at(19)});
    QCOMPARE(overtime.warnings(),
             (std::vector<Warning>{Warning::OvertimeStartBeforeWorkEnd, Warning::OvertimeStartNotBeforeEnd}));
    for (double value : {overtime.times.overtimeStart, overtime.times.overtimeEnd})
        QCOMPARE(std::trunc(value), Day);
    QVERIFY(overtime.times.overtimeEnd < overtime.times.overtimeStart);
}

void TestTimeRangeRules::relinkCopiesTheEndOfWorkExactly()
{
    // The layout's end of work lies a few microseconds off 17:00. The overtime start takes it
    // exactly, so that the overtime rule, comparing exactly, lets it pass.
    const double endOfWork = 37759.7083333333;
    const Outcome work = check(rkWork, Focus::End, {at(9), endOfWork, at(12), at(13)});
    QVERIFY(work.times.overtimeStart == endOfWork);
    const Outcome overtime = check(rkOvertime, Focus::Start, work.times);
    QVERIFY(overtime.steps.empty());
    QCOMPARE(SpinText::fromValue(overtime.hours, QLocale::c()), QStringLiteral("2.0"));

    // A millisecond before it is before the end of work.
    const Outcome early = check(rkOvertime, Focus::Start, {at(9), endOfWork, endOfWork - 1.0 / 86400000.0, at(19)});
    QCOMPARE(early.warnings(), std::vector<Warning>{Warning::OvertimeStartBeforeWorkEnd});
    QVERIFY(early.times.overtimeStart == endOfWork);
}

void TestTimeRangeRules::outOfRangeEndsTheCheck()
{
    // A derived time that leaves the range of a date-time ends the check where it happens:
    // what was written before stays, nothing after it runs, and no count is derived.
    const double infinite = std::numeric_limits<double>::infinity();
    const Outcome work = check(rkWork, Focus::End, {at(9), infinite, at(17), at(19)});
    QVERIFY(work.overflowed);
    QCOMPARE(work.steps.size(), size_t(2));
    QCOMPARE(work.steps[0].kind, Step::Kind::Write);
    QCOMPARE(work.steps[0].picker, Picker::OvertimeStart);
    QCOMPARE(work.steps[1].kind, Step::Kind::Overflow);
    QCOMPARE(work.steps[1].picker, Picker::OvertimeEnd);
    QVERIFY(work.times.overtimeEnd == at(19));
    QCOMPARE(double(work.hours), 0.0);

    const Outcome overtime = check(rkOvertime, Focus::Start, {at(9), infinite, at(17), at(19)});
    QVERIFY(overtime.overflowed);
    QCOMPARE(overtime.warnings(), std::vector<Warning>{Warning::OvertimeStartBeforeWorkEnd});
    QCOMPARE(overtime.steps.back().kind, Step::Kind::Overflow);

    // Not a number compares false everywhere: no rule acts, and the count is not a number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Outcome unordered = check(rkOvertime, Focus::End, {at(9), at(17), nan, at(19)});
    QVERIFY(unordered.steps.empty());
    QVERIFY(std::isnan(double(unordered.hours)));
}

QTEST_APPLESS_MAIN(TestTimeRangeRules)
#include "tst_timerangerules.moc"
