// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's events: which handler each real user action reaches, the error guard around
// the handlers, the side windows and the ways to end the program.

#include "AppError.h"
#include "MainWindowDriver.h"
#include "TfrmAbout.h"
#include "TfrmCalendar.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

// Drives a real main window with simulated keys and clicks and reads back what happened. The
// window emits handlerInvoked with a handler's name, and a spy collects those names in the order
// they ran. The tests show and activate the window first, because focus and keys need an active
// window, and create the spy and the dialog watcher before the action, because a modal window is
// opened and closed inside it. The error tests throw from a slot on the same signal, so the
// exception starts inside the handler call. The side window and closing tests also follow the
// global window pointers, which must be empty again afterwards.
class TestMainEvents : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void handlerReachedByItsEvent_data();
    void handlerReachedByItsEvent();

    void enterKeepsPickerValue();

    void errorInHandlerIsShownAndProgramGoesOn_data();
    void errorInHandlerIsShownAndProgramGoesOn();
    void errorInShowHandlerStillShowsWindow();

    void sideWindowFreshOnEachOpening_data();
    void sideWindowFreshOnEachOpening();
    void sideWindowLeftOpenIsFreedByOpener_data();
    void sideWindowLeftOpenIsFreedByOpener();

    void closingEndsEventLoop_data();
    void closingEndsEventLoop();

private:
    void showAndActivate();
    void perform(const QString &action, const QString &targetName, const QString &argument);

    // Owned by the fixture and rebuilt for each data row, so no typed value, focus or connection
    // passes from one row to the next.
    std::unique_ptr<MainWindowDriver> m_main;
};

void TestMainEvents::init()
{
    // Built leaves the window unshown: the test of FormShow has to connect its slot before the
    // first show.
    m_main = std::make_unique<MainWindowDriver>(MainWindowDriver::Start::Built);
    // Every control reachable, so that the overtime handlers can be driven too.
    for (const char *name : {"tpOverFrom", "lblOverTo", "tpOverTo", "lblOverEqual", "spOverMain", "lblOverHours",
                             "lblOverTimeRate", "edOverRate", "lblOverperhour"})
        m_main->control(QString::fromLatin1(name))->setEnabled(true);
}

// Runs after a failed row too. The reset cannot be left to the assignment in init, which builds
// the new window before it releases the old one, so two main windows would exist at once.
void TestMainEvents::cleanup()
{
    m_main.reset();
}

// QApplication::focusWidget() is null while no window is active, and perform sends the Tab and Alt
// keys to that widget.
void TestMainEvents::showAndActivate()
{
    m_main->window->show();
    m_main->activate();
}

