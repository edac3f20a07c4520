// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonthCalendar.h"

#include "Contrast.h"
#include "DateTimeValue.h"
#include "MonthCalendarListener.h"
#include "MonthGrid.h"
#include "RegionalFormats.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

constexpr int Margin = 2; // inside the sunken edge
constexpr int Pad = 3;    // inside a month, around its grid
constexpr int Gap = 6;    // between neighbouring months
constexpr int Rule = 3;   // room for the line under the day names

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

// `wanted` where it reaches `floor` on `background`; otherwise `readable`, the text colour that
// goes with that background.
QColor legibleOn(const QColor &wanted, const QColor &background, const QColor &readable, double floor)
{
    return Contrast::ratio(wanted.rgb(), background.rgb()) >= floor ? wanted : readable;
}

// Days of other months are greyed on purpose; they need to stay legible, not stand out.
constexpr double SubduedText = 3.0;

// The calendar's accessible interface, which hears of its changes; nothing is made or told while
// no screen reader listens.
MonthCalendarListener *listenerOf(MonthCalendar *calendar)
{
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<MonthCalendarListener *>(QAccessible::queryAccessibleInterface(calendar));
}

void tellChanged(MonthCalendar *calendar)
{
    if (MonthCalendarListener *listener = listenerOf(calendar))
        listener->calendarChanged();
}

} // namespace

MonthCalendar::MonthCalendar(QWidget *parent)
    : QFrame(parent)
{
    RegionalFormats::useTime(this);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    const QPalette pal = palette();
    m_colors = {
        pal.color(QPalette::Base),                     // back
        pal.color(QPalette::Text),                     // text
        pal.color(QPalette::Highlight),                // titleBack
        QColor(Qt::white),                             // titleText
        pal.color(QPalette::Base),                     // monthBack
        pal.color(QPalette::Disabled, QPalette::Text), // trailingText
        pal.color(QPalette::Text),                     // backText
    };

    const QDateTime now = QDateTime::currentDateTime();
    m_today = DateTimeValue::fromDateTime(now);
    m_selected = now.date();
    m_firstMonth = MonthGrid::monthOf(m_selected);
    relayout();
}

void MonthCalendar::setDateFirst(double value)
{
    const QDate date = DateTimeValue::toDate(value);
    if (!date.isValid())
        return;
    if (!isMonthShown(date))
        moveView(MonthGrid::monthOf(date));
    moveSelection(date);
}

double MonthCalendar::dateFirst() const
{
    return DateTimeValue::fromDate(m_selected);
}

void MonthCalendar::setToday(double value)
{
    m_today = value;
    update();
    tellChanged(this);
}

QDate MonthCalendar::todayDate() const
{
    return DateTimeValue::toDate(m_today);
}

QString MonthCalendar::todayText() const
{
    return tr("Today: %1").arg(RegionalFormats::shownDigits(locale().toString(todayDate(), QLocale::ShortFormat)));
}

QString MonthCalendar::dayName(QDate day) const
{
    return locale().toString(day, QLocale::LongFormat);
}

void MonthCalendar::setWeekNumbers(bool shown)
{
    if (m_weekNumbers == shown)
        return;
    m_weekNumbers = shown;
    relayout();
    updateGeometry();
}

void MonthCalendar::setColors(const Colors &colors)
{
    m_colors = colors;
    update();
}

Qt::DayOfWeek MonthCalendar::firstDayOfWeek() const
{
    return locale().firstDayOfWeek();
}

int MonthCalendar::shownMonthCount() const
{
    return layout().columns * layout().rows;
}

QDate MonthCalendar::shownMonth(int index) const
{
    return m_firstMonth.addMonths(index);
}

QString MonthCalendar::monthTitle(int index) const
{
    const QDate month = shownMonth(index);
    return locale().standaloneMonthName(month.month()) + QLatin1Char(' ')
        + RegionalFormats::shownDigits(QString::number(month.year()));
}

QDate MonthCalendar::cellDate(int index, int row, int column) const
{
    return MonthGrid::firstCellDate(shownMonth(index), firstDayOfWeek()).addDays(row * MonthGrid::Columns + column);
}

