// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the whole income chain on a live window: gross, tax and working days, box writes included.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_earnings [-median 25 -iterations 2000]
#include "CheckBox.h"
#include "CurrencyEdit.h"
#include "FloatEdit.h"
#include "SpinEdit.h"
#include "TestInput.h"
#include "TfrmMain.h"

#include <QTest>

class BenchEarnings : public QObject
{
    Q_OBJECT

private slots:
    void fullChain();
};

void BenchEarnings::fullChain()
{
    TfrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TestInput::child<CheckBox>(&window, "cbMain")->setChecked(true);
    TestInput::child<CurrencyEdit>(&window, "edSalRate")->setValue(123500);
    TestInput::child<CurrencyEdit>(&window, "edOverRate")->setValue(185300);
    TestInput::child<FloatEdit>(&window, "edTaxRate")->setValue(17.5L);
    TestInput::child<SpinEdit>(&window, "spWork")->setValue(22);
    TestInput::child<FloatEdit>(&window, "edTaxRateWork")->setValue(20);
    const CurrencyEdit *edNetWork = TestInput::child<CurrencyEdit>(&window, "edNetWork");

    // Enter in the rate field runs the three methods in order and nothing else.
    QBENCHMARK {
        window.edSalRateKeyPress(Qt::Key_Return);
    }
    QCOMPARE(edNetWork->value(), qint64(23911360));
}

QTEST_MAIN(BenchEarnings)
#include "bench_earnings.moc"
