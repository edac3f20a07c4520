// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTimeValue.h"
#include "Fonts.h"
#include "MonthCalendar.h"
#include "MonthGrid.h"

#include <QImage>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

// A calendar as the Calendar window lays it out: 499 x 310, window font, week numbers.
static std::unique_ptr<MonthCalendar> makeCalendar(QDate selected)
{
    auto calendar = std::make_unique<MonthCalendar>();
    calendar->setFont(Fonts::verdana(11));
    calendar->setWeekNumbers(true);
    calendar->resize(499, 310);
    calendar->setDateFirst(DateTimeValue::fromDate(selected));
    return calendar;
}

static QImage picture(MonthCalendar &calendar)
{
    return calendar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colours that occur in a cell, ignoring the cell's background.
static QSet<QRgb> inkIn(const QImage &image, const QRect &cell, QColor background)
{
    QSet<QRgb> ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.pixel(x, y) != background.rgb())
                ink.insert(image.pixel(x, y));
    return ink;
}

// The colour in a rectangle that stands out most from the background: the pen of a small
// anti-aliased text, or near it.
static QColor strongestInk(const QImage &image, const QRect &rect, QColor background)
{
    QColor strongest = background;
    int most = 0;
    for (QRgb rgb : inkIn(image, rect, background)) {
        const int distance =
            std::max({std::abs(qRed(rgb) - background.red()), std::abs(qGreen(rgb) - background.green()),
                      std::abs(qBlue(rgb) - background.blue())});
        if (distance > most) {
            most = distance;
            strongest = QColor(rgb);
        }
    }
    return strongest;
}

static bool near(const QColor &found, const QColor &expected)
{
    constexpr int Tolerance = 40;
    return std::abs(found.red() - expected.red()) <= Tolerance
        && std::abs(found.green() - expected.green()) <= Tolerance
        && std::abs(found.blue() - expected.blue()) <= Tolerance;
}

class TestMonthCalendar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void wholeMonthsFillTheArea();
    void dateFirstSelectsAndBringsIntoView_data();
    void dateFirstSelectsAndBringsIntoView();
    void dateFirstReadsTheWholeDay();
    void todayReadsBackAndNamesTheDay();
    void clickingDays_data();
    void clickingDays();
    void clickingBetweenMonthsSelectsNothing();
    void clickingTheTodayLineSelectsToday();
    void scrollArrowsMoveOneMonth_data();
    void scrollArrowsMoveOneMonth();
    void keysMoveTheSelection_data();
    void keysMoveTheSelection();
    void readFromTheRight();
    void weekStartsOnTheLocalesDay_data();
    void weekStartsOnTheLocalesDay();
    void weekNumbersTakeAColumn();
    void coloursAreDrawn();
    void unreadableColoursGiveWay_data();
    void unreadableColoursGiveWay();

private:
    QLocale m_systemLocale;
};

void TestMonthCalendar::initTestCase()
{
    m_systemLocale = QLocale();
}

void TestMonthCalendar::cleanup()
{
    QLocale::setDefault(m_systemLocale);
}

void TestMonthCalendar::wholeMonthsFillTheArea()
{
    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    const QRect inside = calendar->contentsRect();
    const int count = calendar->shownMonthCount();
    QVERIFY(count >= 1);

    QRegion used;
    for (int i = 0; i < count; ++i) {
        const QRect month = calendar->monthRect(i);
        QVERIFY2(inside.contains(month), qPrintable(QStringLiteral("month %1 is cut off").arg(i)));
        QVERIFY(!used.intersects(month));
        used |= month;
        // The months follow each other, the first and the last of each in view.
        const QDate first = calendar->firstShownMonth().addMonths(i);
        QVERIFY(!calendar->dayRect(first).isNull());
        QVERIFY(!calendar->dayRect(first.addMonths(1).addDays(-1)).isNull());
    }
    QVERIFY(inside.contains(calendar->todayLineRect()));
    QVERIFY(!used.intersects(calendar->todayLineRect()));

    // Doubling the room shows more months; shrinking it below one month still shows one.
    calendar->resize(2 * 499, 2 * 310);
    QVERIFY(calendar->shownMonthCount() > count);
    calendar->resize(60, 40);
    QCOMPARE(calendar->shownMonthCount(), 1);
}

