// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactory.h"
#include "CalendarWindowDriver.h"
#include "Clock.h"
#include "DateTimeValue.h"
#include "Footer.h"
#include "ModalDialogWatcher.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// The family a window font named `family` is asked for in: that family where it is installed,
// and otherwise its stand-in, which is then named first.
QString familyAskedFor(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive) ? family : QStringLiteral("DejaVu Sans");
}

} // namespace

// What the clock reads in these tests: a list of readings handed out one per call, the last
// one repeating.
struct TestClock
{
    QList<QDateTime> readings;
    int calls = 0;

    void set(QList<QDateTime> next)
    {
        readings = std::move(next);
        calls = 0;
    }

    QDateTime read()
    {
        ++calls;
        return readings.size() > 1 ? readings.takeFirst() : readings.first();
    }
};

static double valueOf(const QDateTime &dateTime)
{
    return DateTimeValue::fromDateTime(dateTime);
}

static double valueOf(QDate date)
{
    return DateTimeValue::fromDate(date);
}

static QString shortDate(QDate date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

// Types a date into the date field as a user does: Tab from the calendar into the field, which
// selects its first section, then the date as the field shows dates.
static void typeDate(const CalendarWindowDriver &w, QDate date)
{
    // Seen once under the sanitizers on a loaded machine: the focus was not in the field after
    // typing. The user types into the window in front, so make sure it is the active one.
    if (!w.window->isActiveWindow()) {
        QApplication::setActiveWindow(w.window);
        QVERIFY(QTest::qWaitForWindowActive(w.window));
    }
    w.mcCal->setFocus();
    QTest::keyClick(w.mcCal, Qt::Key_Tab);
    QTest::keyClicks(w.tpCal, shortDate(date));
}

static void clickDay(const CalendarWindowDriver &w, QDate date)
{
    const QRect cell = w.mcCal->dayRect(date);
    QVERIFY2(!cell.isNull(), qPrintable(date.toString(Qt::ISODate) + QStringLiteral(" is not in view")));
    QTest::mouseClick(w.mcCal, Qt::LeftButton, Qt::NoModifier, cell.center());
}

class TestTfrmCalendar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowSettings();
    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void opensOnToday();
    void showTodayReadsTheClockTwice_data();
    void showTodayReadsTheClockTwice();
    void goToDate_data();
    void goToDate();
    void keysInTheDateField_data();
    void keysInTheDateField();
    void shortYearTypedIntoTheDateField_data();
    void shortYearTypedIntoTheDateField();
    void clickDaysThenGoAndToday();
    void todayMarkStaysUntilToday();
    void footerEventsReachTheirHandlers_data();
    void footerEventsReachTheirHandlers();
    void closing_data();
    void closing();
    void reopeningStartsAtToday();
    void escapeAndEnterPressNoButton();
    void tabOrderAndNames();
    void accessKeys_data();
    void accessKeys();
    void firstDayOfWeekFollowsTheLocale_data();
    void firstDayOfWeekFollowsTheLocale();

private:
    struct Opened
    {
        QPointer<TfrmCalendar> window;
        int result = -1;
        QStringList handlers; // the handlers the window announced, in order
    };

    // Opens the window as the main window's Calendar button does, runs `whileOpen` on it and
    // closes it (if `whileOpen` has not), then frees what frmCalendar still holds.
    Opened open(const std::function<void(CalendarWindowDriver &)> &whileOpen);

    TestClock m_clock;
    std::unique_ptr<QWidget> m_owner;
    QLocale m_systemLocale;
};

void TestTfrmCalendar::initTestCase()
{
    AccessibleFactory::install(); // as the program does at start-up
    m_systemLocale = QLocale();
}

void TestTfrmCalendar::init()
{
    m_clock.set({QDateTime(QDate(2025, 3, 14), QTime(10, 30, 15, 250))});
    Clock::setSource([this] { return m_clock.read(); });
    // Stands in for the main window, the owner.
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral("Hourwise"));
    m_owner->setGeometry(150, 100, 492, 442);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
}

