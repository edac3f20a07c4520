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

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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

// A caption to fit: `control` needs `needed()` pixels in its font of the moment, and has
// `room`; `text` is its caption, drawn with `flags`. `settle` sizes the control once its font is
// chosen.
struct Fit
{
    QPointer<QWidget> control;
    qreal room;
    std::function<int()> needed;
    QString text;
    int flags;
    std::function<void()> settle;
};

// A caption too wide at its natural width, with what narrowing it has learnt so far.
struct Narrowing
{
    Fit *fit;
    QFont natural;
    QString style; // of the face the natural font is drawn in
    QString naturalFace;
    qreal captionRoom; // the room for the caption itself, without what the control needs besides
    qreal advance;     // the caption's advance at the stretch tried last
    qreal shortfall;
    bool tooWide = true; // at the stretch tried last
};

// The stretch, below `stretch` (at which `n` was measured last), at which `n`'s caption may
// just fit: its advance scaled in proportion, less the shortfall.
int proportionalStretch(const Narrowing &n, int stretch)
{
    const qreal least = n.advance * (1 - n.shortfall);
    const qreal proportional = least > 0 ? stretch * (n.captionRoom + ShortfallPixels) / least : 0;
    return static_cast<int>(qBound<qreal>(NarrowestStretch, proportional, stretch - 1));
}

// Sets each caption of `narrowings` at `stretch`, in the face it has at its natural width: a
// narrower face of the family (a condensed one) would change the width by more than the stretch
// does, so its width could not be foreseen without loading it.
void setAll(const std::vector<Narrowing> &narrowings, int stretch)
{
    for (const Narrowing &n : narrowings) {
        QFont narrower = n.natural;
        narrower.setStretch(stretch);
        narrower.setStyleName(n.style);
        n.fit->control->setFont(narrower);
    }
}

// Sets the captions of `fits` that are too wide in the widest font stretch, from 99% down, at
// which all of them fit, and settles every one. A stretch is passed over where some caption's
// advance measured at a wider one, scaled in proportion, less the shortfall above, still leaves
// it too wide. Below the narrowest stretch a caption stays too wide.
void narrowTogether(std::vector<Fit> &fits)
{
    std::vector<Narrowing> narrowings;
    for (Fit &fit : fits) {
        if (!fit.control)
            continue;
        const int naturalNeed = fit.needed();
        if (naturalNeed <= fit.room)
            continue;
        const QFont natural = fit.control->font();
        // What the control needs besides its caption (a check box's box), in whole pixels; the
        // caption itself needs at least its advance, rounded up.
        const qreal captionRoom = fit.room - (naturalNeed - std::ceil(captionWidth(natural, fit.text, fit.flags)));
        narrowings.push_back({&fit, natural, QFontInfo(natural).styleName(), faceOf(natural), captionRoom,
                              captionAdvance(natural, fit.text, fit.flags), SameFaceShortfall, true});
    }
    if (!narrowings.empty()) {
        // A font engine that rounds each letter's advance to whole pixels (Windows' GDI, FreeType
        // with full hinting) does not narrow a caption in proportion to the stretch: a narrower
        // stretch can even come out wider. There every stretch is tried, from the widest.
        const bool wholePixels = std::any_of(narrowings.cbegin(), narrowings.cend(),
                                             [](const Narrowing &n) { return n.advance == std::floor(n.advance); });
        int stretch = 100; // the narrowest stretch found too wide so far
        while (stretch > NarrowestStretch) {
            int next = stretch - 1;
            if (!wholePixels) {
                for (const Narrowing &n : narrowings) {
                    if (n.tooWide)
                        next = qMin(next, proportionalStretch(n, stretch));
                }
            }
            stretch = next;
            setAll(narrowings, stretch);
            bool all = true;
            for (Narrowing &n : narrowings) {
                n.tooWide = n.fit->needed() > n.fit->room;
                all = all && !n.tooWide;
            }
            if (all)
                break;
            if (wholePixels)
                continue;
            for (Narrowing &n : narrowings) {
                if (!n.tooWide)
                    continue;
                const QFont narrower = n.fit->control->font();
                n.advance = captionAdvance(narrower, n.fit->text, n.fit->flags);
                n.shortfall = faceOf(narrower) == n.naturalFace ? SameFaceShortfall : OtherFaceShortfall;
            }
        }
    }
    for (Fit &fit : fits) {
        if (fit.control && fit.settle)
            fit.settle();
    }
}