// Turns the action word of a data row into one input event. An empty targetName stands for the
// focused widget; "tab" and "alt" go there whatever the target. QVERIFY and QFAIL return from this
// method only, so the calling test is marked as failed but runs on.
void TestMainEvents::perform(const QString &action, const QString &targetName, const QString &argument)
{
    QWidget *target = targetName.isEmpty() ? QApplication::focusWidget() : m_main->control(targetName);
    if (action == QLatin1String("tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (action == QLatin1String("enter")) {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (action == QLatin1String("space")) {
        QTest::keyClick(target, Qt::Key_Space);
    } else if (action == QLatin1String("up")) {
        QTest::keyClick(target, Qt::Key_Up);
    } else if (action == QLatin1String("type")) {
        // Sends one press and release per character, so the argument "12" must give two key
        // handler names.
        QTest::keyClicks(target, argument);
    } else if (action == QLatin1String("click")) {
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (action == QLatin1String("clickUp") || action == QLatin1String("clickDown")) {
        // The arrows exist on spin fields only; the cast stops a row that names another control
        // before the pointer is used.
        auto *spin = qobject_cast<SpinEdit *>(target);
        QVERIFY(spin);
        const bool up = action == QLatin1String("clickUp");
        // Without a position the click would land in the middle of the widget, not on an arrow.
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, TestInput::spinArrowCentre(spin, up));
    } else if (action == QLatin1String("alt")) {
        // Qt's letter keys are consecutive, as the capitals are: 'R' - 'A' is 17, and Key_A + 17
        // is Key_R. The argument must therefore start with a letter from A to Z and must not be
        // empty.
        const int letter = argument.at(0).toUpper().unicode() - 'A';
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + letter), Qt::AltModifier);
    } else {
        // Without this a misspelt action would do nothing, and a row that expects no handler would
        // pass.
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

void TestMainEvents::handlerReachedByItsEvent_data()
{
    QTest::addColumn<QString>("focusFirst");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("argument");
    // The exact names in the order they run; an empty list demands that no handler runs at all.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("dialog"); // title of the modal window the action opens

    // Both trailing arguments default to empty. A row that opens a dialog but needs no argument
    // has to pass "" in between.
    auto row = [](const char *tag, const char *focusFirst, const char *action, const char *target, QStringList expected,
                  const char *argument = "", const char *dialog = "") {
        QTest::newRow(tag) << QString::fromLatin1(focusFirst) << QString::fromLatin1(action)
                           << QString::fromLatin1(target) << QString::fromLatin1(argument) << expected
                           << QString::fromLatin1(dialog);
    };

    // Leaving a field by Tab runs its exit handler; entering the next one runs nothing.
    row("leave tpFrom", "tpFrom", "tab", "", {"tpFromExit"});
    row("leave tpTo", "tpTo", "tab", "", {"tpToExit"});
    row("leave spMain", "spMain", "tab", "", {"spMainExit"});
    row("leave tpOverFrom", "tpOverFrom", "tab", "", {"tpOverFromExit"});
    row("leave tpOverTo", "tpOverTo", "tab", "", {"tpOverToExit"});
    row("leave spOverMain", "spOverMain", "tab", "", {"spOverMainExit"});
    row("leave edSalRate", "edSalRate", "tab", "", {"edSalRateExit"});
    row("leave edOverRate", "edOverRate", "tab", "", {"edOverRateExit"});
    row("leave edTaxRate", "edTaxRate", "tab", "", {"edTaxRateExit"});
    row("leave spWork", "spWork", "tab", "", {"spWorkExit"});
    // Two fields report the same exit name here, while their key presses are told apart below as
    // edTaxRateKeyPress and edTaxRateWorkKeyPress.
    row("leave edTaxRateWork (shared handler)", "edTaxRateWork", "tab", "", {"edTaxRateExit"});
    row("leave cbMain: no handler", "cbMain", "tab", "", {});
    row("leave btnReset: no handler", "btnReset", "tab", "", {});
    row("leave a result box: no handler", "edGross", "tab", "", {});

    // Enter reaches the key handler and presses no button.
    row("Enter in tpFrom", "tpFrom", "enter", "tpFrom", {"tpFromKeyPress"});
    row("Enter in tpTo", "tpTo", "enter", "tpTo", {"tpToKeyPress"}); // Enter changes no time
    row("Enter in spMain", "spMain", "enter", "spMain", {"spMainKeyPress"});
    row("Enter in tpOverFrom", "tpOverFrom", "enter", "tpOverFrom", {"tpOverFromKeyPress"});
    row("Enter in tpOverTo", "tpOverTo", "enter", "tpOverTo", {"tpOverToKeyPress"});
    row("Enter in spOverMain", "spOverMain", "enter", "spOverMain", {"spOverMainKeyPress"});
    row("Enter in edSalRate", "edSalRate", "enter", "edSalRate", {"edSalRateKeyPress"});
    row("Enter in edOverRate", "edOverRate", "enter", "edOverRate", {"edOverRateKeyPress"});
    row("Enter in edTaxRate", "edTaxRate", "enter", "edTaxRate", {"edTaxRateKeyPress"});
    row("Enter in spWork", "spWork", "enter", "spWork", {"spWorkKeyPress"});
    row("Enter in edTaxRateWork", "edTaxRateWork", "enter", "edTaxRateWork", {"edTaxRateWorkKeyPress"});
    row("Enter in a result box: no handler", "edNet", "enter", "edNet", {});

    // Typing reaches the key handler with each key and nothing else (no change handlers on edits).
    row("typing in edSalRate", "edSalRate", "type", "edSalRate", {"edSalRateKeyPress", "edSalRateKeyPress"}, "12");
    // A letter reaches the handler as a digit does; the row does not say whether the field takes
    // it.
    row("typing in edTaxRate", "edTaxRate", "type", "edTaxRate", {"edTaxRateKeyPress"}, "x");
    row("typing in spMain", "spMain", "type", "spMain", {"spMainKeyPress"}, "7");
    row("typing in a result box: no handler", "edGrossWork", "type", "edGrossWork", {}, "5");

    // A picker's change, by the Up key.
    row("step tpFrom", "tpFrom", "up", "tpFrom", {"tpFromKeyPress", "tpFromChange"});
    // The key handler comes first, then the change that the key causes.
    row("step tpTo", "tpTo", "up", "tpTo", {"tpToKeyPress", "tpToChange"});
    row("step tpOverFrom", "tpOverFrom", "up", "tpOverFrom", {"tpOverFromKeyPress", "tpOverFromChange"});
    row("step tpOverTo", "tpOverTo", "up", "tpOverTo", {"tpOverToKeyPress", "tpOverToChange"});

    // Spin arrows: the control left raises its exit before the step.
    row("spMain up arrow from tpTo", "tpTo", "clickUp", "spMain", {"tpToExit", "spMainTopClick"});
    // The focus is already in spMain, so no exit precedes the step, unlike in the row before.
    row("spMain down arrow", "spMain", "clickDown", "spMain", {"spMainBottomClick"});
    // A step by key ends in the same handler as the arrow, with the key handler ahead of it.
    row("spMain Up key", "spMain", "up", "spMain", {"spMainKeyPress", "spMainTopClick"});
    row("spOverMain up arrow from tpOverTo", "tpOverTo", "clickUp", "spOverMain",
        {"tpOverToExit", "spOverMainTopClick"});
    row("spOverMain down arrow", "spOverMain", "clickDown", "spOverMain", {"spOverMainBottomClick"});
    row("spWork arrows: no handler", "spWork", "clickUp", "spWork", {});
    // spWork reports nothing for its arrows, so only the exit of the field left remains.
    row("spWork arrow from edTaxRate", "edTaxRate", "clickDown", "spWork", {"edTaxRateExit"});

    // Entering a field runs nothing.
    row("click into edSalRate", "btnReset", "click", "edSalRate", {});
    // These rows start on btnReset because leaving it runs no handler, so the empty list speaks
    // for the entered field alone.
    row("click into a result box", "btnReset", "click", "edGross", {});
    row("click into spWork", "btnReset", "click", "spWork", {});

    row("click cbMain", "btnReset", "click", "cbMain", {"cbMainClick"});
    row("Space on cbMain", "cbMain", "space", "cbMain", {"cbMainClick"});

    // The press moves the focus to the button and the release triggers it, so the field's exit has
    // run before the reset begins.
    row("click Reset All from tpFrom", "tpFrom", "click", "btnReset", {"tpFromExit", "btnResetClick"});
    row("Enter on Reset All", "btnReset", "enter", "btnReset", {"btnResetClick"});
    row("Space on Reset All", "btnReset", "space", "btnReset", {"btnResetClick"});
    // An access key presses its button without taking the focus from the field; the field sees
    // the Alt key itself go down.
    row("Alt+R from tpFrom", "tpFrom", "alt", "", {"tpFromKeyPress", "btnResetClick"}, "R");

    row("click Calculator", "btnReset", "click", "Button2", {"Button2Click"}, "", "Calculator");
    row("click Calendar", "btnReset", "click", "Button4", {"Button4Click"}, "", "Calendar");
    row("Enter on Calendar", "Button4", "enter", "Button4", {"Button4Click"}, "", "Calendar");
    row("click About", "btnReset", "click", "Button5", {"Button5Click"}, "", "About");
    row("Alt+A", "btnReset", "alt", "", {"Button5Click"}, "A", "About");
    // The button's handler goes on to close the window, so FormClose follows. The empty dialog
    // column also demands that no question is asked on the way.
    row("click Exit", "btnReset", "click", "Button6", {"Button6Click", "FormClose"});
    row("Alt+X", "btnReset", "alt", "", {"Button6Click", "FormClose"}, "X");
}

// The focus is set and awaited before the spy exists, so names raised by showing the window or
// entering the first field stay out of the comparison.
void TestMainEvents::handlerReachedByItsEvent()
{
    QFETCH(QString, focusFirst);
    QFETCH(QString, action);
    QFETCH(QString, target);
    QFETCH(QString, argument);
    QFETCH(QStringList, expected);
    QFETCH(QString, dialog);

    showAndActivate();
    QWidget *first = m_main->control(focusFirst);
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);

    // Must be in place before perform: a modal window holds up the call that opens it until it is
    // closed again.
    ModalDialogWatcher watcher;
    QSignalSpy handlers(m_main->window.get(), &TfrmMain::handlerInvoked);
    perform(action, target, argument);

    // Access keys press their button a moment later, as a click does on screen.
    QTRY_COMPARE(TestInput::firstArguments(handlers), expected);
    // The comparison above ends at its first match, and an empty list matches at once, before a
    // late handler could run. After 150 ms more the list must still be the same, which catches
    // additional calls.
    QTest::qWait(150);
    QCOMPARE(TestInput::firstArguments(handlers), expected);

    if (dialog.isEmpty()) {
        // An error box counts as a modal window too, so a handler that fails also fails its row.
        QVERIFY(watcher.seen.isEmpty());
    } else {
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().title, dialog);
    }
}

