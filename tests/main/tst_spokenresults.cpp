// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the results after a computation: a rate left with Tab describes
// the field the focus moves to with the figures it changed, read with that field; the
// description goes again with the focus. Figures that did not change, and the figures of the
// window's opening, are not said. (What Enter announces, and what Orca speaks of it all, is
// checked through AT-SPI and Orca in tests/app.)
#include "MainWindowDriver.h"

class TestSpokenResults : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void openingSaysNothing()
    {
        MainWindowDriver d;
        for (QWidget *control : d.window->findChildren<QWidget *>())
            QVERIFY2(control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
        // Leaving fields that change no figure says nothing either.
        d.focus(d.tpFrom);
        for (int i = 0; i < 6; ++i)
            d.tab();
        QCOMPARE(QApplication::focusWidget(), d.spWork);
        for (QWidget *control : d.window->findChildren<QWidget *>())
            QVERIFY2(control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
    }

    void theNextFieldTellsTheNewNetIncomes()
    {
        MainWindowDriver d;
        // 8 hours at $10, for one day and for 5 working days.
        d.type(d.edSalRate, QStringLiteral("10"));
        d.tab();
        QCOMPARE(QApplication::focusWidget(), d.edTaxRate);
        QCOMPARE(d.edTaxRate->accessibleDescription(),
                 QStringLiteral("Net income, one day: $80.00; Net income, working days: $400.00"));

        // 20 % tax on the day's $80; the working days keep their own rate, so their net stays.
        d.type(d.edTaxRate, QStringLiteral("20"));
        d.tab();
        QCOMPARE(QApplication::focusWidget(), d.spWork);
        QCOMPARE(d.edTaxRate->accessibleDescription(), QString());
        QCOMPARE(d.spWork->accessibleDescription(), QStringLiteral("Net income, one day: $64.00"));

        // A click moves the focus as Tab does; the field left gives its summary up.
        d.type(d.spWork, QStringLiteral("6"));
        d.click(d.edTaxRateWork);
        QCOMPARE(QApplication::focusWidget(), d.edTaxRateWork);
        QCOMPARE(d.spWork->accessibleDescription(), QString());
        QCOMPARE(d.edTaxRateWork->accessibleDescription(), QStringLiteral("Net income, working days: $480.00"));
    }

    void withTheNetIncomesUnchangedTheOtherFigures()
    {
        MainWindowDriver d;
        // All of it taxed: the net incomes stay $0.00 while gross and deduction grow; each figure
        // is said as its box shows it, the deduction as the negative amount it is.
        d.type(d.edTaxRateWork, QStringLiteral("100"));
        d.type(d.edTaxRate, QStringLiteral("100"));
        d.type(d.edSalRate, QStringLiteral("10"));
        d.tab();
        QCOMPARE(QApplication::focusWidget(), d.edTaxRate);
        QCOMPARE(d.edTaxRate->accessibleDescription(),
                 QStringLiteral("Gross income, one day: $80.00; Tax deduction, one day: ($80.00); "
                                "Gross income, working days: $400.00; Tax deduction, working days: ($400.00)"));
    }
};

QTEST_MAIN(TestSpokenResults)
#include "tst_spokenresults.moc"
