// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatePicker.h"
#include "DateTimeValue.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

// A picker in a window of its own, after a button that the focus can come from.
struct PickerWindow
{
    // The layout is installed on the window, so addWidget() makes the three widgets its children
    // and the window deletes them. They join the window in the order before, picker, after, which
    // is also the Tab order that tabIn() and tabLeavesTheField() count on.
    PickerWindow()
    {
        window.setGeometry(100, 100, 220, 80);
        auto *layout = new QVBoxLayout(&window);
        before = new QPushButton(QStringLiteral("before"));
        picker = new DatePicker;
        after = new QPushButton(QStringLiteral("after"));
        layout->addWidget(before);
        layout->addWidget(picker);
        layout->addWidget(after);
    }

    // Returns false if the window has not become active before the wait times out. Callers check
    // it with QVERIFY, since QApplication::focusWidget() and the Tab key only tell something in an
    // active window.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    // Tabs into the field, which selects its first section, as a user would.
    void tabIn()
    {
        // Tab goes on from the widget that has the focus, so the button must hold it first for the
        // next stop to be the picker.
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
    }

    // Owns the three widgets below, which are plain pointers into it and must not be deleted
    // separately.
    QWidget window;
    QPushButton *before;
    DatePicker *picker;
    QPushButton *after;
};

// Builds the number a test compares with: whole days counted from 30 Dec 1899, the time of day as
// the fraction. 14 Mar 2025 at 18:00 gives 45730.75; without a time the result is the whole day,
// 45730.0.
static double valueOf(QDate date, QTime time = QTime(0, 0))
{
    return DateTimeValue::fromDateTime(QDateTime(date, time));
}

// Qt Test runs the private slots in the order of declaration and calls a test once for each row of
// the _data slot of the same name. Each test builds its own picker, so the only state carried from
// one to the next is the default locale, which cleanup() puts back.
class TestDatePicker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void showsTheShortDateFormat_data();
    void showsTheShortDateFormat();
    void nullDateShowsNone_data();
    void nullDateShowsNone();
    void setDateKeepsTheTimeOfDay();
    void typingEditsTheSectionsInPlace_data();
    void typingEditsTheSectionsInPlace();
    void arrowKeysStepASectionAndKeepTheTime();
    void freeTextIsNotParsed();
    void everyKeyIsReported_data();
    void everyKeyIsReported();
    void tabLeavesTheField();
    void dropDownCalendarOpensUnderTheLeftEdge();

private:
    QLocale m_systemLocale;
};

// Runs once before the first test, so the locale is read before a test has replaced the default.
void TestDatePicker::initTestCase()
{
    m_systemLocale = QLocale();
}

// Runs after each row, also after one that failed and returned early from a QCOMPARE, so a locale
// set by one row can't leak into the next.
void TestDatePicker::cleanup()
{
    QLocale::setDefault(m_systemLocale);
}

// Both orders are covered: the month comes first in en_US, the day in the other two. 7 March, with
// one digit in day and month, shows whether the field pads numbers as the locale does.
void TestDatePicker::showsTheShortDateFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");

    QTest::newRow("en_US") << QStringLiteral("en_US") << QDate(2025, 3, 7);
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << QDate(2025, 3, 7);
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << QDate(2025, 11, 28);
}

void TestDatePicker::showsTheShortDateFormat()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);

    // Set before the picker is built, so the picker finds the locale in place from its
    // construction on.
    QLocale::setDefault(QLocale(locale));
    DatePicker picker;
    // The 15:00 must show up neither in the text nor in date(), which gives the whole day.
    picker.setDate(valueOf(date, QTime(15, 0)));

    QCOMPARE(picker.text(), QLocale(locale).toString(date, QLocale::ShortFormat));
    QCOMPARE(picker.date(), DateTimeValue::fromDate(date));
}

// The first two rows lie on day 0 and differ only in the fraction, so the day alone decides
// whether "(none)" is shown. 1.0 is the first day after it that shows as a date.
void TestDatePicker::nullDateShowsNone_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("none");

    QTest::newRow("30 Dec 1899") << 0.0 << true;
    QTest::newRow("30 Dec 1899 at noon") << 0.5 << true;
    QTest::newRow("31 Dec 1899") << 1.0 << false;
    QTest::newRow("today's date") << 46007.0 << false;
}