void TestMonthCalendar::dateFirstSelectsAndBringsIntoView_data()
{
    QTest::addColumn<QDate>("target");
    QTest::addColumn<bool>("viewMoves");

    // The calendar starts with December 2025 as its first month.
    QTest::newRow("day in the first month") << QDate(2025, 12, 3) << false;
    QTest::newRow("day in the next month, already in view") << QDate(2026, 1, 20) << false;
    QTest::newRow("month before") << QDate(2025, 11, 30) << true;
    QTest::newRow("another year") << QDate(2019, 6, 1) << true;
    QTest::newRow("far ahead") << QDate(2031, 2, 28) << true;
}

void TestMonthCalendar::dateFirstSelectsAndBringsIntoView()
{
    QFETCH(QDate, target);
    QFETCH(bool, viewMoves);

    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    QCOMPARE(calendar->firstShownMonth(), QDate(2025, 12, 1));
    QSignalSpy userSelections(calendar.get(), &MonthCalendar::selectionChanged);

    calendar->setDateFirst(DateTimeValue::fromDate(target) + 0.5);

    QCOMPARE(calendar->selectedDate(), target);
    QVERIFY(calendar->isMonthShown(target));
    QVERIFY(!calendar->dayRect(target).isNull());
    QCOMPARE(calendar->firstShownMonth(), viewMoves ? MonthGrid::monthOf(target) : QDate(2025, 12, 1));
    QCOMPARE(userSelections.count(), 0);
}

void TestMonthCalendar::dateFirstReadsTheWholeDay()
{
    MonthCalendar calendar;
    calendar.setDateFirst(46007.75);
    QCOMPARE(calendar.dateFirst(), 46007.0);
    QCOMPARE(calendar.selectedDate(), QDate(2025, 12, 16));
}

void TestMonthCalendar::todayReadsBackAndNamesTheDay()
{
    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    const double value = DateTimeValue::fromDateTime(QDateTime(QDate(2026, 1, 7), QTime(13, 14, 15, 16)));

    calendar->setToday(value);

    QCOMPARE(calendar->today(), value);
    QCOMPARE(calendar->todayDate(), QDate(2026, 1, 7));
    QCOMPARE(calendar->todayText(),
             QStringLiteral("Today: ") + QLocale().toString(QDate(2026, 1, 7), QLocale::ShortFormat));
    // The today mark is not the selection.
    QCOMPARE(calendar->selectedDate(), QDate(2025, 12, 16));
}

void TestMonthCalendar::clickingDays_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("monthsScrolled");

    QTest::newRow("day of the first month") << QStringLiteral("first") << 0;
    QTest::newRow("day of the last month") << QStringLiteral("last") << 0;
    QTest::newRow("day of the month before, leading the first") << QStringLiteral("leading") << -1;
    QTest::newRow("day of the month after, trailing the last") << QStringLiteral("trailing") << 1;
}

void TestMonthCalendar::clickingDays()
{
    QFETCH(QString, where);
    QFETCH(int, monthsScrolled);

    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));
    const QDate first = calendar->firstShownMonth();
    const QDate last = first.addMonths(calendar->shownMonthCount() - 1);
    QDate clicked;
    if (where == QLatin1String("first"))
        clicked = first.addDays(2);
    else if (where == QLatin1String("last"))
        clicked = last.addMonths(1).addDays(-1);
    else if (where == QLatin1String("leading"))
        clicked = first.addDays(-1);
    else
        clicked = last.addMonths(1);
    QSignalSpy userSelections(calendar.get(), &MonthCalendar::selectionChanged);
    const QRect cell = calendar->dayRect(clicked);
    QVERIFY(!cell.isNull());

    QTest::mouseClick(calendar.get(), Qt::LeftButton, Qt::NoModifier, cell.center());

    QCOMPARE(calendar->selectedDate(), clicked);
    QCOMPARE(calendar->firstShownMonth(), first.addMonths(monthsScrolled));
    QCOMPARE(userSelections.count(), 1);
}

