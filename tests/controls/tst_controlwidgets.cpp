// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls driven through real key, mouse and focus events.
#include "CheckBox.h"
#include "CurrencyEdit.h"
#include "FloatEdit.h"
#include "KeyCodes.h"
#include "ModalDialogWatcher.h"
#include "SpinEdit.h"
#include "TestInput.h"
#include "TimePicker.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with one control of each kind, in tab order.
struct Form
{
    QWidget window;
    TimePicker *picker = new TimePicker(&window);
    SpinEdit *spin = new SpinEdit(&window);
    SpinEdit *checkedSpin = new SpinEdit(&window);
    CurrencyEdit *money = new CurrencyEdit(&window);
    FloatEdit *rate = new FloatEdit(&window);
    CurrencyEdit *result = new CurrencyEdit(&window);
    CheckBox *box = new CheckBox(QStringLiteral("Overtime:"), &window);
    QStringList log;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{picker, spin, checkedSpin, money, rate, result, box})
            layout->addWidget(w);
        picker->setObjectName(QStringLiteral("picker"));
        spin->setObjectName(QStringLiteral("spin"));
        checkedSpin->setObjectName(QStringLiteral("checkedSpin"));
        money->setObjectName(QStringLiteral("money"));
        rate->setObjectName(QStringLiteral("rate"));
        result->setObjectName(QStringLiteral("result"));
        checkedSpin->setCheckOnExit(true);
        result->setResultBox(true);
        picker->setStoredValue(37759.375);

        auto trace = [this](QWidget *w, const char *what) {
            return [this, w, what] {
                QWidget *focus = QApplication::focusWidget();
                log << w->objectName() + QLatin1Char(':') + QLatin1String(what) + QStringLiteral(" focus=")
                        + (focus ? focus->objectName() : QStringLiteral("none"));
            };
        };
        QObject::connect(picker, &TimePicker::exited, &window, trace(picker, "exit"));
        QObject::connect(spin, &SpinEdit::exited, &window, trace(spin, "exit"));
        QObject::connect(spin, &SpinEdit::topClicked, &window, trace(spin, "top"));
        QObject::connect(spin, &SpinEdit::bottomClicked, &window, trace(spin, "bottom"));
        QObject::connect(checkedSpin, &SpinEdit::exited, &window, trace(checkedSpin, "exit"));
        QObject::connect(money, &CurrencyEdit::exited, &window, trace(money, "exit"));
        QObject::connect(rate, &FloatEdit::exited, &window, trace(rate, "exit"));

        window.show();
        QApplication::setActiveWindow(&window);
    }

    bool ready() { return QTest::qWaitForWindowActive(&window); }
};

void typeInto(QWidget *w, const QString &text)
{
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, text);
}

} // namespace

class TestControlWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void arrowClickLeavesTheOtherControlBeforeTheStep();
    void spinSteps_data();
    void spinSteps();
    void wheelTurnsOnlyTheFocusedField();
    void spinTypingFilters_data();
    void spinTypingFilters();
    void spinSeparatorOverASelection();
    void spinEnterIsReportedAndConsumed();
    void checkOnExitRoundsBeforeTheExitEvent_data();
    void checkOnExitRoundsBeforeTheExitEvent();
    void floatEditRestoresBeforeTheExitEvent_data();
    void floatEditRestoresBeforeTheExitEvent();
    void currencyEditEditing();
    void currencyEditTypingFilter_data();
    void currencyEditTypingFilter();
    void resultBox();
    void checkBoxRaisesClickForProgramWrites();
    void pickerTabLeavesTheControl();
    void pickerUserEditKeepsTheDateAndRaisesChange();
    void pickerProgramWriteRaisesNothing();
    void pickerReportsEveryKey();
    void dialogOpeningIsNoExit();
};

void TestControlWidgets::arrowClickLeavesTheOtherControlBeforeTheStep()
{
    Form f;
    QVERIFY(f.ready());
    f.picker->setFocus(Qt::TabFocusReason);
    QVERIFY(f.picker->hasFocus());

    QTest::mouseClick(f.spin, Qt::LeftButton, {}, TestInput::spinArrowCentre(f.spin, true));
    QCOMPARE(f.log, QStringList({QStringLiteral("picker:exit focus=spin"), QStringLiteral("spin:top focus=spin")}));
    QCOMPARE(f.spin->text(), QStringLiteral("1.0"));

    f.log.clear();
    QTest::mouseClick(f.spin, Qt::LeftButton, {}, TestInput::spinArrowCentre(f.spin, false));
    QTest::mouseClick(f.spin, Qt::LeftButton, {}, TestInput::spinArrowCentre(f.spin, false));
    QCOMPARE(f.log, QStringList({QStringLiteral("spin:bottom focus=spin"), QStringLiteral("spin:bottom focus=spin")}));
    QCOMPARE(f.spin->text(), QStringLiteral("-1.0"));
    QVERIFY(f.spin->isModified());
}