void TestMainEvents::enterKeepsPickerValue()
{
    // Enter changes nothing in a picker: a stored value a few microseconds off the full hour
    // stays exactly as it was.
    showAndActivate();
    // 17:00 is 17/24 = 0.70833333333333... of a day. Cut after ten decimals it is short by about
    // 3.3e-11 days, or 2.9 microseconds, which a double of this size can still hold.
    m_main->tpTo->setStoredValue(37759.7083333333);
    m_main->tpTo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), m_main->tpTo);
    QTest::keyClick(m_main->tpTo, Qt::Key_Return);
    const double stored = m_main->tpTo->timeValue();
    // QCOMPARE on doubles allows a relative difference of about 1e-12, here some 3.8e-8 days or 3
    // milliseconds, so it would accept a value rounded to 17:00. Seventeen digits print a double
    // without ambiguity.
    QVERIFY2(stored == 37759.7083333333, qPrintable(QString::number(stored, 'g', 17))); // exactly, not fuzzily
}

// The rows cover both exception types and the end of the text: a full stop is added after a letter
// or a digit, none after a closing bracket.
void TestMainEvents::errorInHandlerIsShownAndProgramGoesOn_data()
{
    QTest::addColumn<bool>("ownError");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("own error") << true << QStringLiteral("Floating point overflow")
                               << QStringLiteral("Floating point overflow.");
    QTest::newRow("library error ending in a digit")
        << false << QStringLiteral("Invalid value 42") << QStringLiteral("Invalid value 42.");
    QTest::newRow("message ending in a bracket")
        << true << QStringLiteral("Out of range (0-100)") << QStringLiteral("Out of range (0-100)");
}

