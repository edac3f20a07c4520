// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBoxes.h"

#include "Contrast.h"
#include "GroupHeader.h"
#include "LinkLabel.h"
#include "MonthCalendar.h"
#include "MonthGrid.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include <cmath>

namespace TextBoxes {

namespace {

using Kind = TextBox::Kind;

QPalette::ColorGroup groupOf(const QWidget *widget)
{
    if (!widget->isEnabled())
        return QPalette::Disabled;
    return widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

double pairRatio(const QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole background)
{
    const QPalette palette = widget->palette();
    const QPalette::ColorGroup group = groupOf(widget);
    return Contrast::ratio(palette.color(group, text).rgb(), palette.color(group, background).rgb());
}

// The palette's own text colour for a surface of colour `surface`, and its contrast; 0 when the
// surface is no colour of the palette's (or of the tooltips').
double surfaceRatio(const QWidget *widget, const QColor &surface)
{
    const QPalette::ColorGroup group = groupOf(widget);
    const QPalette palettes[] = {widget->palette(), QToolTip::palette()};
    // clang-format off
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::ToolTipText, QPalette::ToolTipBase}, {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},       {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight}};
    for (const QPalette &palette : palettes) {
        for (const auto &[text, background] : pairs) {
            if (palette.color(group, background).rgb() == surface.rgb())
                return Contrast::ratio(palette.color(group, text).rgb(), surface.rgb());
        }
    }
    return 0;
}

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

int mnemonicFlag(const QWidget *widget)
{
    return widget->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, widget) ? Qt::TextShowMnemonic
                                                                                     : Qt::TextHideMnemonic;
}

QString nameOf(const QWidget *widget)
{
    // A spin box's or date field's own line edit goes by the field's name.
    if (qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()))
        return widget->parentWidget()->objectName();
    return widget->objectName();
}

void addCalendar(QWidget *window, const MonthCalendar *calendar, QList<TextBox> &out)
{
    const MonthCalendar::Colors colors = calendar->colors();
    const QLocale locale = calendar->locale();
    const QPoint origin = calendar->mapTo(window, QPoint(0, 0));
    const QString name = calendar->objectName();
    const QFont font = calendar->font();
    const auto add = [&](const QString &part, const QRect &box, const QString &text, const QFont &textFont,
                         Kind kind, double paletteRatio) {
        out.append({name + QLatin1Char(' ') + part, box.translated(origin), text, textFont, Qt::AlignCenter, kind,
                    paletteRatio});
    };
    // clang-format on

    const int months = calendar->shownMonthCount();
    const QDate first = calendar->firstShownMonth();
    const Qt::DayOfWeek firstDay = calendar->firstDayOfWeek();
    for (int i = 0; i < months; ++i) {
        const QDate month = first.addMonths(i);
        const QString title = locale.standaloneMonthName(month.month()) + QLatin1Char(' ')
            + QString::number(month.year());
        // The scroll arrows, in the first title and the last of the top row, are no text.
        QRect titleBox = calendar->titleRect(i);
        if (titleBox.intersects(calendar->previousArrowRect()))
            titleBox.setLeft(calendar->previousArrowRect().right() + 1);
        if (titleBox.intersects(calendar->nextArrowRect()))
            titleBox.setRight(calendar->nextArrowRect().left() - 1);
        add(QStringLiteral("title ") + title, titleBox, title, bold(font), Kind::Text, 0);

        const QRect names = calendar->dayNamesRect(i);
        const int cellWidth = names.width() / MonthGrid::Columns;
        for (int column = 0; column < MonthGrid::Columns; ++column) {
            const int day = (int(firstDay) - 1 + column) % 7 + 1;
            add(QStringLiteral("day name %1 of %2").arg(column + 1).arg(title),
                QRect(names.left() + column * cellWidth, names.top(), cellWidth, names.height()),
                locale.standaloneDayName(day, QLocale::NarrowFormat), font, Kind::Text, 0);
        }

        const QDate firstCell = MonthGrid::firstCellDate(month, firstDay);
        for (int row = 0; row < MonthGrid::Rows; ++row) {
            bool rowDrawn = false;
            for (int column = 0; column < MonthGrid::Columns; ++column) {
                const QDate date = firstCell.addDays(row * MonthGrid::Columns + column);
                const QRect cell = calendar->dayRect(date);
                const bool inMonth = MonthGrid::monthOf(date) == month;
                // A day of a neighbouring month drawn here (dayRect finds the month it is drawn in).
                if (cell.isNull() || (!inMonth && calendar->isMonthShown(date)))
                    continue;
                rowDrawn = true;
                const bool selected = date == calendar->selectedDate();
                // A selected day is written on the highlight, which leaves the cell's edges free.
                const QRect box = selected ? cell.adjusted(1, 0, -1, 0) : cell;
                const double ratio = selected ? pairRatio(calendar, QPalette::HighlightedText, QPalette::Highlight)
                                              : surfaceRatio(calendar, colors.monthBack);
                add(QStringLiteral("day %1%2")
                        .arg(date.toString(Qt::ISODate), selected ? QStringLiteral(" (selected)") : QString()),
                    box, locale.toString(date.day()), font, inMonth ? Kind::Text : Kind::Subdued, ratio);
            }
            const QRect week = calendar->weekNumberRect(i, row);
            if (rowDrawn && !week.isNull()) {
                const QString number = locale.toString(MonthGrid::weekNumber(firstCell.addDays(row * 7)));
                add(QStringLiteral("week %1 of %2").arg(number, title), week, number, font, Kind::Text, 0);
            }
        }
    }
    add(QStringLiteral("today line"), calendar->todayTextRect(), calendar->todayText(), bold(font), Kind::Text,
        surfaceRatio(calendar, colors.back));
}

