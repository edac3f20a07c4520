// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>

class Calculator;
class CheckBox;
class CurrencyEdit;
class FloatEdit;
class QLabel;
class QPushButton;
class QWidget;
class SpinEdit;
class TimePicker;

// The main window's controls, built once by setupUi(): places, fonts, start values, tab order
// and accessible names. The fields are the controls that the window's handlers read, write,
// switch or wire, each named as its field and carrying that name as its objectName. Captions
// that no handler touches are known only by their objectName.
struct TfrmMainUi
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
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

    QLabel *lblOverTo = nullptr;
    QLabel *lblOverEqual = nullptr;
    QLabel *lblOverHours = nullptr;
    QLabel *lblOverTimeRate = nullptr;
    QLabel *lblOverperhour = nullptr;

    QPushButton *Button2 = nullptr; // Calculator
    QPushButton *Button4 = nullptr; // Calendar
    QPushButton *Button5 = nullptr; // About
    QPushButton *Button6 = nullptr; // Exit

    Calculator *calcMain = nullptr;

    void setupUi(QWidget *frmMain);

    // The nine controls that the "Overtime:" box switches, in the order it switches them: the
    // time row, then the rate row.
    QList<QWidget *> overtimeTimeRow() const;
    QList<QWidget *> overtimeRateRow() const;
    QList<QWidget *> overtimeControls() const;

private:
    void buildTabOrder();
    void setAccessibleNames();
};
