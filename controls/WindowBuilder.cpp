// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBuilder.h"

#include <QFont>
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
    for (int stretch = 99; label->sizeHint().width() > room && stretch >= NarrowestStretch; --stretch) {
        QFont narrower = label->font();
        narrower.setStretch(stretch);
        label->setFont(narrower);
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
