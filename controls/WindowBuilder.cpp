// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBuilder.h"

#include <QCheckBox>
#include <QFont>
#include <QFontInfo>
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

// How far a caption's advance at one stretch can fall short of its advance at another, scaled
// in proportion: a share of it, and a sixteenth of a pixel. In the face the caption has at its
// natural width Qt narrows the face itself, sized in 64ths of a pixel; a narrower face of the
// family, which Qt stretches from its own width in whole percent, strays further.
constexpr qreal SameFaceShortfall = 0.003;
constexpr qreal OtherFaceShortfall = 0.01;
constexpr qreal ShortfallPixels = 0.0625;

// The face that Qt draws `font` in: its family may be a stand-in, and a narrowed font may be
// drawn in a narrower face of that family.
QString faceOf(const QFont &font)
{
    const QFontInfo info(font);
    return info.family() + u'\n' + info.styleName();
}

qreal captionWidth(const QFont &font, const QString &text, int flags = 0)
{
    return QFontMetricsF(font).size(flags, text).width();
}

// A caption's line as drawn when & marks its shortcut letter: "&&" stands for "&", and any other
// & is not drawn.
QString withoutMnemonics(const QString &line)
{
    QString shown;
    shown.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'&' && ++i == line.size())
            break;
        shown.append(line.at(i));
    }
    return shown;
}

// The advance of the caption's widest line: unlike the width Qt lays it out in, which an
// overhanging last letter rounds up by a pixel at some stretches and not at others, it follows
// the stretch closely. It is never more than that width.
qreal captionAdvance(const QFont &font, const QString &text, int flags)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    const bool mnemonics = flags & Qt::TextShowMnemonic;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(mnemonics ? withoutMnemonics(line) : line));
    return widest;
}

// Sets `control` in the widest font stretch, from 99% down, at which `needed()` (what the
// control needs in its font of the moment) is no more than `room`; `text` is its caption, drawn
// with `flags`. Every stretch tried loads a font of its own, the costliest step of building a
// window, so a stretch is passed over where the caption's advance measured at a wider one,
// scaled in proportion, less the shortfall above, still leaves it too wide. Below the narrowest
// stretch the caption stays too wide.
template <typename Needed>
void narrowToFit(QWidget *control, qreal room, Needed needed, const QString &text, int flags = 0)
{
    const int naturalNeed = needed();
    if (naturalNeed <= room)
        return;
    const QFont natural = control->font();
    const QString naturalFace = faceOf(natural);
    // What the control needs besides its caption (a check box's box), in whole pixels; the
    // caption itself needs at least its advance, rounded up.
    const qreal captionRoom = room - (naturalNeed - std::ceil(captionWidth(natural, text, flags)));
    int stretch = 100; // the narrowest stretch found too wide so far
    qreal advance = captionAdvance(natural, text, flags);
    // A font engine that rounds each letter's advance to whole pixels (Windows' GDI, FreeType
    // with full hinting) does not narrow a caption in proportion to the stretch: a narrower
    // stretch can even come out wider. There every stretch is tried, from the widest.
    if (advance == std::floor(advance)) {
        while (--stretch >= NarrowestStretch) {
            QFont narrower = natural;
            narrower.setStretch(stretch);
            control->setFont(narrower);
            if (needed() <= room)
                return;
        }
        return;
    }
    qreal shortfall = SameFaceShortfall;
    while (stretch > NarrowestStretch) {
        const qreal least = advance * (1 - shortfall);
        const qreal proportional = least > 0 ? stretch * (captionRoom + ShortfallPixels) / least : 0;
        stretch = static_cast<int>(qBound<qreal>(NarrowestStretch, proportional, stretch - 1));
        QFont narrower = natural;
        narrower.setStretch(stretch);
        control->setFont(narrower);
        if (needed() <= room)
            break;
        advance = captionAdvance(narrower, text, flags);
        shortfall = faceOf(narrower) == naturalFace ? SameFaceShortfall : OtherFaceShortfall;
    }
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
    narrowToFit(label, static_cast<qreal>(room), [label] { return label->sizeHint().width(); }, text);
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
    narrowToFit(
        button, buttonTextRoom(button), [button] { return std::ceil(buttonTextWidth(button)); }, button->text(),
        Qt::TextShowMnemonic);
}

void fitCheckBox(QCheckBox *box, int rightLimit)
{
    const int room = rightLimit - Gap - box->x();
    narrowToFit(box, room, [box] { return box->sizeHint().width(); }, box->text(), Qt::TextShowMnemonic);
    box->resize(qBound(box->width(), box->sizeHint().width(), room), box->height());
}

} // namespace WindowBuilder