void TestMonthCalendar::clickingBetweenMonthsSelectsNothing()
{
    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    if (calendar->shownMonthCount() < 2)
        QSKIP("only one month fits");
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));
    QSignalSpy userSelections(calendar.get(), &MonthCalendar::selectionChanged);

    // The second month's top-left cell would repeat a day of the first month; it stays empty.
    const QDate repeated = MonthGrid::firstCellDate(QDate(2026, 1, 1), calendar->firstDayOfWeek());
    const QPoint topLeftCell =
        calendar->dayRect(MonthGrid::firstCellDate(QDate(2025, 12, 1), calendar->firstDayOfWeek())).center()
        + (calendar->monthRect(1).topLeft() - calendar->monthRect(0).topLeft());
    QVERIFY(repeated.month() == 12);
    QVERIFY(!calendar->dateAt(topLeftCell).isValid());
    QTest::mouseClick(calendar.get(), Qt::LeftButton, Qt::NoModifier, topLeftCell);
    QTest::mouseClick(calendar.get(), Qt::LeftButton, Qt::NoModifier,
                      calendar->contentsRect().topLeft() + QPoint(1, 1));

    QCOMPARE(calendar->selectedDate(), QDate(2025, 12, 16));
    QCOMPARE(calendar->firstShownMonth(), QDate(2025, 12, 1));
    QCOMPARE(userSelections.count(), 0);
}

void TestMonthCalendar::clickingTheTodayLineSelectsToday()
{
    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    calendar->setToday(DateTimeValue::fromDate(QDate(2027, 4, 9)));
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));

    QTest::mouseClick(calendar.get(), Qt::LeftButton, Qt::NoModifier, calendar->todayLineRect().center());

    QCOMPARE(calendar->selectedDate(), QDate(2027, 4, 9));
    QVERIFY(calendar->isMonthShown(QDate(2027, 4, 9)));
}

void TestMonthCalendar::scrollArrowsMoveOneMonth_data()
{
    QTest::addColumn<bool>("previous");
    QTest::addColumn<QDate>("firstMonth");

    QTest::newRow("previous") << true << QDate(2025, 11, 1);
    QTest::newRow("next") << false << QDate(2026, 1, 1);
}

void TestMonthCalendar::scrollArrowsMoveOneMonth()
{
    QFETCH(bool, previous);
    QFETCH(QDate, firstMonth);

    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));
    const QRect arrow = previous ? calendar->previousArrowRect() : calendar->nextArrowRect();

    QTest::mouseClick(calendar.get(), Qt::LeftButton, Qt::NoModifier, arrow.center());

    QCOMPARE(calendar->firstShownMonth(), firstMonth);
    QCOMPARE(calendar->selectedDate(), QDate(2025, 12, 16));
}

void TestMonthCalendar::keysMoveTheSelection_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QDate>("expected");

    const QDate mid(2025, 12, 16);
    QTest::newRow("Right") << mid << int(Qt::Key_Right) << 0 << QDate(2025, 12, 17);
    QTest::newRow("Left") << mid << int(Qt::Key_Left) << 0 << QDate(2025, 12, 15);
    QTest::newRow("Down") << mid << int(Qt::Key_Down) << 0 << QDate(2025, 12, 23);
    QTest::newRow("Up") << mid << int(Qt::Key_Up) << 0 << QDate(2025, 12, 9);
    QTest::newRow("Page Down") << QDate(2026, 1, 31) << int(Qt::Key_PageDown) << 0 << QDate(2026, 2, 28);
    QTest::newRow("Page Up") << mid << int(Qt::Key_PageUp) << 0 << QDate(2025, 11, 16);
    QTest::newRow("Ctrl+Page Down") << mid << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << QDate(2026, 12, 16);
    QTest::newRow("Home") << mid << int(Qt::Key_Home) << 0 << QDate(2025, 12, 1);
    QTest::newRow("End") << mid << int(Qt::Key_End) << 0 << QDate(2025, 12, 31);
}

