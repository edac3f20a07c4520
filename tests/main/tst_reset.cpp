// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The default day on opening and after Reset All.
#include "MainWindowDriver.h"
#include "ModalDialogWatcher.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Everything a user can see of the inputs, results and labels.
QStringList snapshot(const MainWindowDriver &d)
{
    QStringList out;
    const auto add = [&out](const QWidget *control, const QString &text) {
        out << control->objectName() + QLatin1Char('=') + text
                + (control->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    };
    for (const TimePicker *p : {d.tpFrom, d.tpTo, d.tpOverFrom, d.tpOverTo})
        add(p, p->text());
    for (const SpinEdit *e : {d.spMain, d.spOverMain, d.spWork})
        add(e, e->text());
    for (const FloatEdit *e : {d.edTaxRate, d.edTaxRateWork})
        add(e, e->text());
    for (const CurrencyEdit *e :
         {d.edSalRate, d.edOverRate, d.edGross, d.edTaxDeduct, d.edNet, d.edGrossWork, d.edTaxDeductWork, d.edNetWork})
        add(e, e->text());
    add(d.cbMain, d.cbMain->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    for (const QLabel *l : d.window->findChildren<QLabel *>())
        add(l, l->text());
    return out;
}

void fillADay(MainWindowDriver &d, bool overtime)
{
    d.stepHours(d.tpFrom, -1);
    if (overtime) {
        d.click(d.cbMain);
        d.type(d.edOverRate, QStringLiteral("15"));
        d.stepHours(d.tpOverTo, 1);
    }
    d.type(d.edSalRate, QStringLiteral("12.35"));
    d.type(d.edTaxRate, QStringLiteral("17.5"));
    d.type(d.spWork, QStringLiteral("22"));
    d.type(d.edTaxRateWork, QStringLiteral("20"));
    d.tab();
    QVERIFY(d.edNetWork->value() != 0);
}

} // namespace

class TestReset : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void openingShowsTheDefaultDay();
    void resetBringsBackTheOpeningWindow_data();
    void resetBringsBackTheOpeningWindow();
    void resetClearsTheIncomeValues();
    void resetOfADayBeyondTheRangeShowsNoError();
};

void TestReset::openingShowsTheDefaultDay()
{
    MainWindowDriver d;
    QCOMPARE(MainWindowDriver::shown(d.tpFrom), QStringLiteral("09:00"));
    QCOMPARE(MainWindowDriver::shown(d.tpTo), QStringLiteral("17:00"));
    QCOMPARE(MainWindowDriver::shown(d.tpOverFrom), QStringLiteral("17:00"));
    QCOMPARE(MainWindowDriver::shown(d.tpOverTo), QStringLiteral("19:00"));
    QCOMPARE(d.spMain->text(), QStringLiteral("8.0"));
    QCOMPARE(d.spOverMain->text(), QStringLiteral("2.0"));
    QCOMPARE(d.spWork->text(), QStringLiteral("5.0"));
    QCOMPARE(d.edTaxRate->text(), QStringLiteral("0"));
    QCOMPARE(d.edTaxRateWork->text(), QStringLiteral("0"));
    for (const CurrencyEdit *e :
         {d.edSalRate, d.edOverRate, d.edGross, d.edTaxDeduct, d.edNet, d.edGrossWork, d.edTaxDeductWork, d.edNetWork})
        QCOMPARE(e->text(), QStringLiteral("$0.00"));
    QVERIFY(!d.cbMain->isChecked());
    QVERIFY(!d.tpOverFrom->isEnabled());
    // The date part of the pickers stays that of the stored layout.
    QCOMPARE(std::trunc(d.tpFrom->timeValue()), 37759.0);
}

void TestReset::resetBringsBackTheOpeningWindow_data()
{
    QTest::addColumn<bool>("overtime");
    QTest::addColumn<QStringList>("handlers"); // what the reset runs

    QTest::newRow("overtime counted: its click handler runs inside the reset")
        << true << QStringList{QStringLiteral("btnResetClick"), QStringLiteral("cbMainClick")};
    QTest::newRow("overtime off: nothing else runs") << false << QStringList{QStringLiteral("btnResetClick")};
}

void TestReset::resetBringsBackTheOpeningWindow()
{
    QFETCH(bool, overtime);
    QFETCH(QStringList, handlers);

    QStringList opening;
    {
        MainWindowDriver fresh;
        opening = snapshot(fresh);
    }
    MainWindowDriver d;
    fillADay(d, overtime);
    QVERIFY(snapshot(d) != opening);

    // Alt+R presses Reset All without moving the focus, so no field is left on the way.
    QSignalSpy spy(d.window.get(), &TfrmMain::handlerInvoked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!spy.isEmpty());
    QTest::qWait(50);
    QCOMPARE(TestInput::firstArguments(spy), handlers);
    QCOMPARE(snapshot(d), opening);
}

void TestReset::resetClearsTheIncomeValues()
{
    MainWindowDriver d;
    fillADay(d, true);
    d.click(d.btnReset);
    const EarningsChain::Values &e = d.window->earnings().values();
    for (long double v : {e.DayBasePay, e.DayOverPay, e.DayGross, e.PeriodGross, e.DayTaxFrac, e.PeriodTaxFrac,
                          e.DayTaxDeduct, e.PeriodTaxDeduct, e.DayNet, e.PeriodNet})
        QCOMPARE(double(v), 0.0);

    // Leaving the working days or a tax rate now shows figures of the reset day, not of the last.
    d.type(d.spWork, QStringLiteral("10"));
    d.type(d.edTaxRateWork, QStringLiteral("10"));
    d.tab();
    QCOMPARE(d.edGrossWork->value(), qint64(0));
    QCOMPARE(d.edNetWork->value(), qint64(0));
    QCOMPARE(d.edNet->value(), qint64(0));
}

void TestReset::resetOfADayBeyondTheRangeShowsNoError()
{
    QStringList opening;
    {
        MainWindowDriver fresh;
        opening = snapshot(fresh);
    }
    MainWindowDriver d;
    fillADay(d, true);
    {
        // Working days beyond the currency's range: the error box says so as they are left, and
        // again as the working days' tax rate is left for Reset All.
        ModalDialogWatcher watcher;
        d.type(d.spWork, QStringLiteral("1e300"));
        d.tab();
        QVERIFY(watcher.waitForCount(1));
        QCOMPARE(watcher.seen.first().text, QStringLiteral("Invalid floating point operation."));
        d.activate();
        d.btnReset->setFocus(Qt::TabFocusReason);
        QVERIFY(watcher.waitForCount(2));
    }
    d.focus(d.btnReset);

    // The reset throws that day away: it has nothing to report about its figures.
    ModalDialogWatcher watcher;
    QSignalSpy spy(d.window.get(), &TfrmMain::handlerInvoked);
    QTest::keyClick(d.btnReset, Qt::Key_Space);
    QTRY_VERIFY(!spy.isEmpty());
    QTest::qWait(50);
    QVERIFY2(watcher.seen.isEmpty(), qPrintable(watcher.seen.value(0).text));
    // The overtime controls are still switched off by the box's own handler.
    QCOMPARE(TestInput::firstArguments(spy),
             (QStringList{QStringLiteral("btnResetClick"), QStringLiteral("cbMainClick")}));
    QCOMPARE(snapshot(d), opening);
}

QTEST_MAIN(TestReset)
#include "tst_reset.moc"
