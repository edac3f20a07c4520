// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDate>
#include <QFrame>

// A single-selection month calendar over date-time values. It shows as many whole months side
// by side and above each other as its area holds (at least one), each under a title band with
// its month and year, optionally with ISO week numbers; days of the neighbouring months lead the
// first month and trail the last one. Today's day is circled and named on a line at the foot.
// Weeks start on the day the widget's locale names. The arrows in the titles move the view by
// one month; clicks and keys select days and scroll the view to keep the selection in sight.
class MonthCalendar : public QFrame
{
    Q_OBJECT
public:
    // Texts and marks keep their colours where they read on what they are drawn on. Where the
    // title colour does not (4.5:1) on a month's background, the day names, week numbers and
    // today marks take the text colour, and so do days of the neighbouring months that fall
    // below 3:1; the today mark on the background around the months takes backText.
    struct Colors
    {
        QColor back;         // around and between the months
        QColor text;         // day numbers inside a month, on monthBack
        QColor titleBack;    // title bands, day names, week numbers and the today mark
        QColor titleText;    // month and year in the titles, scroll arrows
        QColor monthBack;    // inside each month
        QColor trailingText; // days of the neighbouring months
        QColor backText;     // the today line, on back
    };

    explicit MonthCalendar(QWidget *parent = nullptr);

    // The selected day. Writing selects the value's day and brings its month into view, as the
    // first month shown, when it is not in view already; reading gives the selected day as a
    // whole day.
    void setDateFirst(double value);
    double dateFirst() const;
    QDate selectedDate() const { return m_selected; }

    // The date the calendar circles and names as today. Reading gives the value last written.
    void setToday(double value);
    double today() const { return m_today; }
    QDate todayDate() const;
    QString todayText() const; // the words on the today line
    // A day named in full, as a screen reader hears it ("Thursday, 17 December 2026").
    QString dayName(QDate day) const;

    void setWeekNumbers(bool shown);
    bool weekNumbers() const { return m_weekNumbers; }

    Colors colors() const { return m_colors; }
    void setColors(const Colors &colors);

    Qt::DayOfWeek firstDayOfWeek() const;

    // The months in view: the first of the first month, and how many follow from it.
    QDate firstShownMonth() const { return m_firstMonth; }
    int shownMonthCount() const;
    bool isMonthShown(QDate date) const;
    QDate shownMonth(int index) const;   // the first of the month at `index` in the view
    QString monthTitle(int index) const; // its month and year, as its title says them

    // The grid of the month at `index`: the day in a cell, the weekday of a column, and whether
    // a day is drawn there (days of the neighbouring months only lead the first month and
    // trail the last).
    QDate cellDate(int index, int row, int column) const;
    Qt::DayOfWeek dayOfColumn(int column) const;
    bool isDayDrawn(int index, QDate date) const;

    // What clicks do, for those who act without the mouse (a screen reader): the title arrows
    // move the view by `months`; a day's cell selects its day.
    void scrollBy(int months);
    void selectDay(QDate date);

    // Where things are drawn, in widget coordinates; a null rectangle when not drawn.
    QRect monthRect(int index) const;
    QRect titleRect(int index) const;
    QRect dayRect(QDate date) const;
    QRect cellRect(int index, int cellNumber) const; // a cell of the grid of the month at `index`
    QRect previousArrowRect() const;
    QRect nextArrowRect() const;
    QRect todayLineRect() const;
    QRect dayNamesRect(int index) const;            // the row of day names under a title
    QRect dayNameRect(int index, int column) const; // one day name in that row
    QRect weekNumberRect(int index, int row) const; // where a row's week number is written
    QRect todayTextRect() const;                    // the words of the today line
    QDate dateAt(QPoint pos) const;                 // invalid where no day is drawn

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user selected another day by mouse or keyboard.
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Layout
    {
        int cellWidth = 0;
        int cellHeight = 0;
        int titleHeight = 0;
        int weekWidth = 0;
        int monthWidth = 0;
        int monthHeight = 0;
        int todayHeight = 0;
        int columns = 1;
        int rows = 1;
        QPoint origin;
    };

    // `rect`, laid out as read from the left, where it is drawn: reflected within `within` when
    // the calendar reads from the right, so that the first month, the first day of the week
    // and the week numbers stand on the right.
    QRect visual(const QRect &rect, const QRect &within) const;
    Layout computeLayout() const;
    const Layout &layout() const;
    void relayout();
    QRect todayMarkRect() const;
    QColor marksOnMonth() const;
    void paintMonth(QPainter &painter, int index);
    void paintArrow(QPainter &painter, const QRect &rect, bool pointsLeft);
    void paintTodayLine(QPainter &painter);
    void userSelect(QDate date);
    void moveView(QDate firstMonth);
    void moveSelection(QDate date);

    mutable Layout m_layout;
    mutable QSize m_layoutSize;
    mutable bool m_layoutDirty = true;
    QDate m_selected;
    QDate m_firstMonth;
    double m_today;
    bool m_weekNumbers = false;
    Colors m_colors;
};
