// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBuilder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

namespace WindowBuilder {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &stored,
                  const QFont *font, int rightLimit)
{
    constexpr int Gap = 3;
    constexpr int NarrowestStretch = 75;
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (font)
        label->setFont(*font);
    const long long room = static_cast<long long>(rightLimit) - Gap - stored.left();
    if (label->sizeHint().width() > room) {
        // The widest stretch, from 99% down, at which the caption fits. A caption narrows about
        // in proportion to its stretch, so the stretches at which it would still be wider than
        // the room by a pixel are not tried: every stretch tried loads a font of its own, and
        // trying them all cost start-up a dozen font loads.
        const QFont natural = label->font();
        const qreal width = QFontMetricsF(natural).size(0, text).width();
        int stretch = 99;
        if (width > 0)
            stretch = static_cast<int>(qBound<qreal>(NarrowestStretch, 100 * (room + 1) / width, stretch));
        for (; stretch >= NarrowestStretch; --stretch) {
            QFont narrower = natural;
            narrower.setStretch(stretch);
            label->setFont(narrower);
            if (label->sizeHint().width() <= room)
                break;
        }
    }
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
    return button;
}

} // namespace WindowBuilder
