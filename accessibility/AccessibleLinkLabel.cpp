// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleLinkLabel.h"

#include "LinkLabel.h"

// Adds link behaviour to Qt's standard accessible widget: the shown text as a fallback name, the
// link states, and a press passed on to the label's activate().
AccessibleLinkLabel::AccessibleLinkLabel(LinkLabel *link)
    : QAccessibleWidget(link, QAccessible::Link)
{
}

LinkLabel *AccessibleLinkLabel::link() const
{
    return static_cast<LinkLabel *>(widget());
}

QString AccessibleLinkLabel::text(QAccessible::Text t) const
{
    // A name set explicitly on the widget wins; the base class then returns it.
    if (t == QAccessible::Name && link()->accessibleName().isEmpty())
        return link()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleLinkLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    state.hotTracked = link()->isHot();
    return state;
}

QStringList AccessibleLinkLabel::actionNames() const
{
    return {pressAction()};
}

void AccessibleLinkLabel::doAction(const QString &actionName)
{
    // Other action names are ignored, matching the single one offered by actionNames().
    if (actionName == pressAction())
        link()->activate();
}
