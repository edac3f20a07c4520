// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The month calendar as a screen reader gets it: months as tables of named days, with their
// states and headers, presses that do what clicks do, and the focus on the selected day. The
// events that tell a screen reader of changes are checked through AT-SPI (tests/app), since Qt
// passes them on only while a real bridge is active.
#include "AccessibleFactory.h"
#include "DateTimeValue.h"
#include "Fonts.h"
#include "MonthCalendar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>

#include <memory>

// A calendar as the Calendar window lays it out (499 x 310, window font, week numbers), its
// view starting at the month of `firstShown`, whatever the date the test runs on.
static std::unique_ptr<MonthCalendar> makeCalendar(QDate firstShown, QDate selected, QDate today)
{
    auto calendar = std::make_unique<MonthCalendar>();
    calendar->setFont(Fonts::verdana(11));
    calendar->setWeekNumbers(true);
    calendar->resize(499, 310);
    calendar->setDateFirst(DateTimeValue::fromDate(firstShown.addYears(-10)));
    calendar->setDateFirst(DateTimeValue::fromDate(firstShown));
    calendar->setDateFirst(DateTimeValue::fromDate(selected));
    calendar->setToday(DateTimeValue::fromDate(today));
    return calendar;
}

static QAccessibleInterface *accessibleOf(MonthCalendar &calendar)
{
    return QAccessible::queryAccessibleInterface(&calendar);
}