void TestDatePicker::nullDateShowsNone()
{
    QFETCH(double, value);
    QFETCH(bool, none);

    DatePicker picker;
    // A real date goes in first, so that "(none)" has to replace a text already shown.
    picker.setDate(46000.0);
    picker.setDate(value);

    // Two bools are compared, so the rows with false also check that "(none)" does not appear for
    // a real date.
    QCOMPARE(picker.text() == QLatin1String("(none)"), none);
    // The number stays readable even when no date is shown: 0.5 gives 0.0 and 46007.0 gives
    // itself.
    QCOMPARE(picker.date(), DateTimeValue::dayPart(value));
}

void TestDatePicker::setDateKeepsTheTimeOfDay()
{
    DatePicker picker;
    picker.setValue(100.75);

    // Only the day of the argument counts. Its .25 is dropped and the .75 set before stays, so
    // 46007 + 0.75 gives 46007.75.
    picker.setDate(46007.25);

    QCOMPARE(picker.date(), 46007.0);
    QCOMPARE(picker.value(), 46007.75);
}

void TestDatePicker::typingEditsTheSectionsInPlace_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("typed");
    QTest::addColumn<bool>("clickedIn"); // else entered by Tab

    // The field starts on 14 Mar 2025; two-digit years stay in its century.
    QTest::newRow("en_US, single digits") << QStringLiteral("en_US") << QDate(2027, 3, 5) << false;
    QTest::newRow("en_US, two digits") << QStringLiteral("en_US") << QDate(2024, 11, 28) << false;
    QTest::newRow("de_DE, single digits") << QStringLiteral("de_DE") << QDate(2027, 3, 5) << false;
    QTest::newRow("de_DE, two digits") << QStringLiteral("de_DE") << QDate(2024, 11, 28) << false;
    // 1987 needs all four digits: typed as 87, the year would stay in the century of 2025 and
    // become 2087.
    QTest::newRow("en_GB, four-digit year") << QStringLiteral("en_GB") << QDate(1987, 10, 4) << false;
    // Here the month section takes letters instead of digits, and a space is what moves on to the
    // next section.
    QTest::newRow("C, month name and spaces") << QStringLiteral("C") << QDate(2026, 8, 21) << false;
    // A click into the first section puts the user there, as Tab does.
    QTest::newRow("en_US, clicked in") << QStringLiteral("en_US") << QDate(2031, 12, 25) << true;
    QTest::newRow("de_DE, clicked in") << QStringLiteral("de_DE") << QDate(2031, 12, 25) << true;
}

void TestDatePicker::typingEditsTheSectionsInPlace()
{
    QFETCH(QString, locale);
    QFETCH(QDate, typed);
    QFETCH(bool, clickedIn);

    QLocale::setDefault(QLocale(locale));
    PickerWindow w;
    // The 18:00 is there to be kept: typing a date may change the whole days but not the .75
    // behind them.
    w.picker->setValue(valueOf(QDate(2025, 3, 14), QTime(18, 0)));
    QVERIFY(w.show());
    if (clickedIn) {
        // The click goes to the line edit inside the picker, four pixels from the left end of its
        // contents, which lands in the first section.
        QLineEdit *editor = w.picker->findChild<QLineEdit *>();
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->contentsRect().left() + 4, editor->height() / 2));
    } else {
        w.tabIn();
    }
    // The picker itself has the focus and not its inner line edit, whichever way the user came in.
    // That is why the keys below are sent to the picker.
    QCOMPARE(QApplication::focusWidget(), w.picker);

    // Typed as the field shows dates: each section takes its digits, a separator moves on.
    QTest::keyClicks(w.picker, QLocale().toString(typed, QLocale::ShortFormat));

    QCOMPARE(w.picker->date(), DateTimeValue::fromDate(typed));
    QCOMPARE(w.picker->value(), valueOf(typed, QTime(18, 0)));
}

void TestDatePicker::arrowKeysStepASectionAndKeepTheTime()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); // the day comes first
    PickerWindow w;
    w.picker->setValue(valueOf(QDate(2025, 6, 16), QTime(6, 0)));
    QVERIFY(w.show());
    w.tabIn();

    // The first section is selected on entry, so Up steps the day from 16 to 17.
    QTest::keyClick(w.picker, Qt::Key_Up);
    QCOMPARE(w.picker->value(), valueOf(QDate(2025, 6, 17), QTime(6, 0)));

    QTest::keyClick(w.picker, Qt::Key_Right); // Right moves a whole section, to the month
    // Now in the month section, Down goes from June to May and leaves the day at 17.
    QTest::keyClick(w.picker, Qt::Key_Down);
    QCOMPARE(w.picker->value(), valueOf(QDate(2025, 5, 17), QTime(6, 0)));
}

