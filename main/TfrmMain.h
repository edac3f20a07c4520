#pragma once

#include "EarningsChain.h"
#include "RangeKind.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class Calculator;
class CheckBox;
class CurrencyEdit;
class FloatEdit;
class Footer;
class GroupHeader;
class QLabel;
class QPushButton;
class SpinEdit;
class TimePicker;

// The Hourwise main window: every input and result of the pay calculation on one fixed-size
// client area, with a footer that opens the calculator, the Calendar and the About window.
class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);

    // The controls, each named (and objectNamed) as in the stored layout.
    GroupHeader *JvGroupHeader1 = nullptr;
    GroupHeader *JvGroupHeader2 = nullptr;
    GroupHeader *JvGroupHeader3 = nullptr;
    Footer *JvFooter1 = nullptr;

    TimePicker *tpFrom = nullptr;
    TimePicker *tpTo = nullptr;
    SpinEdit *spMain = nullptr;
    CheckBox *cbMain = nullptr;
    TimePicker *tpOverFrom = nullptr;
    TimePicker *tpOverTo = nullptr;
    SpinEdit *spOverMain = nullptr;
    CurrencyEdit *edSalRate = nullptr;
    CurrencyEdit *edOverRate = nullptr;
    FloatEdit *edTaxRate = nullptr;
    SpinEdit *spWork = nullptr;
    FloatEdit *edTaxRateWork = nullptr;
    QPushButton *btnReset = nullptr;

    CurrencyEdit *edGross = nullptr;
    CurrencyEdit *edTaxDeduct = nullptr;
    CurrencyEdit *edNet = nullptr;
    CurrencyEdit *edGrossWork = nullptr;
    CurrencyEdit *edTaxDeductWork = nullptr;
    CurrencyEdit *edNetWork = nullptr;

    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QLabel *lbl4 = nullptr;
    QLabel *lblOverTo = nullptr;
    QLabel *lblOverEqual = nullptr;
    QLabel *lblOverHours = nullptr;
    QLabel *Label41 = nullptr;
    QLabel *Label46 = nullptr;
    QLabel *lblOverTimeRate = nullptr;
    QLabel *lblOverperhour = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label51 = nullptr;
    QLabel *Label43 = nullptr;
    QLabel *Label44 = nullptr;
    QLabel *Label52 = nullptr;
    QLabel *Label53 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;

    QPushButton *Button2 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;

    Calculator *calcMain = nullptr;

    // Event handlers. They never look at the control that raised the event; the key-press
    // handlers get the key and leave it to the control's own handling.
    void FormShow();
    void FormClose();

    void tpFromChange();
    void tpFromExit();
    void tpFromKeyPress(int key);
    void tpToChange();
    void tpToExit();
    void tpToKeyPress(int key);
    void spMainTopClick();
    void spMainBottomClick();
    void spMainExit();
    void spMainKeyPress(int key);
    void cbMainClick();
    void tpOverFromChange();
    void tpOverFromExit();
    void tpOverFromKeyPress(int key);
    void tpOverToChange();
    void tpOverToExit();
    void tpOverToKeyPress(int key);
    void spOverMainTopClick();
    void spOverMainBottomClick();
    void spOverMainExit();
    void spOverMainKeyPress(int key);

    void edSalRateExit();
    void edSalRateKeyPress(int key);
    void edOverRateExit();
    void edOverRateKeyPress(int key);
    void edTaxRateExit(); // both tax-rate fields
    void edTaxRateKeyPress(int key);
    void spWorkExit();
    void spWorkKeyPress(int key);
    void edTaxRateWorkKeyPress(int key);

    void btnResetClick();

    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    // The income chain's values, as the last computation left them.
    const EarningsChain &earnings() const { return m_earnings; }

signals:
    // Raised with the handler's name just before any event handler of the window runs, inside
    // the same guard as the handler.
    void handlerInvoked(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildTabOrder();
    void setAccessibleNames();
    void wireEvents();

    // The pay calculation.
    void CheckTimeRange(TimePicker *start, TimePicker *end, SpinEdit *hours, RangeKind kind);
    void CalcGross();
    void CalcTax();
    void CalcWorkDays();
    void ResetAll();

    void Recompute(); // CalcGross, CalcTax, CalcWorkDays, in this order
    void MoveEndFromHours(TimePicker *start, SpinEdit *hours, TimePicker *end);
    double AddHoursTo(double time, long double hours);
    void Warn(const QString &message);
    QList<QWidget *> OvertimeControls() const;

    EarningsChain m_earnings;

    bool m_shownOnce = false;
};

// The main window while it is open, or null.
extern TfrmMain *frmMain;
