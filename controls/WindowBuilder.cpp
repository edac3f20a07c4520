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
        // in proportion to its stretch, so from each width measured the stretches at which it
        // would still be a pixel too wide are passed over: every stretch tried loads a font of
        // its own, and trying them one by one cost start-up a dozen font loads.
        const QFont natural = label->font();
        int stretch = 100;
        qreal width = QFontMetricsF(natural).size(0, text).width();
        while (stretch > NarrowestStretch) {
            const qreal proportional = width > 0 ? stretch * (room + 1) / width : 0;
            stretch = static_cast<int>(qBound<qreal>(NarrowestStretch, proportional, stretch - 1));
            QFont narrower = natural;
            narrower.setStretch(stretch);
            label->setFont(narrower);
            if (label->sizeHint().width() <= room)
                break;
            width = QFontMetricsF(narrower).size(0, text).width();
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