Qt::DayOfWeek MonthCalendar::dayOfColumn(int column) const
{
    return Qt::DayOfWeek((int(firstDayOfWeek()) - 1 + column) % 7 + 1);
}

bool MonthCalendar::isMonthShown(QDate date) const
{
    const QDate month = MonthGrid::monthOf(date);
    return month >= m_firstMonth && month <= shownMonth(shownMonthCount() - 1);
}

bool MonthCalendar::isDayDrawn(int index, QDate date) const
{
    // Neighbouring days lead the first month and trail the last; between two months shown
    // side by side they would only repeat days drawn next door.
    const QDate month = shownMonth(index);
    const QDate next = month.addMonths(1);
    if (date >= month && date < next)
        return true;
    if (date < month)
        return index == 0;
    return index == shownMonthCount() - 1;
}

MonthCalendar::Layout MonthCalendar::computeLayout() const
{
    Layout l;
    const QFontMetrics fm(font());
    const QFontMetrics bold(boldOf(font()));
    int widest = fm.horizontalAdvance(QStringLiteral("00"));
    for (int day = 1; day <= 7; ++day)
        widest = std::max(widest, fm.horizontalAdvance(locale().standaloneDayName(day, QLocale::NarrowFormat)));
    l.cellWidth = widest + 10;
    l.cellHeight = fm.height() + 2;
    l.titleHeight = bold.height() + 6;
    l.weekWidth = m_weekNumbers ? l.cellWidth : 0;
    l.monthWidth = 2 * Pad + l.weekWidth + MonthGrid::Columns * l.cellWidth;
    l.monthHeight = l.titleHeight + Pad + l.cellHeight + Rule + MonthGrid::Rows * l.cellHeight + Pad;
    l.todayHeight = bold.height() + 4;

    const QRect area = contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
    const MonthGrid::Fit fit = MonthGrid::monthsThatFit(QSize(area.width(), area.height() - l.todayHeight),
                                                        QSize(l.monthWidth, l.monthHeight), Gap);
    l.columns = fit.columns;
    l.rows = fit.rows;

    const int blockWidth = l.columns * l.monthWidth + (l.columns - 1) * Gap;
    const int blockHeight = l.rows * l.monthHeight + (l.rows - 1) * Gap + l.todayHeight;
    l.origin = QPoint(area.left() + std::max(0, (area.width() - blockWidth) / 2),
                      area.top() + std::max(0, (area.height() - blockHeight) / 2));
    return l;
}

void MonthCalendar::relayout()
{
    m_layoutDirty = true;
    update();
}

const MonthCalendar::Layout &MonthCalendar::layout() const
{
    // A hidden widget hears of its resizing only when shown; the size is checked here instead.
    if (m_layoutDirty || m_layoutSize != size()) {
        m_layout = computeLayout();
        m_layoutSize = size();
        m_layoutDirty = false;
    }
    return m_layout;
}

