// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBuilder.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace WindowBuilder {

namespace {

constexpr int Gap = 3;
constexpr int NarrowestStretch = 75;

// Sets `control` in the widest font stretch, from 99% down, at which `needed()` (what the
// control needs in its font of the moment) is no more than `room`; `textWidth(font)` is the
// width of its caption alone in `font`. A caption narrows about in proportion to its stretch,
// so from each width measured the stretches at which it would still be a pixel too wide are
// passed over: every stretch tried loads a font of its own, and trying them one by one cost
// start-up a dozen font loads. Below the narrowest stretch it stays too wide.
template <typename Needed, typename TextWidth>
void narrowToFit(QWidget *control, qreal room, Needed needed, TextWidth textWidth)
{
    if (needed() <= room)
        return;
    const QFont natural = control->font();
    int stretch = 100;
    qreal width = textWidth(natural);
    while (stretch > NarrowestStretch) {
        const qreal proportional = width > 0 ? stretch * (room + 1) / width : 0;
        stretch = static_cast<int>(qBound<qreal>(NarrowestStretch, proportional, stretch - 1));
        QFont narrower = natural;
        narrower.setStretch(stretch);
        control->setFont(narrower);
        if (needed() <= room)
            break;
        width = textWidth(narrower);
    }
}

qreal captionWidth(const QFont &font, const QString &text, int flags = 0)
{
    return QFontMetricsF(font).size(flags, text).width();
}

} // namespace

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &stored,
                  const QFont *font, int rightLimit)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (font)
        label->setFont(*font);
    const long long room = static_cast<long long>(rightLimit) - Gap - stored.left();
    narrowToFit(
        label, static_cast<qreal>(room), [label] { return label->sizeHint().width(); },
        [&text](const QFont &at) { return captionWidth(at, text); });
    const QSize needed = label->sizeHint();
    label->setGeometry(stored.left(), stored.top(), qMax(stored.width(), needed.width()),
                       qMax(stored.height(), needed.height()));
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                        bool autoDefault)
{
    auto *button = placed(new QPushButton(caption, parent), name, geometry);
    button->setAutoDefault(autoDefault);
    button->setDefault(false);
    fitCaption(button);
    return button;
}

int buttonTextRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle *style = button->style();
    const int around = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    return button->width() - around;
}

qreal buttonTextWidth(const QPushButton *button)
{
    return captionWidth(button->font(), button->text(), Qt::TextShowMnemonic);
}

void fitCaption(QPushButton *button)
{
    const QString text = button->text();
    narrowToFit(
        button, buttonTextRoom(button), [button] { return std::ceil(buttonTextWidth(button)); },
        [&text](const QFont &at) { return captionWidth(at, text, Qt::TextShowMnemonic); });
}

void fitCheckBox(QCheckBox *box, int rightLimit)
{
    const int room = rightLimit - Gap - box->x();
    const QString text = box->text();
    narrowToFit(
        box, room, [box] { return box->sizeHint().width(); },
        [&text](const QFont &at) { return captionWidth(at, text, Qt::TextShowMnemonic); });
    box->resize(qBound(box->width(), box->sizeHint().width(), room), box->height());
}

} // namespace WindowBuilder