void TestMainEvents::errorInHandlerIsShownAndProgramGoesOn()
{
    QFETCH(bool, ownError);
    QFETCH(QString, message);
    QFETCH(QString, shown);

    showAndActivate();
    // An error raised inside the exit handler of edSalRate, the way a failing conversion would.
    connect(m_main->window.get(), &TfrmMain::handlerInvoked, m_main->window.get(), [&](const QString &name) {
        // The slot hears every handler, and edOverRateKeyPress further down has to get through
        // without an error.
        if (name != QLatin1String("edSalRateExit"))
            return;
        if (ownError)
            throw AppError(message);
        throw std::runtime_error(message.toStdString());
    });
    m_main->edSalRate->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), m_main->edSalRate);

    ModalDialogWatcher watcher;
    QSignalSpy handlers(m_main->window.get(), &TfrmMain::handlerInvoked);
    QTest::keyClick(m_main->edSalRate, Qt::Key_Tab);

    QVERIFY(watcher.waitForCount(1));
    const ModalDialogWatcher::Seen &box = watcher.seen.first();
    QCOMPARE(box.title, QStringLiteral("Hourwise"));
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.text, shown);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});

    // The program carries on with the next event.
    QVERIFY(m_main->window->isVisible());
    // The pointer is emptied when the main window closes, so this shows that the error did not
    // close it.
    QCOMPARE(frmMain, m_main->window.get());
    QApplication::setActiveWindow(m_main->window.get()); // no window manager hands the activation back here
    QVERIFY(QTest::qWaitForWindowActive(m_main->window.get()));
    // The Tab went through to the next field, which takes the next key as usual.
    QTRY_COMPARE(QApplication::focusWidget(), m_main->edOverRate);
    // Drops the names left by the Tab, so that the next comparison sees the Enter alone.
    handlers.clear();
    QTest::keyClick(m_main->edOverRate, Qt::Key_Return);
    QCOMPARE(TestInput::firstArguments(handlers), QStringList{QStringLiteral("edOverRateKeyPress")});
    // Still the one box from before: the second handler ran without an error.
    QCOMPARE(watcher.seen.size(), 1);
}

