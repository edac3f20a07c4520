#pragma once

// Drives the real main window as a user does: focus moves by Tab-like focus changes, text is
// typed key by key, pickers are stepped with the arrow keys in their hour section.
#include "CheckBox.h"
#include "CurrencyEdit.h"
#include "FloatEdit.h"
#include "ModalDialogWatcher.h"
#include "SpinEdit.h"
#include "TestInput.h"
#include "TfrmMain.h"
#include "TimePicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

class MainWindowDriver
{
public:
    MainWindowDriver()
        : window(std::make_unique<TfrmMain>())
    {
        frmMain = window.get();
        window->show();
        activate();
    }

    ~MainWindowDriver()
    {
        frmMain = nullptr;
    }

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

    void click(QWidget *control)
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }

    // Hours of the day a picker shows, as "HH:mm".
    static QString shown(const TimePicker *picker) { return picker->time().toString(QStringLiteral("HH:mm")); }

    std::unique_ptr<TfrmMain> window;
};
