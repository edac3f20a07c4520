// Times the whole income chain on a live window: gross, tax and working days, box writes included.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_earnings [-median 25 -iterations 2000]
#include "CheckBox.h"
#include "CurrencyEdit.h"
#include "FloatEdit.h"
#include "SpinEdit.h"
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
    window.cbMain->setChecked(true);
    window.edSalRate->setValue(123500);
    window.edOverRate->setValue(185300);
    window.edTaxRate->setValue(17.5L);
    window.spWork->setValue(22);
    window.edTaxRateWork->setValue(20);

    // Enter in the rate field runs the three methods in order and nothing else.
    QBENCHMARK {
        window.edSalRateKeyPress(Qt::Key_Return);
    }
    QCOMPARE(window.edNetWork->value(), qint64(23911360));
}

QTEST_MAIN(BenchEarnings)
#include "bench_earnings.moc"
