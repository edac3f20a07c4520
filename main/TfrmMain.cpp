#include "TfrmMain.h"

#include "Calculator.h"
#include "AppError.h"
#include "CheckBox.h"
#include "CurrencyEdit.h"
#include "FloatEdit.h"
#include "Fonts.h"
#include "Footer.h"
#include "GroupHeader.h"
#include "GuardedHandler.h"
#include "KeyCodes.h"
#include "SpinEdit.h"
#include "TfrmAbout.h"
#include "TfrmCalendar.h"
#include "TimeOfDay.h"
#include "TimePicker.h"
#include "TimeRangeRules.h"
#include "WindowBuilder.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

#include <initializer_list>
#include <stdexcept>
#include <iterator>

TfrmMain *frmMain = nullptr;

using WindowBuilder::makeButton;
using WindowBuilder::placed;

namespace {

// The pickers' stored values: 18 May 2003 at 09:00, 17:00 and 19:00; the last two are kept as
// stored, a few microseconds off the full hour.
constexpr double StartOfWork = 37759.375;
constexpr double EndOfWork = 37759.7083333333;
constexpr double EndOfOvertime = 37759.7916666667;

// The default day; its work range is what a refused start or end falls back to.
using TimeRangeRules::FallbackEndOfWork;
using TimeRangeRules::FallbackStartOfWork;
constexpr double DefaultEndOfOvertime = 19.0 / 24.0;
constexpr long double DefaultWorkingDays = 5.0L;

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
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Hourwise"));
    setFixedSize(492, 442);
    setFont(Fonts::verdana(11));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    buildControls();
    buildTabOrder();
    setAccessibleNames();
    wireEvents();
}

