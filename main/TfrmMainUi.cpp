// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmMainUi.h"

#include "Calculator.h"
#include "CheckBox.h"
#include "CurrencyEdit.h"
#include "DefaultDay.h"
#include "FixedWindowSize.h"
#include "FloatEdit.h"
#include "Fonts.h"
#include "Footer.h"
#include "GroupHeader.h"
#include "MirroredLayout.h"
#include "SpinEdit.h"
#include "SpokenResults.h"
#include "TimePicker.h"
#include "WindowBuilder.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <iterator>

using WindowBuilder::placed;

namespace {

// The bands of the window from top to bottom; each band's captions follow its controls.
enum class Band { Headers, WorkHours, Overtime, Rates, DayTitle, Day, WorkingDays };

enum class Look {
    Header,      // Tahoma, 17 pixels: a group header
    Window,      // the window's font
    Tahoma,      // Tahoma, 11 pixels
    TahomaBold,  // Tahoma, 11 pixels, bold
    VerdanaBold, // Verdana, 11 pixels, bold
};

// A caption: a group header or a label.
struct Caption
{
    Band band;
    const char *name;
    const char *text;
    QRect stored;
    Look look;
    const char *stopsBefore;    // a label's neighbour on the right; none: the window's edge
    QLabel *TfrmMainUi::*field; // where a label that the overtime box switches is kept
};

// clang-format off
const Caption captions[] = {
    {Band::Headers, "JvGroupHeader1", QT_TRANSLATE_NOOP("TfrmMain", " Work Hours "), {12, 10, 469, 21}, Look::Header,
     nullptr, nullptr},
    {Band::Headers, "JvGroupHeader2", QT_TRANSLATE_NOOP("TfrmMain", " Rates "), {12, 106, 469, 21}, Look::Header,
     nullptr, nullptr},
    {Band::Headers, "JvGroupHeader3", QT_TRANSLATE_NOOP("TfrmMain", " Salary Calculation "), {12, 172, 469, 21},
     Look::Header, nullptr, nullptr},

    {Band::WorkHours, "lbl1", QT_TRANSLATE_NOOP("TfrmMain", "Work hours:"), {22, 48, 59, 13}, Look::Tahoma, "tpFrom",
     nullptr},
    {Band::WorkHours, "lbl2", QT_TRANSLATE_NOOP("TfrmMain", "to"), {213, 46, 10, 13}, Look::Tahoma, "tpTo", nullptr},
    {Band::WorkHours, "lbl3", QT_TRANSLATE_NOOP("TfrmMain", "="), {336, 46, 8, 13}, Look::Tahoma, "spMain", nullptr},
    {Band::WorkHours, "lbl4", QT_TRANSLATE_NOOP("TfrmMain", "hours"), {412, 46, 27, 13}, Look::Tahoma, nullptr,
     nullptr},

    {Band::Overtime, "lblOverTo", QT_TRANSLATE_NOOP("TfrmMain", "to"), {213, 72, 10, 13}, Look::Tahoma, "tpOverTo",
     &TfrmMainUi::lblOverTo},
    {Band::Overtime, "lblOverEqual", QT_TRANSLATE_NOOP("TfrmMain", "="), {336, 72, 8, 13}, Look::Tahoma,
     "spOverMain", &TfrmMainUi::lblOverEqual},
    {Band::Overtime, "lblOverHours", QT_TRANSLATE_NOOP("TfrmMain", "hours"), {412, 72, 27, 13}, Look::Tahoma, nullptr,
     &TfrmMainUi::lblOverHours},

    {Band::Rates, "Label41", QT_TRANSLATE_NOOP("TfrmMain", "Salary rate:"), {22, 136, 57, 13}, Look::Tahoma,
     "edSalRate", nullptr},
    {Band::Rates, "lblOverTimeRate", QT_TRANSLATE_NOOP("TfrmMain", "Overtime rate:"), {242, 136, 71, 13},
     Look::Tahoma, "edOverRate", &TfrmMainUi::lblOverTimeRate},
    {Band::Rates, "Label46", QT_TRANSLATE_NOOP("TfrmMain", "per hour"), {178, 136, 49, 13}, Look::Window,
     "lblOverTimeRate", nullptr},
    {Band::Rates, "lblOverperhour", QT_TRANSLATE_NOOP("TfrmMain", "per hour"), {412, 136, 49, 13}, Look::Window,
     nullptr, &TfrmMainUi::lblOverperhour},

    {Band::DayTitle, "Label8", QT_TRANSLATE_NOOP("TfrmMain", "Salary calculation for 1 day:"), {22, 205, 184, 13},
     Look::VerdanaBold, nullptr, nullptr},
    {Band::Day, "Label51", QT_TRANSLATE_NOOP("TfrmMain", "Gross income:"), {22, 228, 83, 13}, Look::Window,
     "edGross", nullptr},
    {Band::Day, "Label43", QT_TRANSLATE_NOOP("TfrmMain", "Tax rate:"), {240, 224, 45, 13}, Look::Tahoma, "edTaxRate",
     nullptr},
    {Band::Day, "Label44", QT_TRANSLATE_NOOP("TfrmMain", "%"), {399, 224, 12, 13}, Look::Window, nullptr, nullptr},
    {Band::Day, "Label52", QT_TRANSLATE_NOOP("TfrmMain", "Tax deduction:"), {22, 251, 85, 13}, Look::Window,
     "edTaxDeduct", nullptr},
    {Band::Day, "Label53", QT_TRANSLATE_NOOP("TfrmMain", "Net income:"), {240, 251, 57, 13}, Look::Tahoma, "edNet",
     nullptr},

    {Band::WorkingDays, "Label1", QT_TRANSLATE_NOOP("TfrmMain", "Salary calculation for"), {22, 289, 140, 13},
     Look::VerdanaBold, "spWork", nullptr},
    {Band::WorkingDays, "Label2", QT_TRANSLATE_NOOP("TfrmMain", "working days:"), {232, 290, 78, 13},
     Look::TahomaBold, nullptr, nullptr},
    {Band::WorkingDays, "Label5", QT_TRANSLATE_NOOP("TfrmMain", "Gross income:"), {22, 317, 83, 13}, Look::Window,
     "edGrossWork", nullptr},
    {Band::WorkingDays, "Label6", QT_TRANSLATE_NOOP("TfrmMain", "Tax rate:"), {240, 316, 45, 13}, Look::Tahoma,
     "edTaxRateWork", nullptr},
    {Band::WorkingDays, "Label7", QT_TRANSLATE_NOOP("TfrmMain", "%"), {399, 316, 12, 13}, Look::Window, nullptr,
     nullptr},
    {Band::WorkingDays, "Label3", QT_TRANSLATE_NOOP("TfrmMain", "Tax deduction:"), {22, 341, 85, 13}, Look::Window,
     "edTaxDeductWork", nullptr},
    {Band::WorkingDays, "Label4", QT_TRANSLATE_NOOP("TfrmMain", "Net income:"), {240, 341, 57, 13}, Look::Tahoma,
     "edNetWork", nullptr},
};
// clang-format on

QFont fontFor(Look look)
{
    switch (look) {
    case Look::Header:
        return Fonts::tahoma(17);
    case Look::Tahoma:
        return Fonts::tahoma(11);
    case Look::TahomaBold:
        return Fonts::tahoma(11, true);
    case Look::VerdanaBold:
        return Fonts::verdana(11, true);
    case Look::Window:
        break;
    }
    return Fonts::verdana(11);
}

// Builds the captions of one band. They come after the band's controls, as a label stops short
// of the control to its right.
void addCaptions(TfrmMainUi &ui, QWidget *frmMain, WindowBuilder::SharedNarrowing &narrowing, Band band)
{
    for (const Caption &caption : captions) {
        if (caption.band != band)
            continue;
        const QString name = QString::fromLatin1(caption.name);
        const QString text = QCoreApplication::translate("TfrmMain", caption.text);
        const QFont font = fontFor(caption.look);
        if (caption.look == Look::Header) {
            placed(new GroupHeader(text, frmMain), name, caption.stored)->setFont(font);
            continue;
        }
        const auto *neighbour = caption.stopsBefore
            ? frmMain->findChild<QWidget *>(QString::fromLatin1(caption.stopsBefore), Qt::FindDirectChildrenOnly)
            : nullptr;
        Q_ASSERT(neighbour || !caption.stopsBefore);
        const int rightLimit = neighbour ? neighbour->x() : frmMain->width();
        QLabel *label = narrowing.makeLabel(frmMain, name, text, caption.stored,
                                            caption.look == Look::Window ? nullptr : &font, rightLimit);
        if (caption.field)
            ui.*caption.field = label;
    }
}

} // namespace