void TestDatePicker::freeTextIsNotParsed()
{
    PickerWindow w;
    w.picker->setDate(valueOf(QDate(2025, 3, 14)));
    QVERIFY(w.show());
    w.tabIn();

    // The second word is typed from wherever the first one left the cursor. Neither may change the
    // date or leave letters behind in the text.
    QTest::keyClicks(w.picker, QStringLiteral("March"));
    QTest::keyClicks(w.picker, QStringLiteral("tomorrow"));

    QCOMPARE(w.picker->date(), valueOf(QDate(2025, 3, 14)));
    QCOMPARE(w.picker->text(), QLocale().toString(QDate(2025, 3, 14), QLocale::ShortFormat));
}

// The rows mix keys that edit the field, such as 5 and Up, with keys that don't, such as Return
// and Escape. The text is what the key event carries; Up and Escape carry none.
void TestDatePicker::everyKeyIsReported_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r");
    QTest::newRow("Enter") << int(Qt::Key_Enter) << QStringLiteral("\r");
    QTest::newRow("digit") << int(Qt::Key_5) << QStringLiteral("5");
    QTest::newRow("letter") << int(Qt::Key_X) << QStringLiteral("x");
    QTest::newRow("separator") << int(Qt::Key_Slash) << QStringLiteral("/");
    QTest::newRow("Up") << int(Qt::Key_Up) << QString();
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QString();
}

void TestDatePicker::everyKeyIsReported()
{
    QFETCH(int, key);
    QFETCH(QString, text);

    PickerWindow w;
    w.picker->setDate(valueOf(QDate(2025, 3, 14)));
    QVERIFY(w.show());
    w.tabIn();
    // Created after tabIn(), so it can record nothing but the one press sent below.
    QSignalSpy keys(w.picker, &DatePicker::keyPressed);

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent() delivers at once and leaves the event with the caller, so it can live on the
    // stack and the spy can be read in the next line.
    QApplication::sendEvent(w.picker, &press);

    // Exactly one report, so a key that the field also handles itself must not be signalled twice.
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.first().first().toInt(), key);
}

void TestDatePicker::tabLeavesTheField()
{
    PickerWindow w;
    QVERIFY(w.show());
    w.tabIn();

    // A single Tab from the first section goes to the next widget rather than to the next section.
    QTest::keyClick(w.picker, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), w.after);
}

void TestDatePicker::dropDownCalendarOpensUnderTheLeftEdge()
{
    PickerWindow w;
    w.picker->setValue(valueOf(QDate(2025, 3, 14), QTime(9, 30)));
    QVERIFY(w.show());

    QStyleOptionComboBox option;
    // The style is asked where it puts the arrow of an editable combo box of this size, and the
    // picker is clicked there.
    option.initFrom(w.picker);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect button = w.picker->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow,
                                                           w.picker);
    QTest::mouseClick(w.picker, Qt::LeftButton, Qt::NoModifier, button.center());

    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Where the popup's outer edge was put, frame included.
    const QPoint placed = popup->windowHandle()->framePosition();
    // Both sides are in screen coordinates, so the comparison holds wherever the window was
    // placed.
    QCOMPARE(placed.x(), w.picker->mapToGlobal(QPoint(0, 0)).x());
    // height() - 1 is the last pixel row of the field, so the popup may share that row but not
    // start above it. For a field at y 100 that is 24 high, 123 is the smallest y that passes.
    QVERIFY(placed.y() >= w.picker->mapToGlobal(QPoint(0, w.picker->height() - 1)).y());

    // Picking the next day in it writes the day and keeps the field's time of day.
    auto *days = popup->findChild<QCalendarWidget *>()->findChild<QTableView *>();
    // The table view inside QCalendarWidget is the grid of days, and it is the widget that handles
    // the keys.
    QVERIFY(days);
    // Right moves from the 14th to the 15th; Return then takes the day and closes the popup.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    // Closing may need a turn of the event loop, so this polls instead of checking once.
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(w.picker->value(), valueOf(QDate(2025, 3, 15), QTime(9, 30)));
}

// Creates the QApplication that widgets need and runs the class. The moc include below it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