void TestTfrmCalendar::cleanup()
{
    Clock::setSource({});
    m_owner.reset();
    QLocale::setDefault(m_systemLocale);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TestTfrmCalendar::Opened TestTfrmCalendar::open(const std::function<void(CalendarWindowDriver &)> &whileOpen)
{
    Opened opened;
    ModalDialogWatcher watcher;
    watcher.setAction([&](QWidget *modal) {
        if (auto *window = qobject_cast<TfrmCalendar *>(modal)) {
            CalendarWindowDriver driver(window);
            if (QTest::qWaitForWindowActive(window))
                whileOpen(driver);
            else
                QTest::qFail("the Calendar window did not become active", __FILE__, __LINE__);
        }
        if (modal->isVisible())
            modal->close();
    });

    frmCalendar = new TfrmCalendar(m_owner.get());
    opened.window = frmCalendar;
    connect(frmCalendar, &TfrmCalendar::handlerInvoked, this,
            [&opened](const QString &name) { opened.handlers << name; });
    opened.result = frmCalendar->exec();
    delete frmCalendar; // normally null by now: the window's close handler cleared it
    return opened;
}

void TestTfrmCalendar::windowSettings()
{
    open([&](CalendarWindowDriver &w) {
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Calendar"));
        QCOMPARE(w.window->size(), QSize(508, 351));
        QCOMPARE(w.window->minimumSize(), w.window->maximumSize());
        const Qt::WindowFlags flags = w.window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.window->font().pixelSize(), 11);
        QCOMPARE(w.window->font().families().first(), familyAskedFor(QStringLiteral("Verdana")));
        QVERIFY(w.window->isModal());

        // Centred over the owner, both measured by their outer frames.
        QCOMPARE(w.window->frameGeometry().topLeft(),
                 WindowPlacement::centreOver(m_owner->frameGeometry(), w.window->frameGeometry().size()));

        // The calendar's colours: title band, month background (the tooltip colour), white around.
        MonthCalendar *calendar = w.mcCal;
        const QImage image = calendar->grab().toImage();
        const QRect title = calendar->titleRect(0);
        const QRect month = calendar->monthRect(0);
        QCOMPARE(QColor(image.pixel(title.left() + 1, title.top() + 1)), QColor(128, 64, 64));
        QCOMPARE(QColor(image.pixel(month.left() + 1, month.bottom() - 1)),
                 QToolTip::palette().color(QPalette::ToolTipBase));
        QCOMPARE(QColor(image.pixel(calendar->contentsRect().left() + 1, month.center().y())), QColor(Qt::white));
        QVERIFY(calendar->weekNumbers());
    });
}

void TestTfrmCalendar::controlsAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("mcCal") << "mcCal" << "MonthCalendar" << "frmCalendar" << QRect(5, 1, 499, 310) << QString();
    QTest::newRow("JvFooter1") << "JvFooter1" << "Footer" << "frmCalendar" << QRect(0, 314, 508, 37) << QString();
    QTest::newRow("Label1") << "Label1" << "QLabel" << "JvFooter1" << QRect(10, 12, 0, 0) << "Go to date:";
    QTest::newRow("tpCal") << "tpCal" << "DatePicker" << "JvFooter1" << QRect(78, 8, 107, 23) << QString();
    QTest::newRow("Button2") << "Button2" << "QPushButton" << "JvFooter1" << QRect(190, 8, 31, 23) << "&Go";
    QTest::newRow("Button4") << "Button4" << "QPushButton" << "JvFooter1" << QRect(224, 8, 75, 23) << "&Today";
    QTest::newRow("Button1") << "Button1" << "QPushButton" << "JvFooter1" << QRect(424, 8, 75, 23) << "Close";
    // clang-format on
}

void TestTfrmCalendar::controlsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    TfrmCalendar window(m_owner.get());
    auto *control = TestInput::child<QWidget>(&window, name);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    if (geometry.isEmpty()) { // sized to its text
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), text);
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
}

void TestTfrmCalendar::opensOnToday()
{
    const QDateTime now(QDate(2025, 3, 14), QTime(10, 30, 15, 250));
    m_clock.set({now});

    open([&](CalendarWindowDriver &w) {
        QCOMPARE(w.mcCal->selectedDate(), now.date());
        QVERIFY(w.mcCal->isMonthShown(now.date()));
        QVERIFY(w.mcCal->today() == valueOf(now));
        QCOMPARE(w.mcCal->todayText(), QStringLiteral("Today: ") + shortDate(now.date()));
        QVERIFY(w.tpCal->date() == valueOf(now.date()));
        QCOMPARE(w.tpCal->text(), shortDate(now.date()));
        QCOMPARE(QApplication::focusWidget(), w.mcCal);
    });
}