void collect(QWidget *window, QWidget *parent, QList<TextBox> &out)
{
    const auto children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *widget : children) {
        if (widget->isWindow() || !widget->isVisibleTo(window))
            continue;
        const Kind kind = widget->isEnabled() ? Kind::Text : Kind::Disabled;
        const auto add = [&](const QRect &box, const QString &text, int flags, double paletteRatio) {
            out.append({nameOf(widget), QRect(widget->mapTo(window, box.topLeft()), box.size()), text, widget->font(),
                        flags, kind, paletteRatio});
        };
        if (auto *calendar = qobject_cast<MonthCalendar *>(widget)) {
            addCalendar(window, calendar, out);
            continue;
        }
        if (auto *header = qobject_cast<GroupHeader *>(widget)) {
            add(header->captionRect(), header->caption(), Qt::AlignCenter,
                pairRatio(widget, QPalette::WindowText, QPalette::Window));
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A link's colour is its own, not the palette's.
            const double ratio =
                qobject_cast<LinkLabel *>(widget) ? 0 : pairRatio(widget, QPalette::WindowText, QPalette::Window);
            if (!label->text().isEmpty())
                add(label->contentsRect(), label->text(), int(label->alignment()), ratio);
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (button->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            add(contents, button->text(), Qt::AlignCenter | mnemonicFlag(button),
                pairRatio(widget, QPalette::ButtonText, QPalette::Button));
        } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            const QRect contents = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
            add(contents, check->text(), Qt::AlignLeft | Qt::AlignVCenter | mnemonicFlag(check),
                pairRatio(widget, QPalette::WindowText, QPalette::Window));
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                                               : 0;
            const QMargins margins = edit->textMargins();
            const QRect contents = edit->rect().adjusted(frame + margins.left(), frame + margins.top(),
                                                         -frame - margins.right(), -frame - margins.bottom());
            if (!edit->text().isEmpty())
                add(contents, edit->displayText(), int(edit->alignment()),
                    pairRatio(widget, QPalette::Text, QPalette::Base));
        }
        collect(window, widget, out);
    }
}

int chebyshev(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

QList<TextBox> of(QWidget *window)
{
    QList<TextBox> boxes;
    collect(window, window, boxes);
    return boxes;
}

Ink measure(const QImage &rendering, const QRect &box)
{
    const QImage image = rendering.format() == QImage::Format_RGB32 ? rendering
                                                                    : rendering.convertToFormat(QImage::Format_RGB32);
    const qreal dpr = rendering.devicePixelRatio();
    // Only device pixels wholly inside the box: a neighbour's edge must not slip in.
    const int left = int(std::ceil(box.left() * dpr));
    const int top = int(std::ceil(box.top() * dpr));
    const int right = int(std::floor((box.right() + 1) * dpr)) - 1;
    const int bottom = int(std::floor((box.bottom() + 1) * dpr)) - 1;
    const QRect device = QRect(QPoint(left, top), QPoint(right, bottom)) & image.rect();
    Ink ink;
    if (device.isEmpty())
        return ink;

    QHash<QRgb, int> counts;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x)
            ++counts[reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] | 0xff000000u];
    }
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ink.background = it.key();
        }
    }
    ink.ink = ink.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = Contrast::ratio(it.key(), ink.background);
        if (ratio > ink.ratio) {
            ink.ratio = ratio;
            ink.ink = it.key();
        }
    }
    const int full = chebyshev(ink.ink, ink.background);
    if (full == 0)
        return ink;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (4 * chebyshev(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x], ink.background) >= full)
                ink.extent |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QSize unclippedExtent(const TextBox &box, qreal devicePixelRatio)
{
    constexpr int Room = 20;
    const int flags = (box.flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) | Qt::AlignLeft | Qt::AlignTop;
    const QRect needed = QFontMetrics(box.font).boundingRect(QRect(0, 0, 100000, 1000), flags, box.text);
    const QSize logical = needed.size() + QSize(2 * Room, 2 * Room);
    QImage image(QSizeF(logical * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(box.font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(Room, Room), needed.size()), flags, box.text);
    }
    return measure(image, QRect(QPoint(0, 0), logical)).extent.size();
}

QString describe(const TextBox &box)
{
    return QStringLiteral("%1 \"%2\"").arg(box.control, box.text);
}

} // namespace TextBoxes