// FormShow runs during show(), so the slot is connected first. Its exception must stop neither the
// showing nor the placing of the window.
void TestMainEvents::errorInShowHandlerStillShowsWindow()
{
    connect(m_main->window.get(), &TfrmMain::handlerInvoked, m_main->window.get(), [](const QString &name) {
        if (name == QLatin1String("FormShow"))
            throw AppError(QStringLiteral("No defaults"));
    });
    ModalDialogWatcher watcher;
    m_main->window->show();

    QVERIFY(watcher.waitForCount(1));
    QCOMPARE(watcher.seen.first().text, QStringLiteral("No defaults."));
    QVERIFY(QTest::qWaitForWindowExposed(m_main->window.get()));
    QVERIFY(m_main->window->isVisible());
    QVERIFY(m_main->window->pos() != QPoint(0, 0)); // still placed
}

void TestMainEvents::sideWindowFreshOnEachOpening_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("className");
    QTest::newRow("Calendar") << QStringLiteral("Button4") << QStringLiteral("TfrmCalendar");
    QTest::newRow("About") << QStringLiteral("Button5") << QStringLiteral("TfrmAbout");
}

void TestMainEvents::sideWindowFreshOnEachOpening()
{
    QFETCH(QString, button);
    QFETCH(QString, className);
    const bool calendar = className == QLatin1String("TfrmCalendar");
    // Reads the global pointer anew at each call, since it changes between opening and closing.
    // The casts give both branches one type, which the conditional operator needs.
    auto reference = [calendar]() -> QWidget * {
        return calendar ? static_cast<QWidget *>(frmCalendar) : static_cast<QWidget *>(frmAbout);
    };
    showAndActivate();
    QSignalSpy handlers(m_main->window.get(), &TfrmMain::handlerInvoked);

    // The second round shows that a new window can be opened from the state the first one left
    // behind.
    for (int opening = 1; opening <= 2; ++opening) {
        // Turns null by itself when the window is destroyed, which the last check of the round
        // waits for.
        QPointer<QWidget> opened;
        QWidget *heldWhileOpen = nullptr;
        QWidget *owner = nullptr;
        ModalDialogWatcher watcher;
        // Runs while the window is open, inside the click below, so whatever holds only during
        // that time is recorded here. It must end by closing the window, or the click would not
        // return.
        watcher.setAction([&](QWidget *window) {
            opened = window;
            heldWhileOpen = reference();
            owner = window->parentWidget();
            // The main window takes no input meanwhile: a click through the window system on
            // "Reset All" is refused.
            const QPoint resetCentre = m_main->btnReset->mapTo(m_main->window.get(), m_main->btnReset->rect().center());
            // Sent to the QWindow, not to the button, so that it meets the modal block as a real
            // click does. The position is therefore in window coordinates, hence the mapTo.
            QTest::mouseClick(m_main->window->windowHandle(), Qt::LeftButton, Qt::NoModifier, resetCentre);
            window->close();
        });
        handlers.clear();
        QTest::mouseClick(m_main->control(button), Qt::LeftButton);

        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().className, className);
        // Without this check two null pointers would count as equal in the next line.
        QVERIFY(heldWhileOpen);
        // The closed window still exists at this point: it is destroyed only when the event loop
        // runs again, so opened is not null yet.
        QCOMPARE(heldWhileOpen, static_cast<QWidget *>(opened.data()));
        QCOMPARE(owner, m_main->window.get());
        QVERIFY(!TestInput::firstArguments(handlers).contains(QStringLiteral("btnResetClick")));
        // Closed: the reference is empty, and the window is gone once the event loop has run.
        QCOMPARE(reference(), nullptr);
        QTRY_VERIFY(opened.isNull());
    }
}

