// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EarningsChain.h"
#include "PayCalculation.h"
#include "RangeKind.h"

#include <QString>
#include <QWidget>

#include <memory>

class SpinEdit;
class TimePicker;
struct TfrmMainUi;

// The Hourwise main window: every input and result of the pay calculation on one fixed-size
// client area, with a footer that opens the calculator, the Calendar and the About window.
// Its controls are built by TfrmMainUi; this class holds the handlers, and the pay model
// (PayCalculation) does the arithmetic.
class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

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
    const EarningsChain &earnings() const { return m_pay.chain(); }

signals:
    // Raised with the handler's name just before any event handler of the window runs, inside
    // the same guard as the handler.
    void handlerInvoked(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void wireEvents();

    // The pay calculation. Each Calc method reads the day from the fields, runs the pay model
    // from its stage to the end and writes each figure into its box as the model gives it:
    // CalcGross the whole chain, CalcTax from the one-day tax on, CalcWorkDays the working days.
    void CheckTimeRange(TimePicker *start, TimePicker *end, SpinEdit *hours, RangeKind kind);
    void CalcGross();
    void CalcTax();
    void CalcWorkDays();
    void ResetAll();

    PayCalculation::Day payDay() const;
    PayCalculation::Show figureWriter();
    void moveEndFromHours(TimePicker *start, SpinEdit *hours, TimePicker *end);
    double addHoursTo(double time, long double hours);
    void warn(const QString &message);

    const std::unique_ptr<TfrmMainUi> ui;
    PayCalculation m_pay;
    bool m_shownOnce = false;
};

// The main window while it is open, or null.
extern TfrmMain *frmMain;
