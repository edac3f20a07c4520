// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the real main window as a user does: focus moves by Tab-like focus changes, text is
// typed key by key, pickers are stepped with the arrow keys in their hour section. The controls
// are found once by their objectName, as a user knows them by what they show.
#include "Calculator.h"
#include "CheckBox.h"
#include "CurrencyEdit.h"
#include "FloatEdit.h"
#include "Footer.h"
#include "ModalDialogWatcher.h"
#include "SpinEdit.h"
#include "TestInput.h"
#include "TfrmMain.h"
#include "TimePicker.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

class MainWindowDriver
{
public:
    enum class Start {
        Active, // shown and active, with the focus in its first field
        Built,  // built only: not shown, so the show handler has not run
    };

    explicit MainWindowDriver(Start start = Start::Active)
        : window(std::make_unique<TfrmMain>())
    {
        frmMain = window.get();
        if (start == Start::Active) {
            window->show();
            activate();
        }
    }

    ~MainWindowDriver() { frmMain = nullptr; }

    // After a modal box closes the offscreen platform does not give the window back its
    // activation, which a window manager does; the focus returns with it.
    void activate()
    {
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void focus(QWidget *control)
    {
        if (!window->isActiveWindow())
            activate();
        control->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
    }

    // Enters the field and replaces its text by typing.
    void type(QWidget *control, const QString &text)
    {
        focus(control);
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
        QTest::keyClicks(control, text);
    }

    void enter(QWidget *control)
    {
        focus(control);
        QTest::keyClick(control, Qt::Key_Return);
    }

    // Leaves the focused control with Tab.
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Steps the hours of a focused picker with the Up or Down key.
    void stepHours(TimePicker *picker, int hours)
    {
        focus(picker);
        picker->setCurrentSection(QDateTimeEdit::HourSection);
        for (int i = 0; i < std::abs(hours); ++i)
            QTest::keyClick(picker, hours > 0 ? Qt::Key_Up : Qt::Key_Down);
    }

    void clickArrow(SpinEdit *spin, bool up)
    {
        QTest::mouseClick(spin, Qt::LeftButton, {}, TestInput::spinArrowCentre(spin, up));
    }

    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2)); }

    // Any control of the window by its objectName.
    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        return TestInput::child<T>(window.get(), name);
    }

    // Hours of the day a picker shows, as "HH:mm".
    static QString shown(const TimePicker *picker) { return picker->time().toString(QStringLiteral("HH:mm")); }

    // The four pickers' widest times (10:58:58 and 22:58:58) that their fields cut off, one line
    // each with the widths and the stretch; empty where every one shows whole.
    QStringList timesCutOff() const
    {
        QStringList cut;
        for (TimePicker *picker : {tpFrom, tpTo, tpOverFrom, tpOverTo}) {
            const QLineEdit *edit = picker->findChild<QLineEdit *>();
            const int room = edit->contentsRect().width() - 4;
            for (const QTime time : {QTime(10, 58, 58), QTime(22, 58, 58)}) {
                const QString text = picker->locale().toString(time, picker->displayFormat());
                const qreal width = QFontMetricsF(edit->font()).horizontalAdvance(text);
                if (width > room) {
                    cut << QStringLiteral("%1: %2 takes %3 of %4 pixels at stretch %5")
                               .arg(picker->objectName(), text)
                               .arg(width)
                               .arg(room)
                               .arg(edit->font().stretch());
                }
            }
        }
        return cut;
    }

    const std::unique_ptr<TfrmMain> window;

    // The controls the tests work with, by their objectNames.
    TimePicker *const tpFrom = control<TimePicker>("tpFrom");
    TimePicker *const tpTo = control<TimePicker>("tpTo");
    SpinEdit *const spMain = control<SpinEdit>("spMain");
    CheckBox *const cbMain = control<CheckBox>("cbMain");
    TimePicker *const tpOverFrom = control<TimePicker>("tpOverFrom");
    TimePicker *const tpOverTo = control<TimePicker>("tpOverTo");
    SpinEdit *const spOverMain = control<SpinEdit>("spOverMain");
    CurrencyEdit *const edSalRate = control<CurrencyEdit>("edSalRate");
    CurrencyEdit *const edOverRate = control<CurrencyEdit>("edOverRate");
    FloatEdit *const edTaxRate = control<FloatEdit>("edTaxRate");
    SpinEdit *const spWork = control<SpinEdit>("spWork");
    FloatEdit *const edTaxRateWork = control<FloatEdit>("edTaxRateWork");
    QPushButton *const btnReset = control<QPushButton>("btnReset");

    CurrencyEdit *const edGross = control<CurrencyEdit>("edGross");
    CurrencyEdit *const edTaxDeduct = control<CurrencyEdit>("edTaxDeduct");
    CurrencyEdit *const edNet = control<CurrencyEdit>("edNet");
    CurrencyEdit *const edGrossWork = control<CurrencyEdit>("edGrossWork");
    CurrencyEdit *const edTaxDeductWork = control<CurrencyEdit>("edTaxDeductWork");
    CurrencyEdit *const edNetWork = control<CurrencyEdit>("edNetWork");

    QLabel *const lblOverTo = control<QLabel>("lblOverTo");
    QLabel *const lblOverEqual = control<QLabel>("lblOverEqual");
    QLabel *const lblOverHours = control<QLabel>("lblOverHours");
    QLabel *const lblOverTimeRate = control<QLabel>("lblOverTimeRate");
    QLabel *const lblOverperhour = control<QLabel>("lblOverperhour");

    Footer *const JvFooter1 = control<Footer>("JvFooter1");
    QPushButton *const Button2 = control<QPushButton>("Button2");
    QPushButton *const Button4 = control<QPushButton>("Button4");
    QPushButton *const Button5 = control<QPushButton>("Button5");
    QPushButton *const Button6 = control<QPushButton>("Button6");

    Calculator *const calcMain = control<Calculator>("calcMain");
};