QRect MonthCalendar::visual(const QRect &rect, const QRect &within) const
{
    if (!isRightToLeft())
        return rect;
    return QRect(within.left() + within.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

QRect MonthCalendar::monthRect(int index) const
{
    if (index < 0 || index >= shownMonthCount())
        return QRect();
    const int row = index / layout().columns;
    const int column = index % layout().columns;
    return visual(QRect(layout().origin.x() + column * (layout().monthWidth + Gap),
                        layout().origin.y() + row * (layout().monthHeight + Gap), layout().monthWidth,
                        layout().monthHeight),
                  rect());
}

QRect MonthCalendar::titleRect(int index) const
{
    const QRect month = monthRect(index);
    if (month.isNull())
        return QRect();
    return QRect(month.left(), month.top(), month.width(), layout().titleHeight);
}

QRect MonthCalendar::dayNamesRect(int index) const
{
    const QRect month = monthRect(index);
    return visual(QRect(month.left() + Pad + layout().weekWidth, month.top() + layout().titleHeight + Pad,
                        MonthGrid::Columns * layout().cellWidth, layout().cellHeight),
                  month);
}

QRect MonthCalendar::dayNameRect(int index, int column) const
{
    const QRect header = dayNamesRect(index);
    return visual(
        QRect(header.left() + column * layout().cellWidth, header.top(), layout().cellWidth, layout().cellHeight),
        header);
}

QRect MonthCalendar::cellRect(int index, int cellNumber) const
{
    const QRect header = dayNamesRect(index);
    const int row = cellNumber / MonthGrid::Columns;
    const int column = cellNumber % MonthGrid::Columns;
    return visual(QRect(header.left() + column * layout().cellWidth,
                        header.bottom() + 1 + Rule + row * layout().cellHeight, layout().cellWidth,
                        layout().cellHeight),
                  header);
}

QRect MonthCalendar::weekNumberRect(int index, int row) const
{
    if (!m_weekNumbers || index < 0 || index >= shownMonthCount() || row < 0 || row >= MonthGrid::Rows)
        return QRect();
    const QRect month = monthRect(index);
    const int top = cellRect(index, row * MonthGrid::Columns).top();
    // Ahead of the days, short of the line that parts the numbers from them.
    return visual(QRect(month.left() + Pad, top, layout().weekWidth - 3, layout().cellHeight), month);
}

QRect MonthCalendar::dayRect(QDate date) const
{
    for (int i = 0; i < shownMonthCount(); ++i) {
        const qint64 n = MonthGrid::firstCellDate(shownMonth(i), firstDayOfWeek()).daysTo(date);
        if (n >= 0 && n < MonthGrid::Rows * MonthGrid::Columns && isDayDrawn(i, date))
            return cellRect(i, int(n));
    }
    return QRect();
}

QDate MonthCalendar::dateAt(QPoint pos) const
{
    for (int i = 0; i < shownMonthCount(); ++i) {
        for (int n = 0; n < MonthGrid::Rows * MonthGrid::Columns; ++n) {
            if (!cellRect(i, n).contains(pos))
                continue;
            const QDate date = MonthGrid::firstCellDate(shownMonth(i), firstDayOfWeek()).addDays(n);
            return isDayDrawn(i, date) ? date : QDate();
        }
    }
    return QDate();
}

QRect MonthCalendar::previousArrowRect() const
{
    // At the start of the first title: on the left, or on the right when read from the right.
    const QRect title = titleRect(0);
    const int size = title.height() - 6;
    return visual(QRect(title.left() + Pad, title.top() + 3, size, size), title);
}

QRect MonthCalendar::nextArrowRect() const
{
    // The arrow sits in the last title of the top row.
    const QRect title = titleRect(layout().columns - 1);
    const int size = title.height() - 6;
    return visual(QRect(title.right() - Pad - size + 1, title.top() + 3, size, size), title);
}

QRect MonthCalendar::todayLineRect() const
{
    const int blockWidth = layout().columns * layout().monthWidth + (layout().columns - 1) * Gap;
    const int top = layout().origin.y() + layout().rows * layout().monthHeight + (layout().rows - 1) * Gap;
    return visual(QRect(layout().origin.x(), top, blockWidth, layout().todayHeight), rect());
}

QSize MonthCalendar::sizeHint() const
{
    const Layout l = computeLayout();
    const int edges = 2 * (frameWidth() + Margin);
    return QSize(l.monthWidth + edges, l.monthHeight + l.todayHeight + edges);
}

QSize MonthCalendar::minimumSizeHint() const
{
    return sizeHint();
}

void MonthCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    painter.fillRect(contentsRect(), m_colors.back);
    for (int i = 0; i < shownMonthCount(); ++i)
        paintMonth(painter, i);
    // The arrows point the way the months run: backwards is to the right when read from the right.
    paintArrow(painter, previousArrowRect(), !isRightToLeft());
    paintArrow(painter, nextArrowRect(), isRightToLeft());
    paintTodayLine(painter);
    drawFrame(&painter);
}

QColor MonthCalendar::marksOnMonth() const
{
    return legibleOn(m_colors.titleBack, m_colors.monthBack, m_colors.text, Contrast::ReadableText);
}

void MonthCalendar::paintMonth(QPainter &painter, int index)
{
    const QDate month = shownMonth(index);
    const QRect area = monthRect(index);
    painter.fillRect(area, m_colors.monthBack);

    const QRect title = titleRect(index);
    painter.fillRect(title, m_colors.titleBack);
    painter.setFont(boldOf(font()));
    painter.setPen(m_colors.titleText);
    painter.drawText(title, Qt::AlignCenter, monthTitle(index));
    painter.setFont(font());

    const int cellHeight = layout().cellHeight;
    const QRect header = dayNamesRect(index);
    const Qt::DayOfWeek firstDay = firstDayOfWeek();
    const QColor marks = marksOnMonth();
    const QColor trailing = legibleOn(m_colors.trailingText, m_colors.monthBack, m_colors.text, SubduedText);
    painter.setPen(marks);
    for (int column = 0; column < MonthGrid::Columns; ++column)
        painter.drawText(dayNameRect(index, column), Qt::AlignCenter,
                         locale().standaloneDayName(dayOfColumn(column), QLocale::NarrowFormat));
    const int gridTop = header.bottom() + 1 + Rule;
    const int gridBottom = gridTop + MonthGrid::Rows * cellHeight - 1;
    painter.setPen(m_colors.text);
    const QRect rule = visual(QRect(area.left() + Pad, gridTop - 2, layout().weekWidth + header.width(), 1), area);
    painter.drawLine(rule.left(), rule.top(), rule.right(), rule.top());
    if (m_weekNumbers) {
        const QRect parting = visual(QRect(area.left() + Pad + layout().weekWidth - 2, gridTop, 1, 1), area);
        painter.drawLine(parting.left(), gridTop, parting.left(), gridBottom);
    }

    const QDate first = MonthGrid::firstCellDate(month, firstDay);
    const QDate today = todayDate();
    const QPalette pal = palette();
    for (int row = 0; row < MonthGrid::Rows; ++row) {
        bool rowDrawn = false;
        for (int column = 0; column < MonthGrid::Columns; ++column) {
            const int n = row * MonthGrid::Columns + column;
            const QDate date = first.addDays(n);
            if (!isDayDrawn(index, date))
                continue;
            rowDrawn = true;
            const QRect cell = cellRect(index, n);
            const bool inMonth = date.month() == month.month() && date.year() == month.year();
            if (date == m_selected) {
                painter.fillRect(cell.adjusted(1, 0, -1, 0), pal.color(QPalette::Highlight));
                painter.setPen(pal.color(QPalette::HighlightedText));
            } else {
                painter.setPen(inMonth ? m_colors.text : trailing);
            }
            painter.drawText(cell, Qt::AlignCenter, RegionalFormats::shownDigits(locale().toString(date.day())));
            if (date == today) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(marks, 1.5));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(QRectF(cell).adjusted(0.75, 0.75, -0.75, -0.75));
                painter.restore();
            }
            if (date == m_selected && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = cell.adjusted(1, 0, -1, 0);
                focus.backgroundColor = pal.color(QPalette::Highlight);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            }
        }
        if (m_weekNumbers && rowDrawn) {
            painter.setPen(marks);
            painter.drawText(
                weekNumberRect(index, row), Qt::AlignCenter,
                RegionalFormats::shownDigits(locale().toString(MonthGrid::weekNumber(first.addDays(row * 7)))));
        }
    }
}