void TestMonthCalendar::keysMoveTheSelection()
{
    QFETCH(QDate, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QDate, expected);

    const auto calendar = makeCalendar(start);
    QTest::keyClick(calendar.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(calendar->selectedDate(), expected);
    QVERIFY(calendar->isMonthShown(expected));
}

// Where the arrow in `rect` points: to the side where its ink thins out to a tip.
static Qt::Alignment arrowPoints(const QImage &image, const QRect &rect, const QColor &ink)
{
    int left = 0;
    int right = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (near(QColor(image.pixel(x, y)), ink))
                (x < rect.center().x() ? left : right) += 1;
        }
    }
    return left > right ? Qt::AlignRight : Qt::AlignLeft;
}

// Read from the right, the calendar is its own mirror image: the first month, the first day of
// the week and the week numbers stand on the right, and the arrow back to earlier months is on
// the right, pointing right. Clicks and keys go by what is drawn.
void TestMonthCalendar::readFromTheRight()
{
    const auto ltr = makeCalendar(QDate(2025, 12, 16));
    const auto rtl = makeCalendar(QDate(2025, 12, 16));
    rtl->setLayoutDirection(Qt::RightToLeft);
    const int width = rtl->width();
    const auto mirrored = [width](const QRect &r) {
        return QRect(width - r.x() - r.width(), r.y(), r.width(), r.height());
    };

    QCOMPARE(rtl->shownMonthCount(), ltr->shownMonthCount());
    QVERIFY(rtl->shownMonthCount() >= 2);
    for (int i = 0; i < rtl->shownMonthCount(); ++i) {
        QCOMPARE(rtl->monthRect(i), mirrored(ltr->monthRect(i)));
        QCOMPARE(rtl->titleRect(i), mirrored(ltr->titleRect(i)));
        QCOMPARE(rtl->dayNamesRect(i), mirrored(ltr->dayNamesRect(i)));
        for (int column = 0; column < MonthGrid::Columns; ++column)
            QCOMPARE(rtl->dayNameRect(i, column), mirrored(ltr->dayNameRect(i, column)));
        for (int n = 0; n < MonthGrid::Rows * MonthGrid::Columns; ++n)
            QCOMPARE(rtl->cellRect(i, n), mirrored(ltr->cellRect(i, n)));
        for (int row = 0; row < MonthGrid::Rows; ++row)
            QCOMPARE(rtl->weekNumberRect(i, row), mirrored(ltr->weekNumberRect(i, row)));
    }
    QCOMPARE(rtl->previousArrowRect(), mirrored(ltr->previousArrowRect()));
    QCOMPARE(rtl->nextArrowRect(), mirrored(ltr->nextArrowRect()));
    QCOMPARE(rtl->todayLineRect(), mirrored(ltr->todayLineRect()));
    QCOMPARE(rtl->todayTextRect(), mirrored(ltr->todayTextRect()));
    QVERIFY(rtl->monthRect(0).left() > rtl->monthRect(1).left());
    QVERIFY(rtl->cellRect(0, 0).left() > rtl->cellRect(0, 1).left());
    QVERIFY(rtl->weekNumberRect(0, 0).left() > rtl->cellRect(0, 0).left());

    const QColor arrowInk = rtl->colors().titleText;
    QCOMPARE(arrowPoints(picture(*ltr), ltr->previousArrowRect(), arrowInk), Qt::AlignLeft);
    QCOMPARE(arrowPoints(picture(*ltr), ltr->nextArrowRect(), arrowInk), Qt::AlignRight);
    QCOMPARE(arrowPoints(picture(*rtl), rtl->previousArrowRect(), arrowInk), Qt::AlignRight);
    QCOMPARE(arrowPoints(picture(*rtl), rtl->nextArrowRect(), arrowInk), Qt::AlignLeft);

    rtl->show();
    QVERIFY(QTest::qWaitForWindowExposed(rtl.get()));
    // Wednesday to Friday of one week, whichever day the week starts on.
    QTest::mouseClick(rtl.get(), Qt::LeftButton, Qt::NoModifier, rtl->dayRect(QDate(2025, 12, 17)).center());
    QCOMPARE(rtl->selectedDate(), QDate(2025, 12, 17));
    // Left goes on to the next day, drawn on the left of this one.
    QTest::keyClick(rtl.get(), Qt::Key_Left);
    QCOMPARE(rtl->selectedDate(), QDate(2025, 12, 18));
    QVERIFY(rtl->dayRect(QDate(2025, 12, 18)).left() < rtl->dayRect(QDate(2025, 12, 17)).left());
    QTest::keyClick(rtl.get(), Qt::Key_Right);
    QTest::keyClick(rtl.get(), Qt::Key_Right);
    QCOMPARE(rtl->selectedDate(), QDate(2025, 12, 16));
    QTest::mouseClick(rtl.get(), Qt::LeftButton, Qt::NoModifier, rtl->previousArrowRect().center());
    QCOMPARE(rtl->firstShownMonth(), QDate(2025, 11, 1));
    QTest::mouseClick(rtl.get(), Qt::LeftButton, Qt::NoModifier, rtl->nextArrowRect().center());
    QTest::mouseClick(rtl.get(), Qt::LeftButton, Qt::NoModifier, rtl->nextArrowRect().center());
    QCOMPARE(rtl->firstShownMonth(), QDate(2026, 1, 1));
}

