// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time pickers and hour counts kept in step, refused ranges answered by the real warning box,
// and the overtime switch, all through real focus changes, keys and clicks.
#include "MainWindowDriver.h"
#include "RangeWarnings.h"

#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>

namespace {

using namespace RangeWarnings;

constexpr double Hour = 1.0 / 24.0;

} // namespace

class TestTimeRanges : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void pickersDeriveTheHours();
    void refusedWorkRanges_data();
    void refusedWorkRanges();
    void overtimeStartRules_data();
    void overtimeStartRules();
    void overtimeEndRule();
    void typedHoursMoveTheEnd();
    void enterTakesTheRangeNotTheTypedHours();
    void arrowClickLeavesThePickerBeforeTheStep();
    void oneDecimalForWorkHoursButNotForOvertime();
    void endOfWorkMovesTheOvertime();
    void leavingStartForEndRelinksTheOvertime();
    void overtimeSwitch();
};

void TestTimeRanges::pickersDeriveTheHours()
{
    MainWindowDriver d;
    QCOMPARE(d.spMain->text(), QStringLiteral("8.0"));
    d.type(d.edSalRate, QStringLiteral("10"));

    // 09:00 to 17:20: the minutes section of the end stepped up twenty times.
    d.focus(d.tpTo);
    d.tpTo->setCurrentSection(QDateTimeEdit::MinuteSection);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(d.tpTo, Qt::Key_Up);
    QCOMPARE(d.spMain->text(), QStringLiteral("8.3"));
    QCOMPARE(d.edGross->value(), qint64(800000)); // a change alone does not recompute
    d.tab();
    QCOMPARE(d.edGross->value(), qint64(830000)); // paid as the field shows it
}

void TestTimeRanges::refusedWorkRanges_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("stepStart");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("after"); // from, to, overtime from, overtime to
    QTest::addColumn<QString>("workHours");

    QTest::newRow("end down to the start") << 9 * Hour << 17 * Hour << false << -8 << QStringList{EndWork}
                                           << QStringList{"09:00", "17:00", "17:00", "19:00"} << "8.0";
    QTest::newRow("start up to the end") << 9 * Hour << 17 * Hour << true << 8 << QStringList{StartWork}
                                         << QStringList{"09:00", "17:00", "17:00", "19:00"} << "8.0";
    // The fallback is not tested again: 09:00 to 08:00 stays, with a negative count.
    QTest::newRow("fallback stays reversed") << 7 * Hour << 8 * Hour << true << 1 << QStringList{StartWork}
                                             << QStringList{"09:00", "08:00", "17:00", "19:00"} << "-1.0";
}

void TestTimeRanges::refusedWorkRanges()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, stepStart);
    QFETCH(int, hours);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, after);
    QFETCH(QString, workHours);

    MainWindowDriver d;
    d.tpFrom->setTimeValue(from);
    d.tpTo->setTimeValue(to);
    ModalDialogWatcher watcher;
    d.stepHours(stepStart ? d.tpFrom : d.tpTo, hours);
    QCOMPARE(texts(watcher), warnings);
    QCOMPARE((QStringList{MainWindowDriver::shown(d.tpFrom), MainWindowDriver::shown(d.tpTo),
                          MainWindowDriver::shown(d.tpOverFrom), MainWindowDriver::shown(d.tpOverTo)}),
             after);
    QCOMPARE(d.spMain->text(), workHours);
}

void TestTimeRanges::overtimeStartRules_data()
{
    QTest::addColumn<double>("workEnd");
    QTest::addColumn<double>("overtimeEnd"); // 0: as the check box linked it
    QTest::addColumn<int>("hours");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("overtime");
    QTest::addColumn<QString>("overtimeHours");

    QTest::newRow("earlier than the end of work")
        << 17 * Hour << 0.0 << -1 << QStringList{OverEarly} << QStringList{"17:00", "19:00"} << "2.0";
    QTest::newRow("the end of work itself passes")
        << 17 * Hour << 0.0 << 0 << QStringList{} << QStringList{"17:00", "19:00"} << "2.0";
    QTest::newRow("later start passes") << 17 * Hour << 0.0 << 1 << QStringList{} << QStringList{"18:00", "19:00"}
                                        << "1.0";
    QTest::newRow("start past its end") << 17 * Hour << 18.5 * Hour << 2 << QStringList{OverStart}
                                        << QStringList{"17:00", "19:00"} << "2.0";
    // After the re-link to 23:00 the end lies past midnight, earlier in the day: two warnings.
    QTest::newRow("two warnings in one call")
        << 23 * Hour << 0.0 << -1 << QStringList{OverEarly, OverStart} << QStringList{"23:00", "01:00"} << "-22.0";
}