void TestControlWidgets::spinSteps_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("event");

    // clang-format off
    QTest::newRow("up from a typed value") << "8.25" << int(Qt::Key_Up) << "9.3" << "spin:top focus=spin";
    QTest::newRow("down below zero") << "0" << int(Qt::Key_Down) << "-1.0" << "spin:bottom focus=spin";
    QTest::newRow("letters read as zero") << "abc" << int(Qt::Key_Up) << "1.0" << "spin:top focus=spin";
    // clang-format on
}

void TestControlWidgets::spinSteps()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(QString, event);
    Form f;
    QVERIFY(f.ready());
    f.spin->setFocus(Qt::TabFocusReason);
    f.spin->findChild<QLineEdit *>()->setText(start); // as if pasted
    f.log.clear();
    QTest::keyClick(f.spin, Qt::Key(key));
    QCOMPARE(f.spin->text(), after);
    QCOMPARE(f.log, QStringList{event});
}

void TestControlWidgets::wheelTurnsOnlyTheFocusedField()
{
    Form f;
    QVERIFY(f.ready());
    f.picker->setFocus(Qt::TabFocusReason);
    const QPoint centre = f.spin->rect().center();
    QWheelEvent forward(centre, f.spin->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.spin, &forward);
    QCOMPARE(f.spin->text(), QStringLiteral("0.0"));

    f.spin->setFocus(Qt::TabFocusReason);
    f.log.clear();
    QApplication::sendEvent(f.spin, &forward);
    QCOMPARE(f.spin->text(), QStringLiteral("1.0"));
    QCOMPARE(f.log, QStringList{QStringLiteral("spin:top focus=spin")});
}

void TestControlWidgets::spinTypingFilters_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("letters dropped") << "en_US" << "1a2b" << "12";
    QTest::newRow("second point dropped") << "en_US" << "1.2.3" << "1.23";
    QTest::newRow("signs anywhere") << "en_US" << "-1+" << "-1+";
    QTest::newRow("one exponent") << "en_US" << "1e5E" << "1e5";
    QTest::newRow("point becomes the German comma") << "de_DE" << "8.5" << "8,5";
    QTest::newRow("blank dropped") << "en_US" << "4 2" << "42";
    // clang-format on
}

void TestControlWidgets::spinTypingFilters()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    Form f;
    QVERIFY(f.ready());
    typeInto(f.spin, typed);
    QCOMPARE(f.spin->text(), shown);
    QVERIFY(f.spin->isModified());
}

void TestControlWidgets::spinSeparatorOverASelection()
{
    // A separator is taken only while the text holds none, the selected part included: typed over
    // a selected "8.0" it is refused, and a digit then replaces the selection as usual.
    Form f;
    QVERIFY(f.ready());
    f.spin->setValue(8.0L);
    f.spin->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.spin, Qt::Key_Period, Qt::NoModifier);
    QCOMPARE(f.spin->text(), QStringLiteral("8.0"));
    QTest::keyClicks(f.spin, QStringLiteral("7"));
    QCOMPARE(f.spin->text(), QStringLiteral("7"));
}