void TestTfrmCalendar::showTodayReadsTheClockTwice_data()
{
    QTest::addColumn<bool>("byTodayButton");

    QTest::newRow("on opening") << false;
    QTest::newRow("Today button") << true;
}

void TestTfrmCalendar::showTodayReadsTheClockTwice()
{
    QFETCH(bool, byTodayButton);

    // Midnight falls between the two readings: the selection keeps the first, the today mark
    // and the date field take the second.
    const QDateTime first(QDate(2026, 1, 31), QTime(23, 59, 59, 999));
    const QDateTime second(QDate(2026, 2, 1), QTime(0, 0));
    if (!byTodayButton)
        m_clock.set({first, second});

    open([&](CalendarWindowDriver &w) {
        if (byTodayButton) {
            m_clock.set({first, second});
            QTest::mouseClick(w.Button4, Qt::LeftButton);
        }
        QCOMPARE(m_clock.calls, 2);
        QCOMPARE(w.mcCal->selectedDate(), first.date());
        QVERIFY(w.mcCal->today() == valueOf(second));
        QVERIFY(w.tpCal->date() == valueOf(second.date()));
    });
}

void TestTfrmCalendar::goToDate_data()
{
    QTest::addColumn<QDate>("target");

    // The window opens on 14 Mar 2025 and shows the months from March on.
    QTest::newRow("same month") << QDate(2025, 3, 2);
    QTest::newRow("later month out of view") << QDate(2025, 8, 21);
    QTest::newRow("next year") << QDate(2026, 12, 31);
    QTest::newRow("earlier year") << QDate(2019, 1, 9);
}

void TestTfrmCalendar::goToDate()
{
    QFETCH(QDate, target);

    open([&](CalendarWindowDriver &w) {
        const double today = w.mcCal->today();
        typeDate(w, target);
        QVERIFY(w.tpCal->date() == valueOf(target));
        QCOMPARE(w.mcCal->selectedDate(), QDate(2025, 3, 14)); // typing alone goes nowhere

        QTest::mouseClick(w.Button2, Qt::LeftButton);

        QCOMPARE(w.mcCal->selectedDate(), target);
        QVERIFY(w.mcCal->isMonthShown(target));
        QVERIFY(!w.mcCal->dayRect(target).isNull());
        QVERIFY(w.mcCal->today() == today);
        QVERIFY(w.tpCal->date() == valueOf(target));
    });
}

void TestTfrmCalendar::keysInTheDateField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("goes");

    QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r") << true;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << QStringLiteral("\r") << true;
    QTest::newRow("Up") << int(Qt::Key_Up) << QString() << false;
    QTest::newRow("digit") << int(Qt::Key_7) << QStringLiteral("7") << false;
    QTest::newRow("letter") << int(Qt::Key_Q) << QStringLiteral("q") << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << false;
}

void TestTfrmCalendar::keysInTheDateField()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, goes);

    const QDate typed(2025, 8, 21);
    open([&](CalendarWindowDriver &w) {
        const double today = w.mcCal->today();
        typeDate(w, typed);
        QCOMPARE(QApplication::focusWidget(), w.tpCal);
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

        QTest::keyClick(w.tpCal, Qt::Key(key), modifiers);

        // Any key but Enter only edits the field; Enter goes to the field's date, which the
        // field still holds afterwards.
        const QDate inField = DateTimeValue::toDate(w.tpCal->date());
        if (goes)
            QCOMPARE(inField, typed);
        QCOMPARE(w.mcCal->selectedDate(), goes ? typed : QDate(2025, 3, 14));
        QVERIFY(w.mcCal->today() == today);
        QVERIFY(w.window->isVisible());
        QCOMPARE(frmCalendar, w.window);
    });
}