void MonthCalendar::paintArrow(QPainter &painter, const QRect &rect, bool pointsLeft)
{
    const QRectF r = QRectF(rect).adjusted(rect.width() * 0.25, rect.height() * 0.15, -rect.width() * 0.25,
                                           -rect.height() * 0.15);
    QPolygonF triangle;
    if (pointsLeft)
        triangle << QPointF(r.left(), r.center().y()) << r.topRight() << r.bottomRight();
    else
        triangle << QPointF(r.right(), r.center().y()) << r.topLeft() << r.bottomLeft();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colors.titleText);
    painter.drawPolygon(triangle);
    painter.restore();
}

QRect MonthCalendar::todayMarkRect() const
{
    const QRect line = todayLineRect();
    return visual(QRect(line.left() + Pad, line.top() + 2, layout().cellWidth, line.height() - 4), line);
}

QRect MonthCalendar::todayTextRect() const
{
    // From a little past the mark to the end of the line; reflecting the mark back gives its
    // place as laid out from the left.
    const QRect line = todayLineRect();
    const QRect mark = visual(todayMarkRect(), line);
    return visual(line.adjusted(mark.right() + 6 - line.left(), 0, 0, 0), line);
}

void MonthCalendar::paintTodayLine(QPainter &painter)
{
    const QRect mark = todayMarkRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(legibleOn(m_colors.titleBack, m_colors.back, m_colors.backText, Contrast::ReadableText), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(mark).adjusted(0.75, 0.75, -0.75, -0.75));
    painter.restore();
    painter.setFont(boldOf(font()));
    painter.setPen(m_colors.backText);
    painter.drawText(todayTextRect(), Qt::AlignLeft | Qt::AlignVCenter, todayText());
    painter.setFont(font());
}

