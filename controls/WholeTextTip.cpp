// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeTextTip.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// The room QLineEdit keeps on either side of its text, inside its contents.
constexpr int EditorMargin = 2;
} // namespace

void WholeTextTip::watch(QLineEdit *editor, QWidget *field)
{
    new WholeTextTip(editor, field);
}

WholeTextTip::WholeTextTip(QLineEdit *editor, QWidget *field)
    : QObject(editor)
    , m_editor(editor)
    , m_field(field)
{
    connect(editor, &QLineEdit::textChanged, this, &WholeTextTip::update);
    editor->installEventFilter(this);
}

bool WholeTextTip::showsWhole(const QLineEdit *editor)
{
    QStyleOptionFrame option;
    option.initFrom(editor);
    option.lineWidth = editor->hasFrame() ? editor->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, editor)
                                          : 0;
    const QRect contents = editor->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, editor)
                               .marginsRemoved(editor->textMargins());
    return editor->fontMetrics().horizontalAdvance(editor->text()) <= contents.width() - 2 * EditorMargin;
}

bool WholeTextTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        update();
    return QObject::eventFilter(watched, event);
}

void WholeTextTip::update()
{
    const QString tip = showsWhole(m_editor) ? QString() : m_editor->text();
    if (m_field->toolTip() != tip)
        m_field->setToolTip(tip);
}