void TestTfrmCalendar::shortYearTypedIntoTheDateField_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("year"); // typed into the year, which Shift+Tab selects
    QTest::addColumn<bool>("byEnter"); // Enter in the field, else a click on Go
    QTest::addColumn<QDate>("goesTo");

    // Typed in 2025 or 2026: two digits are taken as the year within 80 years back and 19 on.
    // clang-format off
    QTest::newRow("en_GB: 78, Go") << "en_GB" << "78" << false << QDate(1978, 3, 1);
    QTest::newRow("en_GB: 78, Enter") << "en_GB" << "78" << true << QDate(1978, 3, 1);
    QTest::newRow("en_GB: 0 then 7 is 2007, not year 0000") << "en_GB" << "07" << false << QDate(2007, 3, 1);
    QTest::newRow("en_GB: a lone 5") << "en_GB" << "5" << false << QDate(2005, 3, 1);
    QTest::newRow("en_GB: four digits as typed") << "en_GB" << "1999" << false << QDate(1999, 3, 1);
    QTest::newRow("en_GB: a year the field cannot hold stays out") << "en_GB" << "978" << false << QDate(2025, 3, 1);
    QTest::newRow("en_US: 78 is not 2078") << "en_US" << "78" << false << QDate(1978, 3, 1);
    QTest::newRow("de_DE: 7, Enter") << "de_DE" << "7" << true << QDate(2007, 3, 1);
    // clang-format on
}

void TestTfrmCalendar::shortYearTypedIntoTheDateField()
{
    QFETCH(QString, locale);
    QFETCH(QString, year);
    QFETCH(bool, byEnter);
    QFETCH(QDate, goesTo);

    QLocale::setDefault(QLocale(locale));
    open([&](CalendarWindowDriver &w) {
        DatePicker *field = w.tpCal;
        QPushButton *go = w.Button2;
        MonthCalendar *calendar = w.mcCal;
        typeDate(w, QDate(2025, 3, 1));
        QTest::mouseClick(go, Qt::LeftButton);
        QCOMPARE(calendar->selectedDate(), QDate(2025, 3, 1));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, year);
        if (byEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::mouseClick(go, Qt::LeftButton);

        // Go goes to the date the field shows, and the field shows a whole year.
        QCOMPARE(calendar->selectedDate(), goesTo);
        QCOMPARE(DateTimeValue::toDate(field->date()), goesTo);
        QCOMPARE(field->text(), shortDate(goesTo));
    });
}

void TestTfrmCalendar::clickDaysThenGoAndToday()
{
    open([&](CalendarWindowDriver &w) {
        clickDay(w, QDate(2025, 3, 3));
        QCOMPARE(w.mcCal->selectedDate(), QDate(2025, 3, 3));
        QVERIFY(w.tpCal->date() == valueOf(QDate(2025, 3, 14))); // the field keeps its date

        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QCOMPARE(w.mcCal->selectedDate(), QDate(2025, 3, 14));

        clickDay(w, QDate(2025, 3, 25));
        clickDay(w, QDate(2025, 4, 2));
        QCOMPARE(w.mcCal->selectedDate(), QDate(2025, 4, 2));
        typeDate(w, QDate(2025, 6, 9));

        const QDateTime later(QDate(2025, 5, 6), QTime(8, 0));
        m_clock.set({later});
        QTest::mouseClick(w.Button4, Qt::LeftButton);
        QCOMPARE(w.mcCal->selectedDate(), later.date());
        QVERIFY(w.mcCal->today() == valueOf(later));
        QVERIFY(w.tpCal->date() == valueOf(later.date()));
    });
}

void TestTfrmCalendar::todayMarkStaysUntilToday()
{
    const QDateTime opening(QDate(2025, 3, 14), QTime(23, 59, 30));
    const QDateTime pastMidnight(QDate(2025, 3, 15), QTime(0, 0, 30));
    m_clock.set({opening});

    open([&](CalendarWindowDriver &w) {
        m_clock.set({pastMidnight});
        clickDay(w, QDate(2025, 3, 20));
        typeDate(w, QDate(2025, 7, 1));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QTest::keyClick(w.tpCal, Qt::Key_Return);

        QVERIFY(w.mcCal->today() == valueOf(opening));
        QCOMPARE(w.mcCal->todayText(), QStringLiteral("Today: ") + shortDate(opening.date()));
        QCOMPARE(m_clock.calls, 0);

        QTest::mouseClick(w.Button4, Qt::LeftButton);
        QVERIFY(w.mcCal->today() == valueOf(pastMidnight));
        QCOMPARE(w.mcCal->todayText(), QStringLiteral("Today: ") + shortDate(pastMidnight.date()));
        QCOMPARE(w.mcCal->selectedDate(), pastMidnight.date());
    });
}

