// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeftToRightControl.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

// Turns each window opened by the widgets it watches to the application's direction. A window
// made with a parent is polished, and its parent told so, before it is placed and shown.
class OpenedWindowsFollowLanguage : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            auto *window = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
            if (window && window->isWindow())
                window->setLayoutDirection(QGuiApplication::layoutDirection());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace LeftToRightControl {

void pin(QWidget *control)
{
    control->setLayoutDirection(Qt::LeftToRight);
    auto *filter = new OpenedWindowsFollowLanguage(control);
    control->installEventFilter(filter);
    for (QWidget *part : control->findChildren<QWidget *>())
        part->installEventFilter(filter);
}

} // namespace LeftToRightControl
