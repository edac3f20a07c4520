// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculator.h"
#include "CalculatorDialog.h"
#include "ModalDialogWatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>
#include <functional>

// The calculator as the main window uses it: opened through Calculator::execute, driven with
// real key and mouse events while it is open.
class TestCalculatorDialog : public QObject
{
    Q_OBJECT

private:
    using Action = std::function<void(CalculatorDialog *)>;

    // Opens the calculator; `action` runs on the open dialog and should close it. Returns what
    // execute() returned.
    static bool open(Calculator &calculator, const Action &action)
    {
        ModalDialogWatcher watcher;
        bool reached = false;
        watcher.setAction([&](QWidget *window) {
            reached = true;
            auto *dialog = qobject_cast<CalculatorDialog *>(window);
            if (dialog && QTest::qWaitForWindowActive(dialog))
                action(dialog);
            else
                QTest::qFail("the calculator dialog did not open and become active", __FILE__, __LINE__);
            // A failed check inside the action must not leave the dialog open.
            if (window->isVisible())
                window->close();
        });
        const bool result = calculator.execute();
        if (!reached)
            QTest::qFail("no modal dialog was seen", __FILE__, __LINE__);
        return result;
    }

    static QLineEdit *display(CalculatorDialog *dialog)
    {
        return dialog->findChild<QLineEdit *>(QStringLiteral("display"));
    }

    static QPushButton *button(CalculatorDialog *dialog, const QString &name)
    {
        return dialog->findChild<QPushButton *>(name);
    }

    static void clickOk(CalculatorDialog *dialog)
    {
        QTest::mouseClick(button(dialog, QStringLiteral("keyOk")), Qt::LeftButton);
    }

    static void clickCancel(CalculatorDialog *dialog)
    {
        QTest::mouseClick(button(dialog, QStringLiteral("keyCancel")), Qt::LeftButton);
    }

    // A right click as the window system delivers it, so that it becomes a context menu event.
    static void rightClick(QWidget *widget)
    {
        QWindow *window = widget->window()->windowHandle();
        const QPoint pos = widget->mapTo(widget->window(), widget->rect().center());
        QTest::mouseClick(window, Qt::RightButton, {}, pos);
    }