void TestTimeRanges::overtimeStartRules()
{
    QFETCH(double, workEnd);
    QFETCH(double, overtimeEnd);
    QFETCH(int, hours);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, overtime);
    QFETCH(QString, overtimeHours);

    MainWindowDriver d;
    d.tpTo->setTimeValue(workEnd);
    d.click(d.cbMain); // overtime on, linked to the end of work
    if (overtimeEnd != 0.0)
        d.tpOverTo->setTimeValue(overtimeEnd);
    ModalDialogWatcher watcher;
    d.focus(d.tpOverFrom);
    if (hours == 0)
        QTest::keyClick(d.tpOverFrom, Qt::Key_Return); // the rules run on Enter as well
    else
        d.stepHours(d.tpOverFrom, hours);
    QCOMPARE(texts(watcher), warnings);
    QCOMPARE((QStringList{MainWindowDriver::shown(d.tpOverFrom), MainWindowDriver::shown(d.tpOverTo)}), overtime);
    QCOMPARE(d.spOverMain->text(), overtimeHours);
}

void TestTimeRanges::overtimeEndRule()
{
    MainWindowDriver d;
    d.click(d.cbMain);
    ModalDialogWatcher watcher;
    d.stepHours(d.tpOverTo, -2); // 18:00 passes, 17:00 is refused
    QCOMPARE(texts(watcher), QStringList{OverEnd});
    QCOMPARE(MainWindowDriver::shown(d.tpOverTo), QStringLiteral("19:00"));
    QCOMPARE(d.spOverMain->text(), QStringLiteral("2.0"));

    // With the end of work at 23:00, checking the box links 23:00 to 01:00 and keeps the count;
    // Enter in the overtime start then warns and re-links to the same range, now -22.0 hours.
    d.click(d.cbMain);
    d.tpTo->setTimeValue(23 * Hour);
    d.click(d.cbMain);
    QCOMPARE(MainWindowDriver::shown(d.tpOverTo), QStringLiteral("01:00"));
    QCOMPARE(d.spOverMain->text(), QStringLiteral("2.0"));
    d.enter(d.tpOverFrom);
    QCOMPARE(texts(watcher), (QStringList{OverEnd, OverStart}));
    QCOMPARE(d.spOverMain->text(), QStringLiteral("-22.0"));
}

void TestTimeRanges::typedHoursMoveTheEnd()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.tpFrom->setTimeValue(20 * Hour);
    ModalDialogWatcher watcher;
    d.type(d.spMain, QStringLiteral("5"));
    d.tab();
    QCOMPARE(MainWindowDriver::shown(d.tpTo), QStringLiteral("01:00")); // no wrap, no warning
    QVERIFY(watcher.seen.isEmpty());
    QCOMPARE(d.edGross->value(), qint64(500000));

    d.enter(d.spMain); // Enter takes the range: from 20:00 to 01:00 of the same day
    QCOMPARE(d.spMain->text(), QStringLiteral("-19.0"));
    QCOMPARE(d.edGross->value(), qint64(-1900000));

    // Stepping down from 0.0 gives -1.0 and puts the end an hour before the start, unpaid yet.
    d.tpFrom->setTimeValue(9 * Hour);
    d.type(d.spMain, QStringLiteral("0"));
    QTest::keyClick(d.spMain, Qt::Key_Down);
    QCOMPARE(d.spMain->text(), QStringLiteral("-1.0"));
    QCOMPARE(MainWindowDriver::shown(d.tpTo), QStringLiteral("08:00"));
    QCOMPARE(d.edGross->value(), qint64(-1900000));
    QVERIFY(watcher.seen.isEmpty());
}

void TestTimeRanges::enterTakesTheRangeNotTheTypedHours()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.type(d.spMain, QStringLiteral("10"));
    QTest::keyClick(d.spMain, Qt::Key_Return);
    QCOMPARE(d.spMain->text(), QStringLiteral("8.0"));
    QCOMPARE(d.edGross->value(), qint64(800000));

    d.click(d.cbMain);
    d.type(d.edOverRate, QStringLiteral("20"));
    d.type(d.spOverMain, QStringLiteral("3"));
    QTest::keyClick(d.spOverMain, Qt::Key_Return);
    QCOMPARE(d.edGross->value(), qint64(1400000));                          // 3 overtime hours paid
    QCOMPARE(MainWindowDriver::shown(d.tpOverTo), QStringLiteral("19:00")); // the end stays
}