// The child of the calendar's accessible object with this role and name.
static QAccessibleInterface *part(MonthCalendar &calendar, QAccessible::Role role, const QString &name)
{
    QAccessibleInterface *self = accessibleOf(calendar);
    for (int i = 0; i < self->childCount(); ++i) {
        QAccessibleInterface *child = self->child(i);
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

static QAccessibleInterface *table(MonthCalendar &calendar, int index)
{
    QAccessibleInterface *self = accessibleOf(calendar);
    int tables = 0;
    for (int i = 0; i < self->childCount(); ++i) {
        QAccessibleInterface *child = self->child(i);
        if (child->role() == QAccessible::Table && tables++ == index)
            return child;
    }
    return nullptr;
}

static void press(QAccessibleInterface *target)
{
    QVERIFY(target && target->actionInterface());
    QVERIFY(target->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class TestAccessibleCalendar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void monthsAreTablesOfNamedDays_data();
    void monthsAreTablesOfNamedDays();
    void pressingDoesWhatAClickDoes_data();
    void pressingDoesWhatAClickDoes();
    void theFocusIsOnTheSelectedDay();
    void childrenInReadingOrder();

private:
    QLocale m_systemLocale;
};

void TestAccessibleCalendar::initTestCase()
{
    AccessibleFactory::install(); // as the program does at start-up
    m_systemLocale = QLocale();
}

void TestAccessibleCalendar::cleanup()
{
    QLocale::setDefault(m_systemLocale);
}

void TestAccessibleCalendar::monthsAreTablesOfNamedDays_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("month"); // the table, in the order the months are shown
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("weekday"); // the column's header
    QTest::addColumn<QString>("week");    // the row's header
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("drawn");

    // December 2026 starts on a Tuesday; today, and the selection, are Thursday 17 December.
    // clang-format off
    QTest::newRow("today, Monday-first week") << "en_GB" << 0 << 2 << 3 << "December 2026"
                                              << "Thursday, 17 December 2026" << "Thursday" << "Week 51"
                                              << "Today" << true << true;
    QTest::newRow("today, Sunday-first week") << "en_US" << 0 << 2 << 4 << "December 2026"
                                              << "Thursday, December 17, 2026" << "Thursday" << "Week 51"
                                              << "Today" << true << true;
    QTest::newRow("today, German") << "de_DE" << 0 << 2 << 3 << "Dezember 2026" << "Donnerstag, 17. Dezember 2026"
                                   << "Donnerstag" << "Week 51" << "Today" << true << true;
    QTest::newRow("another month's day, leading") << "en_GB" << 0 << 0 << 0 << "December 2026"
                                                   << "Monday, 30 November 2026" << "Monday" << "Week 49"
                                                   << "Outside this month" << false << true;
    QTest::newRow("another month's day, shown next door") << "en_GB" << 0 << 4 << 4 << "December 2026"
                                                          << "Friday, 1 January 2027" << "Friday" << "Week 53"
                                                          << "Outside this month" << false << false;
    QTest::newRow("another month's day, trailing") << "en_GB" << 3 << 5 << 3 << "March 2027"
                                                    << "Thursday, 1 April 2027" << "Thursday" << "Week 13"
                                                    << "Outside this month" << false << true;
    QTest::newRow("a day of its month") << "en_US" << 2 << 1 << 3 << "February 2027"
                                        << "Wednesday, February 10, 2027" << "Wednesday" << "Week 6" << ""
                                        << false << true;
    // clang-format on
}

void TestAccessibleCalendar::monthsAreTablesOfNamedDays()
{
    QFETCH(QString, locale);
    QFETCH(int, month);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, table);
    QFETCH(QString, name);
    QFETCH(QString, weekday);
    QFETCH(QString, week);
    QFETCH(QString, description);
    QFETCH(bool, selected);
    QFETCH(bool, drawn);

    QLocale::setDefault(QLocale(locale));
    const auto calendar = makeCalendar(QDate(2026, 12, 17), QDate(2026, 12, 17), QDate(2026, 12, 17));
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));
    QCOMPARE(calendar->shownMonthCount(), 4);

    QAccessibleInterface *month_ = ::table(*calendar, month);
    QVERIFY(month_);
    QCOMPARE(month_->text(QAccessible::Name), table);
    QAccessibleTableInterface *grid = month_->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(grid->columnCount(), 7);

    QAccessibleInterface *cell = grid->cellAt(row, column);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->text(QAccessible::Description), description);
    QCOMPARE(bool(cell->state().selected), selected);
    QVERIFY(cell->state().selectable);
    QCOMPARE(bool(cell->state().invisible), !drawn);
    QCOMPARE(cell->parent(), month_);
    QCOMPARE(month_->child(month_->indexOfChild(cell)), cell);
    // A month is named by its title only.
    QCOMPARE(month_->text(QAccessible::Description), QString());

    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), row);
    QCOMPARE(place->columnIndex(), column);
    QCOMPARE(place->columnHeaderCells().size(), 1);
    QCOMPARE(place->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
    QCOMPARE(place->columnHeaderCells().first()->text(QAccessible::Name), weekday);
    QCOMPARE(place->rowHeaderCells().size(), 1);
    QCOMPARE(place->rowHeaderCells().first()->role(), QAccessible::RowHeader);
    QCOMPARE(place->rowHeaderCells().first()->text(QAccessible::Name), week);
    // Each header is found at its place among the month's children, as a screen reader walks them.
    for (QAccessibleInterface *header : {place->columnHeaderCells().first(), place->rowHeaderCells().first()}) {
        QCOMPARE(header->parent(), month_);
        QCOMPARE(month_->child(month_->indexOfChild(header)), header);
    }
    // A screen reader finds a drawn day where it is drawn.
    if (drawn) {
        const QRect shown = calendar->dayRect(calendar->cellDate(month, row, column));
        QCOMPARE(cell->rect(), QRect(calendar->mapToGlobal(shown.topLeft()), shown.size()));
    }
}

void TestAccessibleCalendar::pressingDoesWhatAClickDoes_data()
{
    QTest::addColumn<QString>("role"); // "button" or "cell"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("firstMonth");
    QTest::addColumn<QDate>("selected");

    // clang-format off
    QTest::newRow("previous month") << "button" << "Previous month" << QDate(2026, 11, 1) << QDate(2027, 1, 20);
    QTest::newRow("next month") << "button" << "Next month" << QDate(2027, 1, 1) << QDate(2027, 1, 20);
    QTest::newRow("today line") << "button" << "Today: 17/12/2026" << QDate(2026, 12, 1) << QDate(2026, 12, 17);
    QTest::newRow("a day") << "cell" << "Saturday, 6 February 2027" << QDate(2026, 12, 1) << QDate(2027, 2, 6);
    // clang-format on
}