void TestMonthCalendar::weekStartsOnTheLocalesDay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("firstDay");

    QTest::newRow("de_DE") << QStringLiteral("de_DE") << int(Qt::Monday);
    QTest::newRow("en_US") << QStringLiteral("en_US") << int(Qt::Sunday);
}

void TestMonthCalendar::weekStartsOnTheLocalesDay()
{
    QFETCH(QString, locale);
    QFETCH(int, firstDay);

    QLocale::setDefault(QLocale(locale));
    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    QCOMPARE(int(calendar->firstDayOfWeek()), firstDay);

    // Of seven days in a row, the day drawn leftmost is the locale's first day of the week.
    for (const QDate start : {QDate(2025, 12, 8), QDate(2025, 12, 11), QDate(2025, 12, 13)}) {
        QDate leftmost = start;
        for (int i = 1; i < 7; ++i) {
            const QDate day = start.addDays(i);
            if (calendar->dayRect(day).left() < calendar->dayRect(leftmost).left())
                leftmost = day;
        }
        QCOMPARE(leftmost.dayOfWeek(), firstDay);
    }
}

void TestMonthCalendar::weekNumbersTakeAColumn()
{
    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    const QDate day(2025, 12, 16);
    const int withNumbers = calendar->dayRect(day).left() - calendar->monthRect(0).left();
    const int monthWithNumbers = calendar->monthRect(0).width();
    calendar->setWeekNumbers(false);
    const int without = calendar->dayRect(day).left() - calendar->monthRect(0).left();

    // Each row starts with a week number as wide as a day.
    const int dayWidth = calendar->dayRect(day).width();
    QCOMPARE(withNumbers - without, dayWidth);
    QCOMPARE(monthWithNumbers - calendar->monthRect(0).width(), dayWidth);
}