void MonthCalendar::scrollBy(int months)
{
    moveView(m_firstMonth.addMonths(months));
}

void MonthCalendar::selectDay(QDate date)
{
    userSelect(date);
}

void MonthCalendar::moveView(QDate firstMonth)
{
    if (firstMonth == m_firstMonth)
        return;
    m_firstMonth = firstMonth;
    update();
    tellChanged(this);
}

void MonthCalendar::moveSelection(QDate date)
{
    if (date == m_selected)
        return;
    m_selected = date;
    update();
    tellChanged(this);
}

void MonthCalendar::userSelect(QDate date)
{
    if (!date.isValid())
        return;
    // Scroll no further than needed to bring the day's month into view.
    const QDate month = MonthGrid::monthOf(date);
    if (month < m_firstMonth)
        moveView(month);
    else if (month > shownMonth(shownMonthCount() - 1))
        moveView(month.addMonths(-(shownMonthCount() - 1)));
    const bool changed = date != m_selected;
    moveSelection(date);
    if (changed)
        emit selectionChanged();
}

void MonthCalendar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (previousArrowRect().contains(pos))
        scrollBy(-1);
    else if (nextArrowRect().contains(pos))
        scrollBy(1);
    else if (todayLineRect().contains(pos))
        userSelect(todayDate());
    else
        userSelect(dateAt(pos));
    event->accept();
}

void MonthCalendar::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with the button held moves the selection over the days of the months in view.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QDate date = dateAt(event->position().toPoint());
    if (date.isValid() && isMonthShown(date))
        userSelect(date);
}

void MonthCalendar::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Left and Right go the way the days are laid out: read from the right, the next is on the left.
    const int ahead = isRightToLeft() ? -1 : 1;
    QDate date = m_selected;
    switch (event->key()) {
    case Qt::Key_Left:
        date = date.addDays(-ahead);
        break;
    case Qt::Key_Right:
        date = date.addDays(ahead);
        break;
    case Qt::Key_Up:
        date = date.addDays(-7);
        break;
    case Qt::Key_Down:
        date = date.addDays(7);
        break;
    case Qt::Key_PageUp:
        date = control ? date.addYears(-1) : date.addMonths(-1);
        break;
    case Qt::Key_PageDown:
        date = control ? date.addYears(1) : date.addMonths(1);
        break;
    case Qt::Key_Home:
        date = MonthGrid::monthOf(date);
        break;
    case Qt::Key_End:
        date = MonthGrid::monthOf(date).addMonths(1).addDays(-1);
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    userSelect(date);
    event->accept();
}

void MonthCalendar::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    if (MonthCalendarListener *listener = listenerOf(this))
        listener->calendarFocusEntered();
}

void MonthCalendar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    relayout();
}

void MonthCalendar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::LocaleChange:
    case QEvent::StyleChange:
        relayout();
        updateGeometry();
        tellChanged(this); // day and month names
        break;
    case QEvent::LayoutDirectionChange:
        update();
        break;
    default:
        break;
    }
}