// Fits `fit` now, or, where `waiting` is a shared narrowing's list, when that narrows its
// captions together; until then the control keeps its natural size.
void narrowToFit(Fit fit, std::vector<Fit> *waiting)
{
    if (waiting) {
        waiting->push_back(std::move(fit));
        if (waiting->back().settle)
            waiting->back().settle();
        return;
    }
    std::vector<Fit> one{std::move(fit)};
    narrowTogether(one);
}

QLabel *buildLabel(QWidget *parent, const QString &name, const QString &text, const QRect &stored, const QFont *font,
                   int rightLimit, std::vector<Fit> *waiting)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (font)
        label->setFont(*font);
    const long long room = static_cast<long long>(rightLimit) - Gap - stored.left();
    narrowToFit({label, static_cast<qreal>(room), [label] { return label->sizeHint().width(); }, text, 0,
                 [label, stored] {
                     const QSize needed = label->sizeHint();
                     label->setGeometry(stored.left(), stored.top(), qMax(stored.width(), needed.width()),
                                        qMax(stored.height(), needed.height()));
                 }},
                waiting);
    return label;
}

void fitButtonCaption(QPushButton *button, std::vector<Fit> *waiting)
{
    narrowToFit({button,
                 qreal(buttonTextRoom(button)),
                 [button] { return static_cast<int>(std::ceil(buttonTextWidth(button))); },
                 button->text(),
                 Qt::TextShowMnemonic,
                 {}},
                waiting);
}

QPushButton *placeButton(QPushButton *button, const QString &name, const QRect &geometry, bool autoDefault,
                         std::vector<Fit> *waiting)
{
    placed(button, name, geometry);
    button->setAutoDefault(autoDefault);
    button->setDefault(false);
    fitButtonCaption(button, waiting);
    return button;
}

void fitBox(QCheckBox *box, int rightLimit, std::vector<Fit> *waiting)
{
    const int room = rightLimit - Gap - box->x();
    const int storedWidth = box->width();
    narrowToFit(
        {box, qreal(room), [box] { return box->sizeHint().width(); }, box->text(), Qt::TextShowMnemonic,
         [box, storedWidth, room] { box->resize(qBound(storedWidth, box->sizeHint().width(), room), box->height()); }},
        waiting);
}

} // namespace

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &stored, const QFont *font,
                  int rightLimit)
{
    return buildLabel(parent, name, text, stored, font, rightLimit, nullptr);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                        bool autoDefault)
{
    return placedButton(new QPushButton(caption, parent), name, geometry, autoDefault);
}

QPushButton *placedButton(QPushButton *button, const QString &name, const QRect &geometry, bool autoDefault)
{
    return placeButton(button, name, geometry, autoDefault, nullptr);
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
    fitButtonCaption(button, nullptr);
}

void fitCheckBox(QCheckBox *box, int rightLimit)
{
    fitBox(box, rightLimit, nullptr);
}

struct SharedNarrowing::Waiting
{
    std::vector<Fit> fits;
};

SharedNarrowing::SharedNarrowing()
    : m_waiting(std::make_unique<Waiting>())
{
}

SharedNarrowing::~SharedNarrowing()
{
    narrowTogether();
}

QLabel *SharedNarrowing::makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &stored,
                                   const QFont *font, int rightLimit)
{
    return buildLabel(parent, name, text, stored, font, rightLimit, &m_waiting->fits);
}

QPushButton *SharedNarrowing::makeButton(QWidget *parent, const QString &name, const QString &caption,
                                         const QRect &geometry, bool autoDefault)
{
    return placeButton(new QPushButton(caption, parent), name, geometry, autoDefault, &m_waiting->fits);
}

void SharedNarrowing::fitCheckBox(QCheckBox *box, int rightLimit)
{
    fitBox(box, rightLimit, &m_waiting->fits);
}

void SharedNarrowing::narrowTogether()
{
    std::vector<Fit> fits;
    fits.swap(m_waiting->fits);
    WindowBuilder::narrowTogether(fits);
}

} // namespace WindowBuilder