void TfrmMainUi::setupUi(QWidget *frmMain)
{
    frmMain->setObjectName(QStringLiteral("frmMain"));
    frmMain->setWindowTitle(tr("Hourwise"));
    FixedWindowSize::apply(frmMain, QSize(492, 442));
    frmMain->setFont(Fonts::verdana(11));
    frmMain->setBackgroundRole(QPalette::Window);
    frmMain->setAutoFillBackground(true);
    // The captions too wide for their place share one narrower font: each font loaded is the
    // costliest part of the start.
    WindowBuilder::SharedNarrowing narrowing;

    // The group headers first, so that every control lies above them.
    addCaptions(*this, frmMain, narrowing, Band::Headers);

    tpFrom = placed(new TimePicker(frmMain), QStringLiteral("tpFrom"), QRect(110, 42, 97, 21));
    tpFrom->setStoredValue(DefaultDay::StoredStartOfWork);
    tpTo = placed(new TimePicker(frmMain), QStringLiteral("tpTo"), QRect(230, 42, 97, 21));
    tpTo->setStoredValue(DefaultDay::StoredEndOfWork);
    spMain = placed(new SpinEdit(frmMain), QStringLiteral("spMain"), QRect(352, 42, 55, 21));
    spMain->setCheckOnExit(true);
    spMain->setValue(0.0L);
    addCaptions(*this, frmMain, narrowing, Band::WorkHours);

    cbMain = placed(new CheckBox(tr("Overtime:"), frmMain), QStringLiteral("cbMain"), QRect(22, 68, 75, 19));
    cbMain->setChecked(DefaultDay::OvertimeCounted);
    tpOverFrom = placed(new TimePicker(frmMain), QStringLiteral("tpOverFrom"), QRect(110, 68, 97, 21));
    tpOverFrom->setStoredValue(DefaultDay::StoredStartOfOvertime);
    tpOverTo = placed(new TimePicker(frmMain), QStringLiteral("tpOverTo"), QRect(230, 68, 97, 21));
    tpOverTo->setStoredValue(DefaultDay::StoredEndOfOvertime);
    spOverMain = placed(new SpinEdit(frmMain), QStringLiteral("spOverMain"), QRect(352, 68, 55, 21));
    spOverMain->setValue(0.0L);
    // Like a label, the box grows to fit its caption in the font in use, up to the next control.
    narrowing.fitCheckBox(cbMain, tpOverFrom->x());
    addCaptions(*this, frmMain, narrowing, Band::Overtime);

    edSalRate = placed(new CurrencyEdit(frmMain), QStringLiteral("edSalRate"), QRect(86, 132, 85, 21));
    edOverRate = placed(new CurrencyEdit(frmMain), QStringLiteral("edOverRate"), QRect(320, 132, 85, 21));
    addCaptions(*this, frmMain, narrowing, Band::Rates);

    addCaptions(*this, frmMain, narrowing, Band::DayTitle);
    edGross = placed(new CurrencyEdit(frmMain), QStringLiteral("edGross"), QRect(116, 224, 85, 21));
    edTaxRate = placed(new FloatEdit(frmMain), QStringLiteral("edTaxRate"), QRect(311, 222, 85, 21));
    edTaxRate->setValue(DefaultDay::TaxRate);
    edTaxDeduct = placed(new CurrencyEdit(frmMain), QStringLiteral("edTaxDeduct"), QRect(116, 249, 85, 21));
    edNet = placed(new CurrencyEdit(frmMain), QStringLiteral("edNet"), QRect(311, 251, 85, 21));
    addCaptions(*this, frmMain, narrowing, Band::Day);

    spWork = placed(new SpinEdit(frmMain), QStringLiteral("spWork"), QRect(170, 286, 55, 21));
    spWork->setFont(Fonts::verdana(11, true));
    spWork->setCheckOnExit(true);
    spWork->setValue(DefaultDay::WorkingDays);
    edGrossWork = placed(new CurrencyEdit(frmMain), QStringLiteral("edGrossWork"), QRect(116, 314, 85, 21));
    edTaxRateWork = placed(new FloatEdit(frmMain), QStringLiteral("edTaxRateWork"), QRect(311, 312, 85, 21));
    edTaxRateWork->setValue(DefaultDay::WorkingDaysTaxRate);
    edTaxDeductWork = placed(new CurrencyEdit(frmMain), QStringLiteral("edTaxDeductWork"), QRect(116, 339, 85, 21));
    edNetWork = placed(new CurrencyEdit(frmMain), QStringLiteral("edNetWork"), QRect(311, 337, 85, 21));
    addCaptions(*this, frmMain, narrowing, Band::WorkingDays);

    for (CurrencyEdit *box : {edGross, edTaxDeduct, edNet, edGrossWork, edTaxDeductWork, edNetWork}) {
        box->setResultBox(true);
        box->setFont(Fonts::tahoma(11));
    }
    edNet->setFont(Fonts::tahoma(11, true));
    edNetWork->setFont(Fonts::tahoma(11, true));

    // Enter and Space press the focused button only; no button is the window's default.
    btnReset = narrowing.makeButton(frmMain, QStringLiteral("btnReset"), tr("&Reset All"), QRect(144, 374, 204, 25),
                                    true);

    // The footer and its buttons, placed relative to it.
    auto *footer = placed(new Footer(frmMain), QStringLiteral("JvFooter1"), QRect(0, 405, 492, 37));
    Button2 = narrowing.makeButton(footer, QStringLiteral("Button2"), tr("Calculator"), QRect(10, 8, 75, 23), true);
    Button4 = narrowing.makeButton(footer, QStringLiteral("Button4"), tr("Calendar"), QRect(88, 8, 75, 23), true);
    Button5 = narrowing.makeButton(footer, QStringLiteral("Button5"), tr("&About"), QRect(330, 8, 75, 23), true);
    Button6 = narrowing.makeButton(footer, QStringLiteral("Button6"), tr("E&xit"), QRect(408, 8, 75, 23), true);
    // The captions are narrowed where they stand left to right, from their left edges; only
    // then, read from the right, is the window its own mirror image.
    narrowing.narrowTogether();
    MirroredLayout::apply(frmMain);
    MirroredLayout::apply(footer);

    calcMain = new Calculator(frmMain);
    calcMain->setObjectName(QStringLiteral("calcMain"));

    // Overtime is off until the "Overtime:" box is checked.
    for (QWidget *control : overtimeControls())
        control->setEnabled(false);

    buildTabOrder();
    setAccessibleNames();
    // What a screen reader says of the results after a computation.
    new SpokenResults(frmMain, {edNet, edNetWork}, {edGross, edTaxDeduct, edGrossWork, edTaxDeductWork});
}

QList<QWidget *> TfrmMainUi::overtimeTimeRow() const
{
    return {tpOverFrom, lblOverTo, tpOverTo, lblOverEqual, spOverMain, lblOverHours};
}

QList<QWidget *> TfrmMainUi::overtimeRateRow() const
{
    return {lblOverTimeRate, edOverRate, lblOverperhour};
}

QList<QWidget *> TfrmMainUi::overtimeControls() const
{
    return overtimeTimeRow() + overtimeRateRow();
}

void TfrmMainUi::buildTabOrder()
{
    QWidget *const order[] = {tpFrom,     tpTo,      spMain,     cbMain,    tpOverFrom, tpOverTo,
                              spOverMain, edSalRate, edOverRate, edTaxRate, spWork,     edTaxRateWork,
                              btnReset,   Button2,   Button4,    Button5,   Button6};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TfrmMainUi::setAccessibleNames()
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