void TfrmMain::buildControls()
{
    const QFont tahoma8 = Fonts::tahoma(11);
    const QFont tahoma8Bold = Fonts::tahoma(11, true);
    const QFont headerFont = Fonts::tahoma(17);
    const QFont verdanaBold = Fonts::verdana(11, true);
    const int rowEnd = width(); // labels at the end of a row may run to the window's edge

    // Group headers, created first so that every control lies above them.
    JvGroupHeader1 = placed(new GroupHeader(tr(" Work Hours "), this), QStringLiteral("JvGroupHeader1"),
                           QRect(12, 10, 469, 21));
    JvGroupHeader2 = placed(new GroupHeader(tr(" Rates "), this), QStringLiteral("JvGroupHeader2"),
                           QRect(12, 106, 469, 21));
    JvGroupHeader3 = placed(new GroupHeader(tr(" Salary Calculation "), this),
                           QStringLiteral("JvGroupHeader3"), QRect(12, 172, 469, 21));
    for (GroupHeader *header : {JvGroupHeader1, JvGroupHeader2, JvGroupHeader3})
        header->setFont(headerFont);

    // Work hours and overtime. Each row's controls come before its labels, which must stop short
    // of the control to their right.
    tpFrom = placed(new TimePicker(this), QStringLiteral("tpFrom"), QRect(110, 42, 97, 21));
    tpFrom->setStoredValue(StartOfWork);
    tpTo = placed(new TimePicker(this), QStringLiteral("tpTo"), QRect(230, 42, 97, 21));
    tpTo->setStoredValue(EndOfWork);
    spMain = placed(new SpinEdit(this), QStringLiteral("spMain"), QRect(352, 42, 55, 21));
    spMain->setCheckOnExit(true);
    spMain->setValue(0.0L);
    lbl1 = WindowBuilder::makeLabel(this, QStringLiteral("lbl1"), tr("Work hours:"), QRect(22, 48, 59, 13), &tahoma8, tpFrom->x());
    lbl2 = WindowBuilder::makeLabel(this, QStringLiteral("lbl2"), tr("to"), QRect(213, 46, 10, 13), &tahoma8, tpTo->x());
    lbl3 = WindowBuilder::makeLabel(this, QStringLiteral("lbl3"), tr("="), QRect(336, 46, 8, 13), &tahoma8, spMain->x());
    lbl4 = WindowBuilder::makeLabel(this, QStringLiteral("lbl4"), tr("hours"), QRect(412, 46, 27, 13), &tahoma8, rowEnd);

    cbMain = placed(new CheckBox(tr("Overtime:"), this), QStringLiteral("cbMain"), QRect(22, 68, 75, 19));
    cbMain->setChecked(false);
    tpOverFrom = placed(new TimePicker(this), QStringLiteral("tpOverFrom"), QRect(110, 68, 97, 21));
    tpOverFrom->setStoredValue(EndOfWork);
    tpOverTo = placed(new TimePicker(this), QStringLiteral("tpOverTo"), QRect(230, 68, 97, 21));
    tpOverTo->setStoredValue(EndOfOvertime);
    spOverMain = placed(new SpinEdit(this), QStringLiteral("spOverMain"), QRect(352, 68, 55, 21));
    spOverMain->setValue(0.0L);
    // Like a label, the box grows to fit its caption in the font in use, up to the next control.
    cbMain->resize(qBound(cbMain->width(), cbMain->sizeHint().width(), tpOverFrom->x() - 3 - cbMain->x()),
                   cbMain->height());
    lblOverTo = WindowBuilder::makeLabel(this, QStringLiteral("lblOverTo"), tr("to"), QRect(213, 72, 10, 13), &tahoma8, tpOverTo->x());
    lblOverEqual = WindowBuilder::makeLabel(this, QStringLiteral("lblOverEqual"), tr("="), QRect(336, 72, 8, 13), &tahoma8, spOverMain->x());
    lblOverHours = WindowBuilder::makeLabel(this, QStringLiteral("lblOverHours"), tr("hours"), QRect(412, 72, 27, 13), &tahoma8, rowEnd);

    // Rates.
    edSalRate = placed(new CurrencyEdit(this), QStringLiteral("edSalRate"), QRect(86, 132, 85, 21));
    edOverRate = placed(new CurrencyEdit(this), QStringLiteral("edOverRate"), QRect(320, 132, 85, 21));
    Label41 = WindowBuilder::makeLabel(this, QStringLiteral("Label41"), tr("Salary rate:"), QRect(22, 136, 57, 13), &tahoma8, edSalRate->x());
    lblOverTimeRate = WindowBuilder::makeLabel(this, QStringLiteral("lblOverTimeRate"), tr("Overtime rate:"), QRect(242, 136, 71, 13), &tahoma8, edOverRate->x());
    Label46 = WindowBuilder::makeLabel(this, QStringLiteral("Label46"), tr("per hour"), QRect(178, 136, 49, 13), nullptr, lblOverTimeRate->x());
    lblOverperhour = WindowBuilder::makeLabel(this, QStringLiteral("lblOverperhour"), tr("per hour"), QRect(412, 136, 49, 13), nullptr, rowEnd);

    // One day.
    Label8 = WindowBuilder::makeLabel(this, QStringLiteral("Label8"), tr("Salary calculation for 1 day:"), QRect(22, 205, 184, 13), &verdanaBold, rowEnd);
    edGross = placed(new CurrencyEdit(this), QStringLiteral("edGross"), QRect(116, 224, 85, 21));
    edTaxRate = placed(new FloatEdit(this), QStringLiteral("edTaxRate"), QRect(311, 222, 85, 21));
    edTaxRate->setValue(0.0L);
    edTaxDeduct = placed(new CurrencyEdit(this), QStringLiteral("edTaxDeduct"), QRect(116, 249, 85, 21));
    edNet = placed(new CurrencyEdit(this), QStringLiteral("edNet"), QRect(311, 251, 85, 21));
    Label51 = WindowBuilder::makeLabel(this, QStringLiteral("Label51"), tr("Gross income:"), QRect(22, 228, 83, 13), nullptr, edGross->x());
    Label43 = WindowBuilder::makeLabel(this, QStringLiteral("Label43"), tr("Tax rate:"), QRect(240, 224, 45, 13), &tahoma8, edTaxRate->x());
    Label44 = WindowBuilder::makeLabel(this, QStringLiteral("Label44"), tr("%"), QRect(399, 224, 12, 13), nullptr, rowEnd);
    Label52 = WindowBuilder::makeLabel(this, QStringLiteral("Label52"), tr("Tax deduction:"), QRect(22, 251, 85, 13), nullptr, edTaxDeduct->x());
    Label53 = WindowBuilder::makeLabel(this, QStringLiteral("Label53"), tr("Net income:"), QRect(240, 251, 57, 13), &tahoma8, edNet->x());

    // The working days.
    spWork = placed(new SpinEdit(this), QStringLiteral("spWork"), QRect(170, 286, 55, 21));
    spWork->setFont(verdanaBold);
    spWork->setCheckOnExit(true);
    spWork->setValue(5.0L);
    edGrossWork = placed(new CurrencyEdit(this), QStringLiteral("edGrossWork"), QRect(116, 314, 85, 21));
    edTaxRateWork = placed(new FloatEdit(this), QStringLiteral("edTaxRateWork"), QRect(311, 312, 85, 21));
    edTaxRateWork->setValue(0.0L);
    edTaxDeductWork = placed(new CurrencyEdit(this), QStringLiteral("edTaxDeductWork"), QRect(116, 339, 85, 21));
    edNetWork = placed(new CurrencyEdit(this), QStringLiteral("edNetWork"), QRect(311, 337, 85, 21));
    Label1 = WindowBuilder::makeLabel(this, QStringLiteral("Label1"), tr("Salary calculation for"), QRect(22, 289, 140, 13), &verdanaBold, spWork->x());
    Label2 = WindowBuilder::makeLabel(this, QStringLiteral("Label2"), tr("working days:"), QRect(232, 290, 78, 13), &tahoma8Bold, rowEnd);
    Label5 = WindowBuilder::makeLabel(this, QStringLiteral("Label5"), tr("Gross income:"), QRect(22, 317, 83, 13), nullptr, edGrossWork->x());
    Label6 = WindowBuilder::makeLabel(this, QStringLiteral("Label6"), tr("Tax rate:"), QRect(240, 316, 45, 13), &tahoma8, edTaxRateWork->x());
    Label7 = WindowBuilder::makeLabel(this, QStringLiteral("Label7"), tr("%"), QRect(399, 316, 12, 13), nullptr, rowEnd);
    Label3 = WindowBuilder::makeLabel(this, QStringLiteral("Label3"), tr("Tax deduction:"), QRect(22, 341, 85, 13), nullptr, edTaxDeductWork->x());
    Label4 = WindowBuilder::makeLabel(this, QStringLiteral("Label4"), tr("Net income:"), QRect(240, 341, 57, 13), &tahoma8, edNetWork->x());

    for (CurrencyEdit *box : {edGross, edTaxDeduct, edNet, edGrossWork, edTaxDeductWork, edNetWork}) {
        box->setResultBox(true);
        box->setFont(tahoma8);
    }
    edNet->setFont(tahoma8Bold);
    edNetWork->setFont(tahoma8Bold);

    // Enter and Space press the focused button only; no button is the window's default.
    btnReset = makeButton(this, QStringLiteral("btnReset"), tr("&Reset All"), QRect(144, 374, 204, 25), true);

    // The footer and its buttons, placed relative to it.
    JvFooter1 = placed(new Footer(this), QStringLiteral("JvFooter1"), QRect(0, 405, 492, 37));
    Button2 = makeButton(JvFooter1, QStringLiteral("Button2"), tr("Calculator"), QRect(10, 8, 75, 23), true);
    Button4 = makeButton(JvFooter1, QStringLiteral("Button4"), tr("Calendar"), QRect(88, 8, 75, 23), true);
    Button5 = makeButton(JvFooter1, QStringLiteral("Button5"), tr("&About"), QRect(330, 8, 75, 23), true);
    Button6 = makeButton(JvFooter1, QStringLiteral("Button6"), tr("E&xit"), QRect(408, 8, 75, 23), true);

    calcMain = new Calculator(this);
    calcMain->setObjectName(QStringLiteral("calcMain"));

    // Overtime is off until the "Overtime:" box is checked.
    for (QWidget *control : std::initializer_list<QWidget *>{tpOverFrom, lblOverTo, tpOverTo, lblOverEqual,
                                                             spOverMain, lblOverHours, lblOverTimeRate,
                                                             edOverRate, lblOverperhour})
        control->setEnabled(false);
}

