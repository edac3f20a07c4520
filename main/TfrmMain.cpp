// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmMain.h"

#include "AppError.h"
#include "Calculator.h"
#include "CheckBox.h"
#include "CurrencyEdit.h"
#include "DefaultDay.h"
#include "FloatEdit.h"
#include "GuardedHandler.h"
#include "KeyCodes.h"
#include "SpinEdit.h"
#include "TfrmAbout.h"
#include "TfrmCalendar.h"
#include "TfrmMainUi.h"
#include "TimeOfDay.h"
#include "TimePicker.h"
#include "TimeRangeRules.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

#include <stdexcept>

TfrmMain *frmMain = nullptr;

namespace {

QString warningText(TimeRangeRules::Warning warning)
{
    using W = TimeRangeRules::Warning;
    switch (warning) {
    case W::WorkStartNotBeforeEnd:
        return TfrmMain::tr("Start time of working hours cannot be the same or above its end time.");
    case W::WorkEndNotAfterStart:
        return TfrmMain::tr("End time of work hours cannot be the same or below its start time.");
    case W::OvertimeStartBeforeWorkEnd:
        return TfrmMain::tr("Start time of overtime cannot be earlier than the end time of work hours.");
    case W::OvertimeStartNotBeforeEnd:
        return TfrmMain::tr("Start time of overtime cannot be the same or above its end time.");
    case W::OvertimeEndNotAfterStart:
        break;
    }
    return TfrmMain::tr("End time of overtime cannot be the same or below its start time.");
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<TfrmMainUi>())
{
    ui->setupUi(this);
    wireEvents();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::wireEvents()
{
    HOURWISE_WIRE(ui->tpFrom, &TimePicker::changed, tpFromChange);
    HOURWISE_WIRE(ui->tpFrom, &TimePicker::exited, tpFromExit);
    HOURWISE_WIRE(ui->tpFrom, &TimePicker::keyPressed, tpFromKeyPress);
    HOURWISE_WIRE(ui->tpTo, &TimePicker::changed, tpToChange);
    HOURWISE_WIRE(ui->tpTo, &TimePicker::exited, tpToExit);
    HOURWISE_WIRE(ui->tpTo, &TimePicker::keyPressed, tpToKeyPress);
    HOURWISE_WIRE(ui->spMain, &SpinEdit::topClicked, spMainTopClick);
    HOURWISE_WIRE(ui->spMain, &SpinEdit::bottomClicked, spMainBottomClick);
    HOURWISE_WIRE(ui->spMain, &SpinEdit::exited, spMainExit);
    HOURWISE_WIRE(ui->spMain, &SpinEdit::keyPressed, spMainKeyPress);
    HOURWISE_WIRE(ui->cbMain, &CheckBox::clickEvent, cbMainClick);
    HOURWISE_WIRE(ui->tpOverFrom, &TimePicker::changed, tpOverFromChange);
    HOURWISE_WIRE(ui->tpOverFrom, &TimePicker::exited, tpOverFromExit);
    HOURWISE_WIRE(ui->tpOverFrom, &TimePicker::keyPressed, tpOverFromKeyPress);
    HOURWISE_WIRE(ui->tpOverTo, &TimePicker::changed, tpOverToChange);
    HOURWISE_WIRE(ui->tpOverTo, &TimePicker::exited, tpOverToExit);
    HOURWISE_WIRE(ui->tpOverTo, &TimePicker::keyPressed, tpOverToKeyPress);
    HOURWISE_WIRE(ui->spOverMain, &SpinEdit::topClicked, spOverMainTopClick);
    HOURWISE_WIRE(ui->spOverMain, &SpinEdit::bottomClicked, spOverMainBottomClick);
    HOURWISE_WIRE(ui->spOverMain, &SpinEdit::exited, spOverMainExit);
    HOURWISE_WIRE(ui->spOverMain, &SpinEdit::keyPressed, spOverMainKeyPress);
    HOURWISE_WIRE(ui->edSalRate, &CurrencyEdit::exited, edSalRateExit);
    HOURWISE_WIRE(ui->edSalRate, &CurrencyEdit::keyPressed, edSalRateKeyPress);
    HOURWISE_WIRE(ui->edOverRate, &CurrencyEdit::exited, edOverRateExit);
    HOURWISE_WIRE(ui->edOverRate, &CurrencyEdit::keyPressed, edOverRateKeyPress);
    HOURWISE_WIRE(ui->edTaxRate, &FloatEdit::exited, edTaxRateExit);
    HOURWISE_WIRE(ui->edTaxRate, &FloatEdit::keyPressed, edTaxRateKeyPress);
    HOURWISE_WIRE(ui->spWork, &SpinEdit::exited, spWorkExit);
    HOURWISE_WIRE(ui->spWork, &SpinEdit::keyPressed, spWorkKeyPress);
    HOURWISE_WIRE(ui->edTaxRateWork, &FloatEdit::exited, edTaxRateExit);
    HOURWISE_WIRE(ui->edTaxRateWork, &FloatEdit::keyPressed, edTaxRateWorkKeyPress);
    HOURWISE_WIRE(ui->btnReset, &QPushButton::clicked, btnResetClick);
    HOURWISE_WIRE(ui->Button2, &QPushButton::clicked, Button2Click);
    HOURWISE_WIRE(ui->Button4, &QPushButton::clicked, Button4Click);
    HOURWISE_WIRE(ui->Button5, &QPushButton::clicked, Button5Click);
    HOURWISE_WIRE(ui->Button6, &QPushButton::clicked, Button6Click);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // A window system's show (restoring from the taskbar) is no showing of the window.
    if (!event->spontaneous()) {
        HOURWISE_INVOKE(FormShow);
        if (!m_shownOnce) {
            m_shownOnce = true;
            WindowPlacement::centreOnDesktopOnceFramed(this);
            ui->tpFrom->setFocus(Qt::OtherFocusReason);
        }
    }
    QWidget::showEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    HOURWISE_INVOKE(FormClose);
    // Nothing refuses the close; the last window closing ends the application's event loop.
    event->accept();
}

// --- Start-up and closing -------------------------------------------------------------------

void TfrmMain::FormShow()
{
    ResetAll();
}

void TfrmMain::FormClose()
{
    // The window itself is destroyed with the application (the program's entry owns it).
    frmMain = nullptr;
}

// --- Footer buttons ------------------------------------------------------------------------

void TfrmMain::Button2Click()
{
    ui->calcMain->execute(this);
}

void TfrmMain::Button4Click()
{
    // The window frees itself on closing and clears the reference; whatever the reference still
    // holds afterwards (the modal showing ended some other way, or an error) is freed here.
    const auto freeLeftover = qScopeGuard([] {
        delete frmCalendar;
        frmCalendar = nullptr;
    });
    frmCalendar = new TfrmCalendar(this);
    frmCalendar->exec();
}

void TfrmMain::Button5Click()
{
    const auto freeLeftover = qScopeGuard([] {
        delete frmAbout;
        frmAbout = nullptr;
    });
    frmAbout = new TfrmAbout(this);
    frmAbout->exec();
}

void TfrmMain::Button6Click()
{
    close();
}

// --- Work and overtime ranges --------------------------------------------------------------

void TfrmMain::warn(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("warningBox"));
    box.exec();
}

double TfrmMain::addHoursTo(double time, long double hours)
{
    try {
        return TimeOfDay::AddHours(time, hours);
    } catch (const std::overflow_error &) {
        throw AppError(tr("Floating point overflow"));
    }
}

void TfrmMain::CheckTimeRange(TimePicker *start, TimePicker *end, SpinEdit *hours, RangeKind kind)
{
    using namespace TimeRangeRules;
    // Each rule applies only to the picker that holds the keyboard focus. It is read once: a
    // warning box takes the focus while it shows, but every rule after a warning concerns a
    // picker that did not have the focus before it either.
    const Focus focus = start->hasFocus() ? Focus::Start : end->hasFocus() ? Focus::End : Focus::None;
    TimePicker *const pickers[] = {ui->tpFrom, ui->tpTo, ui->tpOverFrom, ui->tpOverTo}; // in Picker's order
    const Times times{pickers[0]->timeValue(), pickers[1]->timeValue(), pickers[2]->timeValue(),
                      pickers[3]->timeValue()};

    const Outcome outcome = check(kind, focus, times);
    // Replayed in order, so that a warning shows while the pickers still hold what it refused.
    for (const Step &step : outcome.steps) {
        switch (step.kind) {
        case Step::Kind::Warn:
            warn(warningText(step.warning));
            break;
        case Step::Kind::Write:
            pickers[int(step.picker)]->setTimeValue(step.value);
            break;
        case Step::Kind::Overflow:
            throw AppError(tr("Floating point overflow"));
        }
    }
    hours->setValue(outcome.hours);
}

void TfrmMain::moveEndFromHours(TimePicker *start, SpinEdit *hours, TimePicker *end)
{
    end->setTimeValue(addHoursTo(start->timeValue(), hours->value()));
}

void TfrmMain::tpFromChange()
{
    CheckTimeRange(ui->tpFrom, ui->tpTo, ui->spMain, rkWork);
}

void TfrmMain::tpToChange()
{
    CheckTimeRange(ui->tpFrom, ui->tpTo, ui->spMain, rkWork);
}

void TfrmMain::tpOverFromChange()
{
    CheckTimeRange(ui->tpOverFrom, ui->tpOverTo, ui->spOverMain, rkOvertime);
}

void TfrmMain::tpOverToChange()
{
    CheckTimeRange(ui->tpOverFrom, ui->tpOverTo, ui->spOverMain, rkOvertime);
}

void TfrmMain::tpFromExit()
{
    CheckTimeRange(ui->tpFrom, ui->tpTo, ui->spMain, rkWork);
    CalcGross();
}

void TfrmMain::tpToExit()
{
    CheckTimeRange(ui->tpFrom, ui->tpTo, ui->spMain, rkWork);
    CalcGross();
}

void TfrmMain::tpOverFromExit()
{
    CheckTimeRange(ui->tpOverFrom, ui->tpOverTo, ui->spOverMain, rkOvertime);
    CalcGross();
}

void TfrmMain::tpOverToExit()
{
    CheckTimeRange(ui->tpOverFrom, ui->tpOverTo, ui->spOverMain, rkOvertime);
    CalcGross();
}

void TfrmMain::spMainExit()
{
    moveEndFromHours(ui->tpFrom, ui->spMain, ui->tpTo);
    CalcGross();
}

void TfrmMain::spOverMainExit()
{
    moveEndFromHours(ui->tpOverFrom, ui->spOverMain, ui->tpOverTo);
    CalcGross();
}

void TfrmMain::spMainTopClick()
{
    moveEndFromHours(ui->tpFrom, ui->spMain, ui->tpTo);
}

void TfrmMain::spMainBottomClick()
{
    moveEndFromHours(ui->tpFrom, ui->spMain, ui->tpTo);
}

void TfrmMain::spOverMainTopClick()
{
    moveEndFromHours(ui->tpOverFrom, ui->spOverMain, ui->tpOverTo);
}

void TfrmMain::spOverMainBottomClick()
{
    moveEndFromHours(ui->tpOverFrom, ui->spOverMain, ui->tpOverTo);
}

void TfrmMain::tpFromKeyPress(int key)
{
    if (KeyCodes::isEnter(key)) {
        CheckTimeRange(ui->tpFrom, ui->tpTo, ui->spMain, rkWork);
        CalcGross();
    }
}

void TfrmMain::tpToKeyPress(int key)
{
    tpFromKeyPress(key);
}

void TfrmMain::spMainKeyPress(int key)
{
    tpFromKeyPress(key);
}

void TfrmMain::tpOverFromKeyPress(int key)
{
    if (KeyCodes::isEnter(key)) {
        CheckTimeRange(ui->tpOverFrom, ui->tpOverTo, ui->spOverMain, rkOvertime);
        CalcGross();
    }
}

void TfrmMain::tpOverToKeyPress(int key)
{
    tpOverFromKeyPress(key);
}

void TfrmMain::spOverMainKeyPress(int key)
{
    if (KeyCodes::isEnter(key))
        CalcGross();
}

void TfrmMain::cbMainClick()
{
    if (!ui->cbMain->isChecked()) {
        for (QWidget *control : ui->overtimeControls())
            control->setEnabled(false);
    } else {
        // The time row comes on and is re-linked to the end of work before the rate row comes on.
        for (QWidget *control : ui->overtimeTimeRow())
            control->setEnabled(true);
        ui->tpOverFrom->setTimeValue(ui->tpTo->timeValue());
        ui->tpOverTo->setTimeValue(addHoursTo(ui->tpOverFrom->timeValue(), TimeRangeRules::OvertimeLength));
        for (QWidget *control : ui->overtimeRateRow())
            control->setEnabled(true);
    }
    CalcGross();
}

// --- Earnings ----------------------------------------------------------------------------

PayCalculation::Day TfrmMain::payDay() const
{
    PayCalculation::Day day;
    day.workHours = ui->spMain->value();
    day.salaryRate = ui->edSalRate->value();
    day.overtime = ui->cbMain->isChecked();
    // Overtime that does not count is not read.
    if (day.overtime) {
        day.overtimeHours = ui->spOverMain->value();
        day.overtimeRate = ui->edOverRate->value();
    }
    day.taxRate = ui->edTaxRate->value();
    day.workingDays = ui->spWork->value();
    day.workingDaysTaxRate = ui->edTaxRateWork->value();
    return day;
}

PayCalculation::Show TfrmMain::figureWriter()
{
    // Each box is written as soon as its figure is stored: a later step that fails leaves it.
    return [this](PayCalculation::Figure figure, qint64 currency) {
        CurrencyEdit *const boxes[] = {ui->edGross,     ui->edNet,     ui->edTaxDeduct,
                                       ui->edGrossWork, ui->edNetWork, ui->edTaxDeductWork}; // in Figure's order
        boxes[int(figure)]->setValue(currency);
    };
}

void TfrmMain::CalcGross()
{
    m_pay.wholeChain(payDay(), figureWriter());
}

void TfrmMain::CalcTax()
{
    m_pay.taxAndWorkingDays(payDay(), figureWriter());
}

void TfrmMain::CalcWorkDays()
{
    m_pay.workingDaysOnly(payDay(), figureWriter());
}

void TfrmMain::edSalRateExit()
{
    CalcGross();
}

void TfrmMain::edOverRateExit()
{
    CalcGross();
}

void TfrmMain::edTaxRateExit()
{
    CalcTax();
}

void TfrmMain::spWorkExit()
{
    CalcWorkDays();
}

void TfrmMain::edSalRateKeyPress(int key)
{
    if (KeyCodes::isEnter(key))
        CalcGross();
}

void TfrmMain::edOverRateKeyPress(int key)
{
    edSalRateKeyPress(key);
}

void TfrmMain::edTaxRateKeyPress(int key)
{
    edSalRateKeyPress(key);
}

void TfrmMain::spWorkKeyPress(int key)
{
    edSalRateKeyPress(key);
}

void TfrmMain::edTaxRateWorkKeyPress(int key)
{
    edSalRateKeyPress(key);
}

// --- Defaults and reset ------------------------------------------------------------------

void TfrmMain::btnResetClick()
{
    ResetAll();
}

void TfrmMain::ResetAll()
{
    ui->tpFrom->setTimeValue(DefaultDay::StartOfWork);
    ui->tpTo->setTimeValue(DefaultDay::EndOfWork);
    ui->spMain->setValue(TimeOfDay::HoursBetween(ui->tpFrom->timeValue(), ui->tpTo->timeValue()));
    ui->tpOverFrom->setTimeValue(DefaultDay::StartOfOvertime);
    ui->tpOverTo->setTimeValue(DefaultDay::EndOfOvertime);
    ui->spOverMain->setValue(TimeOfDay::HoursBetween(ui->tpOverFrom->timeValue(), ui->tpOverTo->timeValue()));
    // The rates, tax rates and working days are the default day's before the box is cleared: a
    // checked box runs cbMainClick, which recomputes, and figures of the day being thrown away
    // (an overflow among them) have nothing to report.
    ui->edSalRate->setValue(DefaultDay::SalaryRate);
    ui->edOverRate->setValue(DefaultDay::OvertimeRate);
    ui->edTaxRate->setValue(DefaultDay::TaxRate);
    ui->spWork->setValue(DefaultDay::WorkingDays);
    ui->edTaxRateWork->setValue(DefaultDay::WorkingDaysTaxRate);
    ui->cbMain->setChecked(DefaultDay::OvertimeCounted);
    // The income figures go with the day they came from, so that a working-days or tax-rate
    // field left after the reset does not show figures of the day before it.
    m_pay.clear();
    ui->edGross->setValue(0);
    ui->edTaxDeduct->setValue(0);
    ui->edNet->setValue(0);
    ui->edGrossWork->setValue(0);
    ui->edTaxDeductWork->setValue(0);
    ui->edNetWork->setValue(0);
}