void TestMonthCalendar::coloursAreDrawn()
{
    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    calendar->resize(700, 420); // room to spare around the months
    MonthCalendar::Colors colors = calendar->colors();
    colors.back = QColor(Qt::white);
    colors.text = QColor(Qt::black);
    colors.titleBack = QColor(128, 64, 64);
    colors.titleText = QColor(Qt::white);
    colors.monthBack = QColor(255, 255, 225);
    colors.trailingText = QColor(128, 128, 128);
    calendar->setColors(colors);
    calendar->setToday(DateTimeValue::fromDate(QDate(2030, 1, 1))); // no today circle in view
    const QImage image = picture(*calendar);

    const QRect month = calendar->monthRect(0);
    const QRect title = calendar->titleRect(0);
    QCOMPARE(QColor(image.pixel(title.left() + 1, title.top() + 1)), colors.titleBack);
    QCOMPARE(QColor(image.pixel(month.left() + 1, month.bottom() - 1)), colors.monthBack);
    QCOMPARE(QColor(image.pixel(calendar->contentsRect().left() + 2, month.center().y())), colors.back);
    QVERIFY(month.left() > calendar->contentsRect().left() + 2);

    // The title names the month in white; an in-month day in the text colour; a day of the
    // previous month in grey and not in the text colour.
    QVERIFY(inkIn(image, title.adjusted(30, 0, -30, 0), colors.titleBack).contains(colors.titleText.rgb()));
    const QSet<QRgb> inMonth = inkIn(image, calendar->dayRect(QDate(2025, 12, 10)), colors.monthBack);
    QVERIFY(inMonth.contains(colors.text.rgb()));
    const QDate leading = MonthGrid::firstCellDate(QDate(2025, 12, 1), calendar->firstDayOfWeek());
    const QSet<QRgb> trailing = inkIn(image, calendar->dayRect(leading), colors.monthBack);
    QVERIFY(trailing.contains(colors.trailingText.rgb()));
    QVERIFY(!trailing.contains(colors.text.rgb()));
}

void TestMonthCalendar::unreadableColoursGiveWay_data()
{
    QTest::addColumn<QColor>("monthBack");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("backText");
    QTest::addColumn<QColor>("expectedMarks");    // day names and week numbers
    QTest::addColumn<QColor>("expectedTrailing"); // days of the previous month

    const QColor brown(128, 64, 64);
    const QColor grey(128, 128, 128);
    // Brown reads at 7.5:1 on the pale tooltip yellow, grey at 3.9:1 (greyed days need 3:1).
    QTest::newRow("pale months keep their colours")
        << QColor(255, 255, 225) << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::black) << brown << grey;
    // Brown on black is 2.7:1: the marks take the text colour; grey still reads at 5.3:1.
    QTest::newRow("black months") << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black)
                                  << QColor(Qt::white) << grey;
    // On mid grey neither brown (2.6:1) nor grey (1.4:1) reads.
    QTest::newRow("grey months") << QColor(150, 150, 150) << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::black)
                                 << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("black around the months")
        << QColor(255, 255, 225) << QColor(Qt::black) << QColor(Qt::black) << QColor(Qt::white) << brown << grey;
}

void TestMonthCalendar::unreadableColoursGiveWay()
{
    QFETCH(QColor, monthBack);
    QFETCH(QColor, text);
    QFETCH(QColor, back);
    QFETCH(QColor, backText);
    QFETCH(QColor, expectedMarks);
    QFETCH(QColor, expectedTrailing);

    const auto calendar = makeCalendar(QDate(2025, 12, 16));
    MonthCalendar::Colors colors = calendar->colors();
    colors.back = back;
    colors.backText = backText;
    colors.text = text;
    colors.titleBack = QColor(128, 64, 64);
    colors.titleText = QColor(Qt::white);
    colors.monthBack = monthBack;
    colors.trailingText = QColor(128, 128, 128);
    calendar->setColors(colors);
    const QImage image = picture(*calendar);

    const auto check = [&](const QRect &rect, const QColor &background, const QColor &expected) {
        const QColor found = strongestInk(image, rect, background);
        QVERIFY2(near(found, expected), qPrintable(found.name() + QStringLiteral(", not ") + expected.name()));
    };
    check(calendar->dayNamesRect(0), monthBack, expectedMarks);
    check(calendar->weekNumberRect(0, 1), monthBack, expectedMarks);
    const QDate leading = MonthGrid::firstCellDate(QDate(2025, 12, 1), calendar->firstDayOfWeek());
    check(calendar->dayRect(leading), monthBack, expectedTrailing);
    check(calendar->dayRect(QDate(2025, 12, 10)), monthBack, text);
    // The today line is written on the background around the months.
    check(calendar->todayTextRect(), back, backText);
}

QTEST_MAIN(TestMonthCalendar)
#include "tst_monthcalendar.moc"