void TestMainEvents::sideWindowLeftOpenIsFreedByOpener_data()
{
    // Same columns and rows: both windows have to pass this test as well.
    sideWindowFreshOnEachOpening_data();
}

void TestMainEvents::sideWindowLeftOpenIsFreedByOpener()
{
    QFETCH(QString, button);
    QFETCH(QString, className);
    const bool calendar = className == QLatin1String("TfrmCalendar");
    showAndActivate();

    // The modal showing ends without the window's close handler (as when the application is
    // told to end meanwhile): the opener frees what the reference still holds.
    QPointer<QWidget> opened;
    ModalDialogWatcher watcher;
    watcher.setAction([&](QWidget *window) {
        opened = window;
        window->hide();
    });
    QTest::mouseClick(m_main->control(button), Qt::LeftButton);

    QCOMPARE(watcher.seen.size(), 1);
    // Checked at once, without waiting for the event loop: here the opener itself destroys the
    // window before the click returns.
    QVERIFY(opened.isNull());
    QCOMPARE(calendar ? static_cast<QWidget *>(frmCalendar) : static_cast<QWidget *>(frmAbout), nullptr);
}

void TestMainEvents::closingEndsEventLoop_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Exit button") << QStringLiteral("exit");
    QTest::newRow("Alt+X") << QStringLiteral("altX");
    QTest::newRow("close box") << QStringLiteral("closeBox");
    QTest::newRow("window manager close (Alt+F4)") << QStringLiteral("windowSystem");
}

// Runs the real event loop, which has to end by itself once the main window is closed in the way
// the row names.
void TestMainEvents::closingEndsEventLoop()
{
    QFETCH(QString, path);
    showAndActivate();
    QSignalSpy handlers(m_main->window.get(), &TfrmMain::handlerInvoked);

    QTimer failsafe;
    failsafe.setSingleShot(true);
    // If closing does not end the loop, this does after 5 seconds, and the exit code 1 fails the
    // comparison with 0 below instead of leaving the test hanging.
    connect(&failsafe, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    failsafe.start(5000);

    // A timer of 0 ms fires only once exec() is running; a request to quit made before that would
    // be lost. The captured locals outlive the call because exec() returns before they go out of
    // scope.
    QTimer::singleShot(0, m_main->window.get(), [&] {
        if (path == QLatin1String("exit")) {
            QTest::mouseClick(m_main->Button6, Qt::LeftButton);
        } else if (path == QLatin1String("altX")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        } else if (path == QLatin1String("closeBox")) {
            m_main->window->close();
        } else {
            // What the window system does for the close box or Alt+F4: a close request to the window.
            m_main->window->windowHandle()->close();
        }
    });
    const int exitCode = QApplication::exec();
    failsafe.stop();

    QCOMPARE(exitCode, 0);
    QVERIFY(!m_main->window->isVisible());
    QCOMPARE(frmMain, nullptr);
    // The Exit button and a direct close take different routes, yet the close handler must run
    // exactly once on each.
    QCOMPARE(TestInput::firstArguments(handlers).count(QStringLiteral("FormClose")), 1);
}

QTEST_MAIN(TestMainEvents)
#include "tst_mainevents.moc"