void TestControlWidgets::spinEnterIsReportedAndConsumed()
{
    Form f;
    QVERIFY(f.ready());
    QSignalSpy keys(f.spin, &SpinEdit::keyPressed);
    typeInto(f.spin, QStringLiteral("7"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f.spin, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(KeyCodes::isEnter(keys.last().at(0).toInt()));
    QCOMPARE(f.spin->text(), QStringLiteral("7")); // Enter does not reformat
}

void TestControlWidgets::checkOnExitRoundsBeforeTheExitEvent_data()
{
    QTest::addColumn<bool>("checkOnExit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seenInExit");
    QTest::addColumn<double>("valueInExit");

    // clang-format off
    QTest::newRow("checked: rounded first") << true << "8.25" << "8.3" << 8.3;
    QTest::newRow("checked: letters become 0.0") << true << "abc" << "0.0" << 0.0;
    QTest::newRow("unchecked: as typed") << false << "8.25" << "8.25" << 8.25;
    // clang-format on
}

void TestControlWidgets::checkOnExitRoundsBeforeTheExitEvent()
{
    QFETCH(bool, checkOnExit);
    QFETCH(QString, typed);
    QFETCH(QString, seenInExit);
    QFETCH(double, valueInExit);
    Form f;
    QVERIFY(f.ready());
    SpinEdit *spin = checkOnExit ? f.checkedSpin : f.spin;
    QString text;
    long double value = -1;
    QObject::connect(spin, &SpinEdit::exited, spin, [&] {
        text = spin->text();
        value = spin->value();
    });
    spin->setFocus(Qt::TabFocusReason);
    spin->findChild<QLineEdit *>()->selectAll();
    spin->findChild<QLineEdit *>()->insert(typed); // pasted text is not filtered
    QTest::keyClick(spin, Qt::Key_Tab);
    QCOMPARE(text, seenInExit);
    QCOMPARE(double(value), valueInExit);
}

void TestControlWidgets::floatEditRestoresBeforeTheExitEvent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("valueInExit");
    QTest::addColumn<QString>("shownAfter");

    QTest::newRow("letters put back") << "abc" << 17.5 << "17.5";
    QTest::newRow("empty put back") << "" << 17.5 << "17.5";
    QTest::newRow("number taken") << "20" << 20.0 << "20";
    QTest::newRow("blanks around a number") << " 12.5 " << 12.5 << " 12.5 ";
}

void TestControlWidgets::floatEditRestoresBeforeTheExitEvent()
{
    QFETCH(QString, typed);
    QFETCH(double, valueInExit);
    QFETCH(QString, shownAfter);
    Form f;
    QVERIFY(f.ready());
    f.rate->setValue(17.5L);
    long double seen = -1;
    QObject::connect(f.rate, &FloatEdit::exited, f.rate, [&] { seen = f.rate->value(); });
    typeInto(f.rate, typed);
    QTest::keyClick(f.rate, Qt::Key_Tab);
    QCOMPARE(double(seen), valueInExit);
    QCOMPARE(f.rate->text(), shownAfter);
}

void TestControlWidgets::currencyEditEditing()
{
    Form f;
    QVERIFY(f.ready());
    QCOMPARE(f.money->text(), QString()); // nothing written yet
    f.money->setValue(0);
    QCOMPARE(f.money->text(), QStringLiteral("$0.00"));

    QString textInExit;
    QObject::connect(f.money, &CurrencyEdit::exited, f.money, [&] { textInExit = f.money->text(); });

    f.money->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.money->text(), QStringLiteral("0.00")); // bare number while editing
    QTest::keyClicks(f.money, QStringLiteral("1234.5"));
    QCOMPARE(f.money->value(), qint64(12345000));
    QTest::keyClick(f.money, Qt::Key_Tab);
    QCOMPARE(textInExit, QStringLiteral("1234.5"));
    QCOMPARE(f.money->text(), QStringLiteral("$1,234.50"));
    QCOMPARE(f.money->value(), qint64(12345000));

    f.money->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.money->text(), QStringLiteral("1234.50"));
    QTest::keyClicks(f.money, QStringLiteral("-5"));
    QTest::keyClick(f.money, Qt::Key_Tab);
    QCOMPARE(f.money->value(), qint64(-50000));
    QCOMPARE(f.money->text(), QStringLiteral("($5.00)"));

    // Four stored decimals survive a visit that changes nothing.
    f.money->setValue(123456);
    f.money->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.money, Qt::Key_Tab);
    QCOMPARE(f.money->value(), qint64(123456));
}

void TestControlWidgets::currencyEditTypingFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("letters dropped") << "1x2$" << "12";
    QTest::newRow("minus only first") << "-1-2" << "-12";
    QTest::newRow("separator and plus") << "+3.25" << "+3.25";
    // clang-format on
}

void TestControlWidgets::currencyEditTypingFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Form f;
    QVERIFY(f.ready());
    typeInto(f.money, typed);
    QCOMPARE(f.money->text(), shown);
}

void TestControlWidgets::resultBox()
{
    Form f;
    QVERIFY(f.ready());
    f.result->setValue(-237755);
    QCOMPARE(f.result->text(), QStringLiteral("($23.78)"));
    QVERIFY(f.result->isReadOnly());
    QCOMPARE(f.result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(f.result->palette().color(QPalette::Base), f.window.palette().color(QPalette::ToolTipBase));

    // Tab passes over it.
    f.rate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.rate, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.box));

    // Its context menu offers Copy alone, and Copy takes the shown figure.
    QStringList actions;
    QTimer::singleShot(50, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    actions << a->text();
            menu->actions().first()->trigger();
            menu->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), f.result->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.result, &menuEvent);
    QCOMPARE(actions, QStringList{QStringLiteral("&Copy")});
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("($23.78)"));
}