void TestTfrmCalendar::footerEventsReachTheirHandlers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("handlers"); // between the show and the close handler

    QTest::newRow("Go clicked") << "click Go" << QStringList{"Button2Click"};
    QTest::newRow("Today clicked") << "click Today" << QStringList{"Button4Click"};
    // The date field reports every key; its handler acts on Enter alone.
    QTest::newRow("Enter in the date field") << "Enter" << QStringList{"tpCalKeyPress"};
    QTest::newRow("a digit in the date field") << "digit" << QStringList{"tpCalKeyPress"};
    QTest::newRow("Tab leaves the date field") << "Tab" << QStringList{};
}

void TestTfrmCalendar::footerEventsReachTheirHandlers()
{
    QFETCH(QString, action);
    QFETCH(QStringList, handlers);

    const Opened opened = open([&](CalendarWindowDriver &w) {
        w.tpCal->setFocus(Qt::TabFocusReason);
        if (action == QLatin1String("click Go"))
            QTest::mouseClick(w.Button2, Qt::LeftButton);
        else if (action == QLatin1String("click Today"))
            QTest::mouseClick(w.Button4, Qt::LeftButton);
        else if (action == QLatin1String("Enter"))
            QTest::keyClick(w.tpCal, Qt::Key_Return);
        else if (action == QLatin1String("digit"))
            QTest::keyClick(w.tpCal, Qt::Key_4);
        else
            QTest::keyClick(w.tpCal, Qt::Key_Tab);
    });
    QCOMPARE(opened.handlers, QStringList{"FormShow"} + handlers + QStringList{"FormClose"});
}

void TestTfrmCalendar::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("handlers");

    const QStringList byButton{"FormShow", "Button1Click", "FormClose"};
    const QStringList byWindow{"FormShow", "FormClose"};
    QTest::newRow("Close button") << QStringLiteral("button") << byButton;
    QTest::newRow("Close button by keyboard") << QStringLiteral("button key") << byButton;
    // The window system's close request: what the close box and, under a window manager,
    // Alt+F4 send.
    QTest::newRow("close box") << QStringLiteral("close box") << byWindow;
    QTest::newRow("Alt+F4 reaching the window") << QStringLiteral("alt+f4") << byWindow;
}