void TestAccessibleCalendar::pressingDoesWhatAClickDoes()
{
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(QDate, firstMonth);
    QFETCH(QDate, selected);

    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    const auto calendar = makeCalendar(QDate(2026, 12, 1), QDate(2027, 1, 20), QDate(2026, 12, 17));
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));
    QCOMPARE(calendar->firstShownMonth(), QDate(2026, 12, 1));

    QAccessibleInterface *target = nullptr;
    if (role == QLatin1String("button")) {
        target = part(*calendar, QAccessible::Button, name);
    } else {
        QAccessibleTableInterface *february = ::table(*calendar, 2)->tableInterface();
        for (int i = 0; i < 42 && !target; ++i) {
            QAccessibleInterface *cell = february->cellAt(i / 7, i % 7);
            if (cell->text(QAccessible::Name) == name)
                target = cell;
        }
    }
    QVERIFY2(target, qPrintable(name));
    QVERIFY(!target->state().focusable || role == QLatin1String("cell")); // the buttons stay out of the tab chain
    press(target);

    QCOMPARE(calendar->firstShownMonth(), firstMonth);
    QCOMPARE(calendar->selectedDate(), selected);
}

void TestAccessibleCalendar::theFocusIsOnTheSelectedDay()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    QWidget window;
    auto *field = new QLineEdit(&window);
    const auto calendar = makeCalendar(QDate(2026, 12, 17), QDate(2026, 12, 17), QDate(2026, 12, 17));
    calendar->setParent(&window);
    calendar->move(0, 30);
    window.resize(499, 340);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QAccessibleInterface *self = accessibleOf(*calendar);

    // While the focus is elsewhere, no day has it.
    QVERIFY(!self->focusChild() || self->focusChild()->role() != QAccessible::Cell);

    calendar->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *day = self->focusChild();
    QVERIFY(day);
    QCOMPARE(day->text(QAccessible::Name), QStringLiteral("Thursday, 17 December 2026"));
    QVERIFY(day->state().focused);

    // The keys move the selection, and the focus with it, into the next month's table too.
    QTest::keyClick(calendar.get(), Qt::Key_Right);
    QCOMPARE(self->focusChild()->text(QAccessible::Name), QStringLiteral("Friday, 18 December 2026"));
    QVERIFY(!day->state().focused);
    QTest::keyClick(calendar.get(), Qt::Key_PageDown);
    QCOMPARE(self->focusChild()->text(QAccessible::Name), QStringLiteral("Monday, 18 January 2027"));
    QCOMPARE(self->focusChild()->parent()->text(QAccessible::Name), QStringLiteral("January 2027"));
}

// What a screen reader walks: the arrow back, the arrow on, the four months, the today line. The
// arrows do what their names say when pressed through that order.
void TestAccessibleCalendar::childrenInReadingOrder()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    const auto calendar = makeCalendar(QDate(2026, 12, 1), QDate(2026, 12, 17), QDate(2026, 12, 17));
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));
    QAccessibleInterface *self = accessibleOf(*calendar);

    const QStringList names{"Previous month", "Next month", "December 2026",    "January 2027",
                            "February 2027",  "March 2027", "Today: 17/12/2026"};
    QCOMPARE(self->childCount(), int(names.size()));
    // Asked for last month first, as a screen reader may ask.
    QCOMPARE(self->child(5)->text(QAccessible::Name), QStringLiteral("March 2027"));
    QCOMPARE(self->child(int(names.size())), nullptr);
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface *child = self->child(i);
        QVERIFY2(child, qPrintable(names.at(i)));
        QCOMPARE(child->text(QAccessible::Name), names.at(i));
        QCOMPARE(self->indexOfChild(child), i);
        QCOMPARE(child->parent(), self);
    }

    press(self->child(1));
    QCOMPARE(calendar->firstShownMonth(), QDate(2027, 1, 1));
    press(self->child(0));
    press(self->child(0));
    QCOMPARE(calendar->firstShownMonth(), QDate(2026, 11, 1));
}

QTEST_MAIN(TestAccessibleCalendar)
#include "tst_accessiblecalendar.moc"
