// The default day on opening and after Reset All.
#include "MainWindowDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Everything a user can see of the inputs, results and labels.
QStringList snapshot(const TfrmMain &w)
{
    QStringList out;
    const auto add = [&out](const QWidget *control, const QString &text) {
        out << control->objectName() + QLatin1Char('=') + text
                   + (control->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    };
    for (const TimePicker *p : {w.tpFrom, w.tpTo, w.tpOverFrom, w.tpOverTo})
        add(p, p->text());
    for (const SpinEdit *e : {w.spMain, w.spOverMain, w.spWork})
        add(e, e->text());
    for (const FloatEdit *e : {w.edTaxRate, w.edTaxRateWork})
        add(e, e->text());
    for (const CurrencyEdit *e : {w.edSalRate, w.edOverRate, w.edGross, w.edTaxDeduct, w.edNet, w.edGrossWork,
                                  w.edTaxDeductWork, w.edNetWork})
        add(e, e->text());
    add(w.cbMain, w.cbMain->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    for (const QLabel *l : w.findChildren<QLabel *>())
        add(l, l->text());
    return out;
}

void fillADay(MainWindowDriver &d, bool overtime)
{
    TfrmMain &w = *d.window;
    d.stepHours(w.tpFrom, -1);
    if (overtime) {
        d.click(w.cbMain);
        d.type(w.edOverRate, QStringLiteral("15"));
        d.stepHours(w.tpOverTo, 1);
    }
    d.type(w.edSalRate, QStringLiteral("12.35"));
    d.type(w.edTaxRate, QStringLiteral("17.5"));
    d.type(w.spWork, QStringLiteral("22"));
    d.type(w.edTaxRateWork, QStringLiteral("20"));
    d.tab();
    QVERIFY(w.edNetWork->value() != 0);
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
};

void TestReset::openingShowsTheDefaultDay()
{
    MainWindowDriver d;
    const TfrmMain &w = *d.window;
    QCOMPARE(MainWindowDriver::shown(w.tpFrom), QStringLiteral("09:00"));
    QCOMPARE(MainWindowDriver::shown(w.tpTo), QStringLiteral("17:00"));
    QCOMPARE(MainWindowDriver::shown(w.tpOverFrom), QStringLiteral("17:00"));
    QCOMPARE(MainWindowDriver::shown(w.tpOverTo), QStringLiteral("19:00"));
    QCOMPARE(w.spMain->text(), QStringLiteral("8.0"));
    QCOMPARE(w.spOverMain->text(), QStringLiteral("2.0"));
    QCOMPARE(w.spWork->text(), QStringLiteral("5.0"));
    QCOMPARE(w.edTaxRate->text(), QStringLiteral("0"));
    QCOMPARE(w.edTaxRateWork->text(), QStringLiteral("0"));
    for (const CurrencyEdit *e : {w.edSalRate, w.edOverRate, w.edGross, w.edTaxDeduct, w.edNet, w.edGrossWork,
                                  w.edTaxDeductWork, w.edNetWork})
        QCOMPARE(e->text(), QStringLiteral("$0.00"));
    QVERIFY(!w.cbMain->isChecked());
    QVERIFY(!w.tpOverFrom->isEnabled());
    // The date part of the pickers stays that of the stored layout.
    QCOMPARE(std::trunc(w.tpFrom->timeValue()), 37759.0);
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
        opening = snapshot(*fresh.window);
    }
    MainWindowDriver d;
    TfrmMain &w = *d.window;
    fillADay(d, overtime);
    QVERIFY(snapshot(w) != opening);

    // Alt+R presses Reset All without moving the focus, so no field is left on the way.
    QSignalSpy spy(&w, &TfrmMain::handlerInvoked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!spy.isEmpty());
    QTest::qWait(50);
    QCOMPARE(TestInput::firstArguments(spy), handlers);
    QCOMPARE(snapshot(w), opening);
}

void TestReset::resetClearsTheIncomeValues()
{
    MainWindowDriver d;
    TfrmMain &w = *d.window;
    fillADay(d, true);
    d.click(w.btnReset);
    const EarningsChain::Values &e = w.earnings().values();
    for (long double v : {e.DayBasePay, e.DayOverPay, e.DayGross, e.PeriodGross, e.DayTaxFrac, e.PeriodTaxFrac,
                          e.DayTaxDeduct, e.PeriodTaxDeduct, e.DayNet, e.PeriodNet})
        QCOMPARE(double(v), 0.0);

    // Leaving the working days or a tax rate now shows figures of the reset day, not of the last.
    d.type(w.spWork, QStringLiteral("10"));
    d.type(w.edTaxRateWork, QStringLiteral("10"));
    d.tab();
    QCOMPARE(w.edGrossWork->value(), qint64(0));
    QCOMPARE(w.edNetWork->value(), qint64(0));
    QCOMPARE(w.edNet->value(), qint64(0));
}

QTEST_MAIN(TestReset)
#include "tst_reset.moc"