void TestTfrmCalendar::closing()
{
    QFETCH(QString, how);
    QFETCH(QStringList, handlers);

    const Opened opened = open([&](CalendarWindowDriver &w) {
        if (how == QLatin1String("button")) {
            QTest::mouseClick(w.Button1, Qt::LeftButton);
        } else if (how == QLatin1String("button key")) {
            w.Button1->setFocus();
            QTest::keyClick(w.Button1, Qt::Key_Space);
        } else if (how == QLatin1String("close box")) {
            QCloseEvent request;
            QCoreApplication::sendEvent(w.window->windowHandle(), &request);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        }
        QVERIFY(!w.window->isVisible());
        QVERIFY(!frmCalendar);
    });

    QCOMPARE(opened.result, int(QDialog::Rejected));
    QCOMPARE(opened.handlers, handlers);
    QVERIFY(!frmCalendar);
    // Freed once the event loop runs again, not while its own handler runs.
    QVERIFY(opened.window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(opened.window.isNull());
}

void TestTfrmCalendar::reopeningStartsAtToday()
{
    const Opened first = open([&](CalendarWindowDriver &w) {
        typeDate(w, QDate(2025, 9, 30));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QCOMPARE(w.mcCal->selectedDate(), QDate(2025, 9, 30));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.window.isNull());

    const QDateTime later(QDate(2025, 3, 17), QTime(7, 45));
    m_clock.set({later});
    open([&](CalendarWindowDriver &w) {
        QCOMPARE(frmCalendar, w.window);
        QCOMPARE(w.mcCal->selectedDate(), later.date());
        QVERIFY(w.mcCal->isMonthShown(later.date()));
        QVERIFY(w.mcCal->today() == valueOf(later));
        QVERIFY(w.tpCal->date() == valueOf(later.date()));
    });
    QVERIFY(!frmCalendar);
}

void TestTfrmCalendar::escapeAndEnterPressNoButton()
{
    open([&](CalendarWindowDriver &w) {
        typeDate(w, QDate(2025, 6, 9));
        QTest::keyClick(w.tpCal, Qt::Key_Escape);
        clickDay(w, QDate(2025, 3, 3));
        QCOMPARE(QApplication::focusWidget(), w.mcCal);

        QTest::keyClick(w.mcCal, Qt::Key_Escape);
        QTest::keyClick(w.mcCal, Qt::Key_Return);

        QVERIFY(w.window->isVisible());
        QCOMPARE(frmCalendar, w.window);
        QCOMPARE(w.mcCal->selectedDate(), QDate(2025, 3, 3)); // Go was not pressed
        QCOMPARE(w.mcCal->todayDate(), QDate(2025, 3, 14));

        // A button that has the focus takes Enter.
        m_clock.set({QDateTime(QDate(2025, 4, 1), QTime(12, 0))});
        w.Button4->setFocus();
        QTest::keyClick(w.Button4, Qt::Key_Return);
        QCOMPARE(w.mcCal->selectedDate(), QDate(2025, 4, 1));
        QVERIFY(w.window->isVisible());
    });
}

void TestTfrmCalendar::tabOrderAndNames()
{
    // Each stop, and the name a screen reader gives it; the date field takes its label's.
    const QStringList names = {QStringLiteral("Go to date:"), QStringLiteral("Go"), QStringLiteral("Today"),
                               QStringLiteral("Close"), QStringLiteral("Calendar")};
    open([&](CalendarWindowDriver &w) {
        const QList<QWidget *> order = {w.tpCal, w.Button2, w.Button4, w.Button1, w.mcCal};
        QCOMPARE(QApplication::focusWidget(), w.mcCal);
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order.at(i));
            QCOMPARE(QAccessible::queryAccessibleInterface(order.at(i))->text(QAccessible::Name), names.at(i));
        }
    });
}

void TestTfrmCalendar::accessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("selected");

    // The field holds 9 Jun 2025; the clock reads 1 Apr 2025 when the key is pressed.
    QTest::newRow("Alt+G goes to the field's date") << int(Qt::Key_G) << QDate(2025, 6, 9);
    QTest::newRow("Alt+T goes to today") << int(Qt::Key_T) << QDate(2025, 4, 1);
}

void TestTfrmCalendar::accessKeys()
{
    QFETCH(int, key);
    QFETCH(QDate, selected);

    open([&](CalendarWindowDriver &w) {
        typeDate(w, QDate(2025, 6, 9));
        clickDay(w, QDate(2025, 3, 3));
        m_clock.set({QDateTime(QDate(2025, 4, 1), QTime(12, 0))});

        QTest::keyClick(w.mcCal, Qt::Key(key), Qt::AltModifier);

        // An access key presses its button visibly, so the click follows a moment later.
        QTRY_COMPARE(w.mcCal->selectedDate(), selected);
    });
}

void TestTfrmCalendar::firstDayOfWeekFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("firstDay");

    QTest::newRow("de_DE") << QStringLiteral("de_DE") << int(Qt::Monday);
    QTest::newRow("en_US") << QStringLiteral("en_US") << int(Qt::Sunday);
}

void TestTfrmCalendar::firstDayOfWeekFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, firstDay);

    QLocale::setDefault(QLocale(locale));
    open([&](CalendarWindowDriver &w) {
        MonthCalendar *calendar = w.mcCal;
        QCOMPARE(int(calendar->firstDayOfWeek()), firstDay);
        // Of the seven days from 10 Mar 2025 on, the one drawn leftmost starts the week.
        QDate leftmost(2025, 3, 10);
        for (int i = 1; i < 7; ++i) {
            const QDate day = QDate(2025, 3, 10).addDays(i);
            if (calendar->dayRect(day).left() < calendar->dayRect(leftmost).left())
                leftmost = day;
        }
        QCOMPARE(leftmost.dayOfWeek(), firstDay);
        QCOMPARE(w.tpCal->text(), QLocale(locale).toString(QDate(2025, 3, 14), QLocale::ShortFormat));
    });
}

QTEST_MAIN(TestTfrmCalendar)
#include "tst_tfrmcalendar.moc"