void TestControlWidgets::checkBoxRaisesClickForProgramWrites()
{
    Form f;
    QVERIFY(f.ready());
    QSignalSpy clicks(f.box, &CheckBox::clickEvent);
    f.box->setChecked(false); // already unchecked
    QCOMPARE(clicks.count(), 0);
    f.box->setChecked(true);
    QCOMPARE(clicks.count(), 1);
    f.box->setChecked(true);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(5, f.box->height() / 2));
    QCOMPARE(clicks.count(), 2);
    QVERIFY(!f.box->isChecked());
    f.box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.box, Qt::Key_Space);
    QCOMPARE(clicks.count(), 3);
    QVERIFY(f.box->isChecked());
}

void TestControlWidgets::pickerTabLeavesTheControl()
{
    Form f;
    QVERIFY(f.ready());
    f.picker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.picker, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.spin));
    QCOMPARE(f.log.first(), QStringLiteral("picker:exit focus=spin"));
    QTest::keyClick(f.spin, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.picker));

    // A typed separator moves on to the next section and stays in the picker.
    f.picker->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(f.picker, QStringLiteral("7:"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.picker));
    QCOMPARE(f.picker->currentSection(), QDateTimeEdit::MinuteSection);
}

void TestControlWidgets::pickerUserEditKeepsTheDateAndRaisesChange()
{
    Form f;
    QVERIFY(f.ready());
    QSignalSpy changes(f.picker, &TimePicker::changed);
    f.picker->setFocus(Qt::TabFocusReason);
    f.picker->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(f.picker, Qt::Key_Up); // 09:00 -> 10:00
    QCOMPARE(changes.count(), 1);
    QCOMPARE(f.picker->timeValue(), 37759.0 + 10.0 / 24.0);

    QTest::keyClick(f.picker, Qt::Key_Right); // to the minutes, which wrap within their section
    QTest::keyClick(f.picker, Qt::Key_Down);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(f.picker->time(), QTime(10, 59));
    QTest::keyClick(f.picker, Qt::Key_Right); // seconds
    QTest::keyClick(f.picker, Qt::Key_Left);  // back to the minutes
    QTest::keyClick(f.picker, Qt::Key_Up);
    QCOMPARE(f.picker->time(), QTime(10, 0));
    QCOMPARE(std::trunc(f.picker->timeValue()), 37759.0);
}

void TestControlWidgets::pickerProgramWriteRaisesNothing()
{
    Form f;
    QVERIFY(f.ready());
    QSignalSpy changes(f.picker, &TimePicker::changed);
    f.picker->setTimeValue(1.5);
    QCOMPARE(f.picker->timeValue(), 37759.5);
    QCOMPARE(f.picker->time(), QTime(12, 0));
    f.picker->setTimeValue(-0.25);
    QCOMPARE(f.picker->time(), QTime(6, 0));
    // 23:00 plus two hours keeps 01:00 on the picker's own day, earlier than 23:00.
    f.picker->setTimeValue(37759.0 + 23.0 / 24.0 + 2.0 / 24.0);
    QCOMPARE(f.picker->time(), QTime(1, 0));
    QVERIFY(f.picker->timeValue() < 37759.0 + 23.0 / 24.0);
    QCOMPARE(changes.count(), 0);
}

void TestControlWidgets::pickerReportsEveryKey()
{
    Form f;
    QVERIFY(f.ready());
    QSignalSpy keys(f.picker, &TimePicker::keyPressed);
    f.picker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.picker, Qt::Key_Return);
    QTest::keyClick(f.picker, Qt::Key_5);
    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Return));
    QCOMPARE(keys.at(1).at(0).toInt(), int(Qt::Key_5));
}

void TestControlWidgets::dialogOpeningIsNoExit()
{
    Form f;
    QVERIFY(f.ready());
    f.picker->setFocus(Qt::TabFocusReason);
    f.log.clear();
    ModalDialogWatcher watcher;
    QMessageBox::warning(&f.window, QStringLiteral("Warning"), QStringLiteral("text"));
    QCOMPARE(watcher.seen.size(), 1);
    QVERIFY(f.log.isEmpty());
}

QTEST_MAIN(TestControlWidgets)
#include "tst_controlwidgets.moc"