void TfrmMain::buildTabOrder()
{
    QWidget *const order[] = {tpFrom,     tpTo,      spMain,     cbMain,    tpOverFrom, tpOverTo,
                              spOverMain, edSalRate, edOverRate, edTaxRate, spWork,     edTaxRateWork,
                              btnReset,   Button2,   Button4,    Button5,   Button6};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TfrmMain::setAccessibleNames()
{
    tpFrom->setAccessibleName(tr("Start of work"));
    tpTo->setAccessibleName(tr("End of work"));
    spMain->setAccessibleName(tr("Work hours"));
    cbMain->setAccessibleName(tr("Overtime"));
    tpOverFrom->setAccessibleName(tr("Start of overtime"));
    tpOverTo->setAccessibleName(tr("End of overtime"));
    spOverMain->setAccessibleName(tr("Overtime hours"));
    edSalRate->setAccessibleName(tr("Salary rate per hour"));
    edOverRate->setAccessibleName(tr("Overtime rate per hour"));
    edTaxRate->setAccessibleName(tr("Tax rate, one day"));
    spWork->setAccessibleName(tr("Working days"));
    edTaxRateWork->setAccessibleName(tr("Tax rate, working days"));
    edGross->setAccessibleName(tr("Gross income, one day"));
    edTaxDeduct->setAccessibleName(tr("Tax deduction, one day"));
    edNet->setAccessibleName(tr("Net income, one day"));
    edGrossWork->setAccessibleName(tr("Gross income, working days"));
    edTaxDeductWork->setAccessibleName(tr("Tax deduction, working days"));
    edNetWork->setAccessibleName(tr("Net income, working days"));
    btnReset->setAccessibleName(tr("Reset All"));
    Button2->setAccessibleName(tr("Calculator"));
    Button4->setAccessibleName(tr("Calendar"));
    Button5->setAccessibleName(tr("About"));
    Button6->setAccessibleName(tr("Exit"));
}

void TfrmMain::wireEvents()
{
    HOURWISE_WIRE(tpFrom, &TimePicker::changed, tpFromChange);
    HOURWISE_WIRE(tpFrom, &TimePicker::exited, tpFromExit);
    HOURWISE_WIRE(tpFrom, &TimePicker::keyPressed, tpFromKeyPress);
    HOURWISE_WIRE(tpTo, &TimePicker::changed, tpToChange);
    HOURWISE_WIRE(tpTo, &TimePicker::exited, tpToExit);
    HOURWISE_WIRE(tpTo, &TimePicker::keyPressed, tpToKeyPress);
    HOURWISE_WIRE(spMain, &SpinEdit::topClicked, spMainTopClick);
    HOURWISE_WIRE(spMain, &SpinEdit::bottomClicked, spMainBottomClick);
    HOURWISE_WIRE(spMain, &SpinEdit::exited, spMainExit);
    HOURWISE_WIRE(spMain, &SpinEdit::keyPressed, spMainKeyPress);
    HOURWISE_WIRE(cbMain, &CheckBox::clickEvent, cbMainClick);
    HOURWISE_WIRE(tpOverFrom, &TimePicker::changed, tpOverFromChange);
    HOURWISE_WIRE(tpOverFrom, &TimePicker::exited, tpOverFromExit);
    HOURWISE_WIRE(tpOverFrom, &TimePicker::keyPressed, tpOverFromKeyPress);
    HOURWISE_WIRE(tpOverTo, &TimePicker::changed, tpOverToChange);
    HOURWISE_WIRE(tpOverTo, &TimePicker::exited, tpOverToExit);
    HOURWISE_WIRE(tpOverTo, &TimePicker::keyPressed, tpOverToKeyPress);
    HOURWISE_WIRE(spOverMain, &SpinEdit::topClicked, spOverMainTopClick);
    HOURWISE_WIRE(spOverMain, &SpinEdit::bottomClicked, spOverMainBottomClick);
    HOURWISE_WIRE(spOverMain, &SpinEdit::exited, spOverMainExit);
    HOURWISE_WIRE(spOverMain, &SpinEdit::keyPressed, spOverMainKeyPress);
    HOURWISE_WIRE(edSalRate, &CurrencyEdit::exited, edSalRateExit);
    HOURWISE_WIRE(edSalRate, &CurrencyEdit::keyPressed, edSalRateKeyPress);
    HOURWISE_WIRE(edOverRate, &CurrencyEdit::exited, edOverRateExit);
    HOURWISE_WIRE(edOverRate, &CurrencyEdit::keyPressed, edOverRateKeyPress);
    HOURWISE_WIRE(edTaxRate, &FloatEdit::exited, edTaxRateExit);
    HOURWISE_WIRE(edTaxRate, &FloatEdit::keyPressed, edTaxRateKeyPress);
    HOURWISE_WIRE(spWork, &SpinEdit::exited, spWorkExit);
    HOURWISE_WIRE(spWork, &SpinEdit::keyPressed, spWorkKeyPress);
    HOURWISE_WIRE(edTaxRateWork, &FloatEdit::exited, edTaxRateExit);
    HOURWISE_WIRE(edTaxRateWork, &FloatEdit::keyPressed, edTaxRateWorkKeyPress);
    HOURWISE_WIRE(btnReset, &QPushButton::clicked, btnResetClick);
    HOURWISE_WIRE(Button2, &QPushButton::clicked, Button2Click);
    HOURWISE_WIRE(Button4, &QPushButton::clicked, Button4Click);
    HOURWISE_WIRE(Button5, &QPushButton::clicked, Button5Click);
    HOURWISE_WIRE(Button6, &QPushButton::clicked, Button6Click);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // A window system's show (restoring from the taskbar) is no showing of the window.
    if (!event->spontaneous()) {
        HOURWISE_INVOKE(FormShow);
        if (!m_shownOnce) {
            m_shownOnce = true;
            WindowPlacement::centreOnDesktopOnceFramed(this);
            tpFrom->setFocus(Qt::OtherFocusReason);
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
    calcMain->execute(this);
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

void TfrmMain::Warn(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("warningBox"));
    box.exec();
}

double TfrmMain::AddHoursTo(double time, long double hours)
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
    TimePicker *const pickers[] = {tpFrom, tpTo, tpOverFrom, tpOverTo}; // in the order of Picker
    Times times;
    for (Picker picker : {Picker::WorkStart, Picker::WorkEnd, Picker::OvertimeStart, Picker::OvertimeEnd})
        times[picker] = pickers[int(picker)]->timeValue();

    const Outcome outcome = check(kind, focus, times);
    // Replayed in order, so that a warning shows while the pickers still hold what it refused.
    for (const Step &step : outcome.steps) {
        switch (step.kind) {
        case Step::Kind::Warn:
            Warn(warningText(step.warning));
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

void TfrmMain::MoveEndFromHours(TimePicker *start, SpinEdit *hours, TimePicker *end)
{
    end->setTimeValue(AddHoursTo(start->timeValue(), hours->value()));
}

void TfrmMain::Recompute()
{
    CalcGross();
    CalcTax();
    CalcWorkDays();
}

void TfrmMain::tpFromChange()
{
    CheckTimeRange(tpFrom, tpTo, spMain, rkWork);
}

void TfrmMain::tpToChange()
{
    CheckTimeRange(tpFrom, tpTo, spMain, rkWork);
}

void TfrmMain::tpOverFromChange()
{
    CheckTimeRange(tpOverFrom, tpOverTo, spOverMain, rkOvertime);
}

void TfrmMain::tpOverToChange()
{
    CheckTimeRange(tpOverFrom, tpOverTo, spOverMain, rkOvertime);
}

void TfrmMain::tpFromExit()
{
    CheckTimeRange(tpFrom, tpTo, spMain, rkWork);
    Recompute();
}

void TfrmMain::tpToExit()
{
    CheckTimeRange(tpFrom, tpTo, spMain, rkWork);
    Recompute();
}

void TfrmMain::tpOverFromExit()
{
    CheckTimeRange(tpOverFrom, tpOverTo, spOverMain, rkOvertime);
    Recompute();
}

void TfrmMain::tpOverToExit()
{
    CheckTimeRange(tpOverFrom, tpOverTo, spOverMain, rkOvertime);
    Recompute();
}

void TfrmMain::spMainExit()
{
    MoveEndFromHours(tpFrom, spMain, tpTo);
    Recompute();
}

void TfrmMain::spOverMainExit()
{
    MoveEndFromHours(tpOverFrom, spOverMain, tpOverTo);
    Recompute();
}

void TfrmMain::spMainTopClick()
{
    MoveEndFromHours(tpFrom, spMain, tpTo);
}

void TfrmMain::spMainBottomClick()
{
    MoveEndFromHours(tpFrom, spMain, tpTo);
}

void TfrmMain::spOverMainTopClick()
{
    MoveEndFromHours(tpOverFrom, spOverMain, tpOverTo);
}

void TfrmMain::spOverMainBottomClick()
{
    MoveEndFromHours(tpOverFrom, spOverMain, tpOverTo);
}

void TfrmMain::tpFromKeyPress(int key)
{
    if (KeyCodes::isEnter(key)) {
        CheckTimeRange(tpFrom, tpTo, spMain, rkWork);
        Recompute();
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
        CheckTimeRange(tpOverFrom, tpOverTo, spOverMain, rkOvertime);
        Recompute();
    }
}

void TfrmMain::tpOverToKeyPress(int key)
{
    tpOverFromKeyPress(key);
}

void TfrmMain::spOverMainKeyPress(int key)
{
    if (KeyCodes::isEnter(key))
        Recompute();
}

void TfrmMain::cbMainClick()
{
    if (!cbMain->isChecked()) {
        for (QWidget *control : OvertimeControls())
            control->setEnabled(false);
    } else {
        for (QWidget *control : {static_cast<QWidget *>(tpOverFrom), static_cast<QWidget *>(lblOverTo),
                                 static_cast<QWidget *>(tpOverTo), static_cast<QWidget *>(lblOverEqual),
                                 static_cast<QWidget *>(spOverMain), static_cast<QWidget *>(lblOverHours)})
            control->setEnabled(true);
        tpOverFrom->setTimeValue(tpTo->timeValue());
        tpOverTo->setTimeValue(AddHoursTo(tpOverFrom->timeValue(), TimeRangeRules::OvertimeLength));
        for (QWidget *control : {static_cast<QWidget *>(lblOverTimeRate), static_cast<QWidget *>(edOverRate),
                                 static_cast<QWidget *>(lblOverperhour)})
            control->setEnabled(true);
    }
    Recompute();
}

QList<QWidget *> TfrmMain::OvertimeControls() const
{
    return {tpOverFrom, lblOverTo, tpOverTo, lblOverEqual, spOverMain, lblOverHours, lblOverTimeRate, edOverRate,
            lblOverperhour};
}

// --- Earnings ----------------------------------------------------------------------------

void TfrmMain::CalcGross()
{
    m_earnings.computeDayBasePay(spMain->value(), edSalRate->value());
    if (cbMain->isChecked())
        m_earnings.computeDayOverPay(spOverMain->value(), edOverRate->value());
    else
        m_earnings.clearDayOverPay();
    edGross->setValue(m_earnings.computeDayGross());
}

void TfrmMain::CalcTax()
{
    // Net and deduction follow from the formulas for every rate: a tax-free day nets its gross.
    m_earnings.computeDayTaxFrac(edTaxRate->value());
    edNet->setValue(m_earnings.computeDayNet());
    edTaxDeduct->setValue(m_earnings.computeDayTaxDeduct());
}

void TfrmMain::CalcWorkDays()
{
    edGrossWork->setValue(m_earnings.computePeriodGross(spWork->value()));
    m_earnings.computePeriodTaxFrac(edTaxRateWork->value());
    edNetWork->setValue(m_earnings.computePeriodNet());
    edTaxDeductWork->setValue(m_earnings.computePeriodTaxDeduct());
}

void TfrmMain::edSalRateExit()
{
    Recompute();
}

void TfrmMain::edOverRateExit()
{
    Recompute();
}

void TfrmMain::edTaxRateExit()
{
    CalcTax();
    CalcWorkDays();
}

void TfrmMain::spWorkExit()
{
    CalcWorkDays();
}

void TfrmMain::edSalRateKeyPress(int key)
{
    if (KeyCodes::isEnter(key))
        Recompute();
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
    tpFrom->setTimeValue(FallbackStartOfWork);
    tpTo->setTimeValue(FallbackEndOfWork);
    spMain->setValue(TimeOfDay::HoursBetween(tpFrom->timeValue(), tpTo->timeValue()));
    tpOverFrom->setTimeValue(FallbackEndOfWork);
    tpOverTo->setTimeValue(DefaultEndOfOvertime);
    spOverMain->setValue(TimeOfDay::HoursBetween(tpOverFrom->timeValue(), tpOverTo->timeValue()));
    cbMain->setChecked(false); // a checked box runs cbMainClick here, which recomputes
    // The income figures go with the day they came from, so that a working-days or tax-rate
    // field left after the reset does not show figures of the day before it.
    m_earnings.clear();
    edSalRate->setValue(0);
    edGross->setValue(0);
    edOverRate->setValue(0);
    edTaxRate->setValue(0);
    edTaxDeduct->setValue(0);
    edNet->setValue(0);
    spWork->setValue(DefaultWorkingDays);
    edGrossWork->setValue(0);
    edTaxRateWork->setValue(0);
    edTaxDeductWork->setValue(0);
    edNetWork->setValue(0);
}