void TestTimeRanges::arrowClickLeavesThePickerBeforeTheStep()
{
    MainWindowDriver d;
    d.focus(d.tpTo);
    QSignalSpy handlers(d.window.get(), &TfrmMain::handlerInvoked);
    d.clickArrow(d.spMain, true);
    QCOMPARE(TestInput::firstArguments(handlers),
             (QStringList{QStringLiteral("tpToExit"), QStringLiteral("spMainTopClick")}));
    QCOMPARE(d.spMain->text(), QStringLiteral("9.0"));
    QCOMPARE(MainWindowDriver::shown(d.tpTo), QStringLiteral("18:00"));
}

void TestTimeRanges::oneDecimalForWorkHoursButNotForOvertime()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.type(d.spMain, QStringLiteral("8.25"));
    d.tab();
    QCOMPARE(d.spMain->text(), QStringLiteral("8.3"));
    QCOMPARE(d.tpTo->time(), QTime(17, 18));
    QCOMPARE(d.edGross->value(), qint64(830000));

    d.click(d.cbMain);
    d.type(d.edOverRate, QStringLiteral("10"));
    d.type(d.spOverMain, QStringLiteral("2.25"));
    d.tab();
    QCOMPARE(d.spOverMain->text(), QStringLiteral("2.25"));
    QCOMPARE(d.tpOverTo->time(), QTime(19, 33)); // 17:18 plus 2 h 15 min
    QCOMPARE(d.edGross->value(), qint64(830000 + 225000));
}

void TestTimeRanges::endOfWorkMovesTheOvertime()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("10"));
    d.click(d.cbMain);
    d.type(d.edOverRate, QStringLiteral("10"));
    d.stepHours(d.tpOverTo, 1); // 17:00 to 20:00
    QCOMPARE(d.spOverMain->text(), QStringLiteral("3.0"));

    d.stepHours(d.tpTo, -1); // the end of work at 16:00 takes the overtime along
    QCOMPARE((QStringList{MainWindowDriver::shown(d.tpOverFrom), MainWindowDriver::shown(d.tpOverTo)}),
             (QStringList{QStringLiteral("16:00"), QStringLiteral("18:00")}));
    QCOMPARE(d.spOverMain->text(), QStringLiteral("3.0"));
    d.tab();
    QCOMPARE(d.edGross->value(), qint64(700000 + 300000)); // still three overtime hours paid
}

void TestTimeRanges::leavingStartForEndRelinksTheOvertime()
{
    MainWindowDriver d;
    d.click(d.cbMain);
    d.stepHours(d.tpOverTo, 1); // 17:00 to 20:00
    ModalDialogWatcher watcher;
    d.focus(d.tpFrom);
    d.tab(); // straight on to tpTo: its rule runs, although nothing changed
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.tpTo));
    QCOMPARE(MainWindowDriver::shown(d.tpOverTo), QStringLiteral("19:00"));
    QVERIFY(watcher.seen.isEmpty());
}

void TestTimeRanges::overtimeSwitch()
{
    MainWindowDriver d;
    const QList<QWidget *> overtimeControls{static_cast<QWidget *>(d.tpOverFrom),
                                            d.lblOverTo,
                                            d.tpOverTo,
                                            d.lblOverEqual,
                                            d.spOverMain,
                                            d.lblOverHours,
                                            d.lblOverTimeRate,
                                            d.edOverRate,
                                            d.lblOverperhour};
    const auto enabled = [&] {
        QList<bool> states;
        for (QWidget *c : overtimeControls)
            states << c->isEnabled();
        return states;
    };
    QCOMPARE(enabled(), QList<bool>(9, false));

    d.click(d.cbMain);
    QCOMPARE(enabled(), QList<bool>(9, true));
    d.stepHours(d.tpOverTo, 2); // 17:00 to 21:00
    d.type(d.spOverMain, QStringLiteral("4"));

    // Off keeps the times and the count; on again re-links to the end of work, two hours long.
    d.tpTo->setTimeValue(18 * Hour);
    d.click(d.cbMain);
    QCOMPARE(enabled(), QList<bool>(9, false));
    QCOMPARE(MainWindowDriver::shown(d.tpOverTo), QStringLiteral("21:00"));
    d.click(d.cbMain);
    QCOMPARE(enabled(), QList<bool>(9, true));
    QCOMPARE((QStringList{MainWindowDriver::shown(d.tpOverFrom), MainWindowDriver::shown(d.tpOverTo)}),
             (QStringList{QStringLiteral("18:00"), QStringLiteral("20:00")}));
    QCOMPARE(d.spOverMain->text(), QStringLiteral("4"));
}

QTEST_MAIN(TestTimeRanges)
#include "tst_timeranges.moc"