    static QTestEventList keys(const QString &text)
    {
        QTestEventList list;
        list.addKeyClicks(text);
        return list;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void layout()
    {
        Calculator calculator;
        QSize clientSize;
        open(calculator, [&](CalculatorDialog *dialog) {
            clientSize = dialog->size();
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

            const Qt::WindowFlags flags = dialog->windowFlags();
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
            QCOMPARE(dialog->font().pixelSize(), 11);

            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            const QPoint offset = dialog->frameGeometry().center() - screen.center();
            QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                     qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));

            // The display holds the focus, for a screen reader to follow, and passes the keys on
            // to the dialog: no button has it that might take Enter as a click.
            QLineEdit *shown = display(dialog);
            QVERIFY(shown);
            QCOMPARE(QApplication::focusWidget(), shown);
            QVERIFY(shown->isReadOnly());
            QVERIFY(!shown->accessibleName().isEmpty());
            QVERIFY(dialog->rect().contains(shown->geometry()));
            // The longest texts of 15 digits fit beside the memory mark without scrolling.
            const QMargins text = shown->textMargins();
            const int room = shown->contentsRect().width() - text.left() - text.right() - 4;
            for (const char *longest : {"-1.23456789012345E-100", "-0.000123456789012345"})
                QVERIFY2(shown->fontMetrics().horizontalAdvance(QLatin1String(longest)) <= room, longest);

            QStringList names;
            const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
            for (QPushButton *b : buttons) {
                const QString name = b->objectName();
                names << name;
                QVERIFY2(dialog->rect().contains(b->geometry()), qPrintable(name));
                QVERIFY2(!b->geometry().intersects(shown->geometry()), qPrintable(name));
                const int textWidth = b->fontMetrics().horizontalAdvance(b->text());
                QVERIFY2(textWidth + 6 <= b->width(), qPrintable(name));
                QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(name));
                QVERIFY2(!b->toolTip().isEmpty(), qPrintable(name));
                QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(name));
                QCOMPARE(b->focusPolicy(), Qt::NoFocus);
                for (QPushButton *other : buttons)
                    QVERIFY2(other == b || !other->geometry().intersects(b->geometry()),
                             qPrintable(name + QLatin1String(" overlaps ") + other->objectName()));
            }
            names.sort();
            QStringList expected = {
                QStringLiteral("keyPoint"),       QStringLiteral("keyPlus"),        QStringLiteral("keyMinus"),
                QStringLiteral("keyMultiply"),    QStringLiteral("keyDivide"),      QStringLiteral("keyEquals"),
                QStringLiteral("keyPercent"),     QStringLiteral("keySqrt"),        QStringLiteral("keyReciprocal"),
                QStringLiteral("keySign"),        QStringLiteral("keyClear"),       QStringLiteral("keyClearEntry"),
                QStringLiteral("keyBackspace"),   QStringLiteral("keyMemoryClear"), QStringLiteral("keyMemoryRecall"),
                QStringLiteral("keyMemoryStore"), QStringLiteral("keyMemoryAdd"),   QStringLiteral("keyOk"),
                QStringLiteral("keyCancel")};
            for (int d = 0; d <= 9; ++d)
                expected << QStringLiteral("key%1").arg(d);
            expected.sort();
            QCOMPARE(names, expected);
            clickCancel(dialog);
        });
        QCOMPARE(clientSize, QSize(242, 159));
    }

    void caption_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("default") << QString();
        QTest::newRow("set by the owner") << QStringLiteral("Pocket calculator");
    }

    void caption()
    {
        QFETCH(QString, title);
        Calculator calculator;
        if (!title.isEmpty())
            calculator.setTitle(title);
        QString shown;
        open(calculator, [&](CalculatorDialog *dialog) {
            shown = dialog->windowTitle();
            clickCancel(dialog);
        });
        QCOMPARE(shown, title.isEmpty() ? QStringLiteral("Calculator") : title);
    }

    void keyboard_data()
    {
        QTest::addColumn<QTestEventList>("events");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("beeps");

        QTest::newRow("chain") << keys("2+3*4=") << "20" << 0;
        QTest::newRow("repeated equals") << keys("2+3===") << "11" << 0;
        {
            QTestEventList e = keys("7/2");
            e.addKeyClick(Qt::Key_Return);
            QTest::newRow("Return is equals") << e << "3.5" << 0;
        }
        {
            QTestEventList e = keys("7/2");
            e.addKeyClick(Qt::Key_Enter, Qt::KeypadModifier);
            QTest::newRow("keypad Enter is equals") << e << "3.5" << 0;
        }
        {
            QTestEventList e = keys("12+3");
            e.addKeyClick(Qt::Key_Escape);
            e.addKeyClicks("4=");
            QTest::newRow("Esc clears all") << e << "4" << 0;
        }
        {
            QTestEventList e = keys("2+3");
            e.addKeyClick(Qt::Key_Delete);
            e.addKeyClicks("4=");
            QTest::newRow("Delete clears the entry") << e << "6" << 0;
        }
        {
            QTestEventList e = keys("123");
            e.addKeyClick(Qt::Key_Backspace);
            QTest::newRow("Backspace") << e << "12" << 0;
        }
        {
            QTestEventList e = keys("5");
            e.addKeyClick(Qt::Key_F9);
            e.addKeyClicks("+8=");
            QTest::newRow("F9 changes sign") << e << "3" << 0;
        }
        QTest::newRow("r is 1/x") << keys("4r") << "0.25" << 0;
        QTest::newRow("@ is square root") << keys("9@") << "3" << 0;
        QTest::newRow("percent") << keys("200+10%=") << "220" << 0;
        QTest::newRow("decimal point") << keys("1.5*2=") << "3" << 0;
        QTest::newRow("comma is no separator here") << keys("1,5") << "15" << 1;
        {
            QTestEventList e = keys("5");
            e.addKeyClick(Qt::Key_M, Qt::ControlModifier); // MS
            e.addKeyClicks("+2");
            e.addKeyClick(Qt::Key_P, Qt::ControlModifier); // M+ adds 2
            e.addKeyClick(Qt::Key_Escape);
            e.addKeyClick(Qt::Key_R, Qt::ControlModifier); // MR
            QTest::newRow("memory keys") << e << "7" << 0;
        }
        {
            QTestEventList e = keys("5");
            e.addKeyClick(Qt::Key_M, Qt::ControlModifier);
            e.addKeyClick(Qt::Key_L, Qt::ControlModifier); // MC
            e.addKeyClick(Qt::Key_R, Qt::ControlModifier);
            QTest::newRow("memory clear") << e << "0" << 0;
        }
        QTest::newRow("letter beeps") << keys("12x") << "12" << 1;
        QTest::newRow("16th digit beeps") << keys("1234567890123456") << "123456789012345" << 1;
        {
            QTestEventList e = keys("12");
            e.addKeyClick(Qt::Key_Q, Qt::ControlModifier);
            e.addKeyClick(Qt::Key_Shift);
            e.addKeyClick(Qt::Key_Control);
            QTest::newRow("unknown Ctrl key beeps, modifiers do not") << e << "12" << 1;
        }
        QTest::newRow("1/0") << keys("1/0=") << "Error" << 0;
        QTest::newRow("square root of -4") << keys("0-4=@") << "Error" << 0;
        QTest::newRow("error refuses operators") << keys("1/0=+*") << "Error" << 2;
        {
            QTestEventList e = keys("1/0=");
            e.addKeyClick(Qt::Key_Escape);
            QTest::newRow("Esc clears an error") << e << "0" << 0;
        }
        QTest::newRow("digits start anew after an error") << keys("1/0=5+1=") << "6" << 0;
        {
            // Tab finds no other control to go to (and beeps, as any key that means nothing
            // here): the keys still reach the keypad through the display.
            QTestEventList e = keys("4");
            e.addKeyClick(Qt::Key_Tab);
            e.addKeyClick(Qt::Key_Backtab, Qt::ShiftModifier);
            e.addKeyClicks("*2=");
            QTest::newRow("Tab keeps the focus") << e << "8" << 2;
        }
        {
            // Keys that a line edit keeps for itself drive the calculator here.
            QTestEventList e = keys("12+3");
            e.addKeyClick(Qt::Key_Home);
            e.addKeyClick(Qt::Key_Left);
            e.addKeyClicks("=");
            QTest::newRow("Home and arrows do not edit the display") << e << "15" << 2;
        }
    }

    void keyboard()
    {
        QFETCH(QTestEventList, events);
        QFETCH(QString, display);
        QFETCH(int, beeps);

        Calculator calculator;
        QString shown;
        int beeped = -1;
        bool stillOpen = false;
        const bool accepted = open(calculator, [&](CalculatorDialog *dialog) {
            QSignalSpy spy(dialog, &CalculatorDialog::beeped);
            // Typed as a user types: into the control with the focus.
            events.simulate(QApplication::focusWidget());
            shown = this->display(dialog)->text();
            QCOMPARE(QApplication::focusWidget(), this->display(dialog));
            beeped = int(spy.count());
            // Neither Enter nor Esc closes the calculator.
            stillOpen = dialog->isVisible();
            clickCancel(dialog);
        });
        QCOMPARE(shown, display);
        QCOMPARE(beeped, beeps);
        QVERIFY(stillOpen);
        QVERIFY(!accepted);
    }

    void mouse_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("display");

        QTest::newRow("chain") << QStringList{"key2", "keyPlus", "key3", "keyMultiply", "key4", "keyEquals"} << "20";
        QTest::newRow("subtract") << QStringList{"key9", "keyMinus", "key4", "keyEquals"} << "5";
        QTest::newRow("divide") << QStringList{"key9", "keyDivide", "key4", "keyEquals"} << "2.25";
        QTest::newRow("point") << QStringList{"keyPoint", "key5", "keyPlus", "key1", "keyEquals"} << "1.5";
        QTest::newRow("root, 1/x and sign")
            << QStringList{"key1", "key6", "keySqrt", "keyReciprocal", "keySign"} << "-0.25";
        QTest::newRow("percent") << QStringList{"key2", "key0", "key0",       "keyPlus",
                                                "key1", "key0", "keyPercent", "keyEquals"}
                                 << "220";
        QTest::newRow("backspace and CE")
            << QStringList{"key1", "key2", "keyBackspace", "keyPlus", "key3", "keyClearEntry", "key4", "keyEquals"}
            << "5";
        QTest::newRow("C") << QStringList{"key8", "keyPlus", "key1", "keyClear", "key7", "keyEquals"} << "7";
        QTest::newRow("memory") << QStringList{"key5",         "keyMemoryStore", "key6",
                                               "keyMemoryAdd", "keyClear",       "keyMemoryRecall",
                                               "keyPlus",      "key1",           "keyEquals"}
                                << "12";
        QTest::newRow("memory clear") << QStringList{"key5", "keyMemoryStore", "keyMemoryClear", "keyMemoryRecall"}
                                      << "0";
        QTest::newRow("1/0") << QStringList{"key1", "keyDivide", "key0", "keyEquals"} << "Error";
    }

    void mouse()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, display);

        Calculator calculator;
        QString shown;
        open(calculator, [&](CalculatorDialog *dialog) {
            for (const QString &name : clicks) {
                QPushButton *b = button(dialog, name);
                QVERIFY2(b, qPrintable(name));
                QTest::mouseClick(b, Qt::LeftButton);
            }
            shown = this->display(dialog)->text();
            clickCancel(dialog);
        });
        QCOMPARE(shown, display);
    }

    // OK hands on the number shown; the next opening starts from it unless it is 0.
    void acceptedValueShownOnReopening_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("reopened");

        QTest::newRow("number") << "12.5" << 12.5 << "12.5";
        QTest::newRow("result") << "3-10=" << -7.0 << "-7";
        QTest::newRow("still typing") << "2+3" << 3.0 << "3";
        QTest::newRow("rounded") << "2/3=" << 0.666666666666667 << "0.666666666666667";
        QTest::newRow("zero") << "5-5=" << 0.0 << "0";
        QTest::newRow("error") << "1/0=" << 0.0 << "0";
    }

    void acceptedValueShownOnReopening()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, reopened);

        Calculator calculator;
        const bool accepted = open(calculator, [&](CalculatorDialog *dialog) {
            QTest::keyClicks(dialog, typed);
            clickOk(dialog);
        });
        QVERIFY(accepted);
        QCOMPARE(calculator.value(), value);

        QString shown;
        const bool acceptedAgain = open(calculator, [&](CalculatorDialog *dialog) {
            shown = display(dialog)->text();
            QTest::keyClicks(dialog, "99");
            clickCancel(dialog);
        });
        QCOMPARE(shown, reopened);
        QVERIFY(!acceptedAgain);
        QCOMPARE(calculator.value(), value);
    }

    // Every way out but OK keeps the value accepted before.
    void closing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("Alt+F4") << "altF4" << false;
    }

    void closing()
    {
        QFETCH(QString, way);
        QFETCH(bool, accepted);

        Calculator calculator;
        open(calculator, [&](CalculatorDialog *dialog) {
            QTest::keyClicks(dialog, "42");
            clickOk(dialog);
        });
        QCOMPARE(calculator.value(), 42.0);

        bool closed = false;
        const bool result = open(calculator, [&](CalculatorDialog *dialog) {
            QTest::keyClicks(dialog, "17");
            if (way == QLatin1String("ok"))
                clickOk(dialog);
            else if (way == QLatin1String("cancel"))
                clickCancel(dialog);
            else if (way == QLatin1String("close"))
                dialog->close(); // what the close box sends
            else
                QTest::keyClick(dialog, Qt::Key_F4, Qt::AltModifier);
            closed = !dialog->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(result, accepted);
        QCOMPARE(calculator.value(), accepted ? 17.0 : 42.0);
    }

    void memoryKeptBetweenOpenings()
    {
        Calculator calculator;
        bool markAfterStore = false;
        open(calculator, [&](CalculatorDialog *dialog) {
            QTest::keyClicks(dialog, "5");
            QTest::keyClick(dialog, Qt::Key_M, Qt::ControlModifier);
            markAfterStore = dialog->findChild<QLabel *>(QStringLiteral("memoryMark"))->isVisible();
            clickCancel(dialog); // the memory does not depend on OK
        });
        QVERIFY(markAfterStore);
        QCOMPARE(calculator.memory(), 5.0);

        QString atStart, recalled, result;
        bool markAtStart = false;
        open(calculator, [&](CalculatorDialog *dialog) {
            atStart = display(dialog)->text();
            markAtStart = dialog->findChild<QLabel *>(QStringLiteral("memoryMark"))->isVisible();
            QTest::keyClick(dialog, Qt::Key_R, Qt::ControlModifier);
            recalled = display(dialog)->text();
            QTest::keyClicks(dialog, "+1=");
            result = display(dialog)->text();
            QTest::keyClick(dialog, Qt::Key_P, Qt::ControlModifier);
            clickOk(dialog);
        });
        QCOMPARE(atStart, QStringLiteral("0"));
        QVERIFY(markAtStart);
        QCOMPARE(recalled, QStringLiteral("5"));
        QCOMPARE(result, QStringLiteral("6"));
        QCOMPARE(calculator.memory(), 11.0);
        QCOMPARE(calculator.value(), 6.0);

        QString third;
        open(calculator, [&](CalculatorDialog *dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::keyClick(dialog, Qt::Key_R, Qt::ControlModifier);
            third = display(dialog)->text();
            clickCancel(dialog);
        });
        QCOMPARE(third, QStringLiteral("11"));
    }

    void pasteShortcut_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("beeps");

        const QKeySequence shiftIns(Qt::SHIFT | Qt::Key_Insert);
        // clang-format off
        QTest::newRow("number") << " 42.5 " << "" << shiftIns << "42.5" << 0;
        QTest::newRow("number as second operand") << "3" << "2+" << shiftIns << "3" << 0;
        QTest::newRow("Ctrl+V too") << "8" << "" << QKeySequence(Qt::CTRL | Qt::Key_V) << "8"
                                    << 0;
        QTest::newRow("letters") << "abc" << "7" << shiftIns << "7" << 1;
        QTest::newRow("grouped number") << "1,234" << "7" << shiftIns << "7" << 1;
        QTest::newRow("empty clipboard") << "" << "7" << shiftIns << "7" << 1;
        // clang-format on
    }

    void pasteShortcut()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, typed);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, display);
        QFETCH(int, beeps);

        QGuiApplication::clipboard()->setText(clipboard);
        Calculator calculator;
        QString shown, afterMore;
        int beeped = -1;
        open(calculator, [&](CalculatorDialog *dialog) {
            QSignalSpy spy(dialog, &CalculatorDialog::beeped);
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keySequence(QApplication::focusWidget(), shortcut);
            shown = this->display(dialog)->text();
            beeped = int(spy.count());
            QTest::keyClicks(QApplication::focusWidget(), "1");
            afterMore = this->display(dialog)->text();
            clickCancel(dialog);
        });
        QCOMPARE(shown, display);
        QCOMPARE(beeped, beeps);
        // What was pasted, or kept, is the number being typed: a further digit extends it.
        QCOMPARE(afterMore, display + QLatin1Char('1'));
    }

    void copyShortcut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("beeps");

        const QKeySequence ctrlIns(Qt::CTRL | Qt::Key_Insert);
        QTest::newRow("typed number") << "12.5" << ctrlIns << "12.5" << 0;
        QTest::newRow("result") << "2/3=" << ctrlIns << "0.666666666666667" << 0;
        QTest::newRow("Ctrl+C too") << "7" << QKeySequence(Qt::CTRL | Qt::Key_C) << "7" << 0;
        QTest::newRow("error is not copied") << "1/0=" << ctrlIns << "before" << 1;
    }

    void copyShortcut()
    {
        QFETCH(QString, typed);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, clipboard);
        QFETCH(int, beeps);

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Calculator calculator;
        int beeped = -1;
        open(calculator, [&](CalculatorDialog *dialog) {
            QSignalSpy spy(dialog, &CalculatorDialog::beeped);
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keySequence(QApplication::focusWidget(), shortcut);
            beeped = int(spy.count());
            clickCancel(dialog);
        });
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(beeped, beeps);
    }

    void contextMenu()
    {
        QGuiApplication::clipboard()->clear();
        Calculator calculator;
        QStringList texts, shortcuts;
        bool pasteEnabledWhenEmpty = true, dialogOpenAfterEsc = false, pasteEnabledWithText = false;
        QString pasted, copied;
        open(calculator, [&](CalculatorDialog *dialog) {
            auto *menu = dialog->findChild<QMenu *>(QStringLiteral("contextMenu"));
            QVERIFY(menu);
            QTest::keyClicks(dialog, "12.5");

            rightClick(display(dialog));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (QAction *action : menu->actions()) {
                texts << action->text();
                shortcuts << action->shortcut().toString();
            }
            QAction *copy = dialog->findChild<QAction *>(QStringLiteral("actionCopy"));
            QAction *paste = dialog->findChild<QAction *>(QStringLiteral("actionPaste"));
            pasteEnabledWhenEmpty = paste->isEnabled();
            // Esc closes the menu, not the calculator.
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
            dialogOpenAfterEsc = dialog->isVisible();

            // Copy with the mouse from the menu.
            rightClick(display(dialog));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
            QTRY_VERIFY(!menu->isVisible());
            copied = QGuiApplication::clipboard()->text();

            // Now the clipboard holds text: Paste is offered.
            QGuiApplication::clipboard()->setText(QStringLiteral("8"));
            rightClick(button(dialog, QStringLiteral("key5"))); // the whole dialog offers it
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            pasteEnabledWithText = paste->isEnabled();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
            QTRY_VERIFY(!menu->isVisible());
            pasted = display(dialog)->text();
            clickCancel(dialog);
        });
        QCOMPARE(texts, (QStringList{QStringLiteral("&Copy"), QStringLiteral("&Paste")}));
        QCOMPARE(shortcuts, (QStringList{QStringLiteral("Ctrl+Ins"), QStringLiteral("Shift+Ins")}));
        QVERIFY(!pasteEnabledWhenEmpty);
        QVERIFY(dialogOpenAfterEsc);
        QCOMPARE(copied, QStringLiteral("12.5"));
        QVERIFY(pasteEnabledWithText);
        QCOMPARE(pasted, QStringLiteral("8"));
    }

    void noBeepWhenTurnedOff()
    {
        Calculator calculator;
        calculator.setBeepOnError(false);
        int beeped = -1;
        QString shown;
        open(calculator, [&](CalculatorDialog *dialog) {
            QSignalSpy spy(dialog, &CalculatorDialog::beeped);
            QTest::keyClicks(dialog, "12x");
            beeped = int(spy.count());
            shown = display(dialog)->text();
            clickCancel(dialog);
        });
        QCOMPARE(beeped, 0);
        QCOMPARE(shown, QStringLiteral("12"));
    }
};

QTEST_MAIN(TestCalculatorDialog)
#include "tst_calculatordialog.moc"
