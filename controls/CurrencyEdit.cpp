// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurrencyEdit.h"

#include "ExitReason.h"
#include "MoneyText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

CurrencyEdit::CurrencyEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

qint64 CurrencyEdit::value() const
{
    if (m_edited)
        return MoneyText::parse(text(), locale());
    return m_value;
}

void CurrencyEdit::setValue(qint64 tenThousandths)
{
    m_value = tenThousandths;
    m_hasValue = true;
    m_edited = false;
    if (hasFocus())
        setText(MoneyText::bareNumber(m_value, locale()));
    else
        showMoney();
}

void CurrencyEdit::setResultBox(bool on)
{
    m_resultBox = on;
    setReadOnly(on);
    setFocusPolicy(on ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette pal = palette();
    if (on) {
        pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    } else {
        pal = QPalette();
    }
    setPalette(pal);
}

void CurrencyEdit::showMoney()
{
    setText(m_hasValue ? MoneyText::format(m_value, locale()) : QString());
    setCursorPosition(0);
}

void CurrencyEdit::focusInEvent(QFocusEvent *event)
{
    if (m_hasValue || m_edited)
        setText(MoneyText::bareNumber(value(), locale()));
    QLineEdit::focusInEvent(event);
}

void CurrencyEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!ExitReason::isExit(event->reason()))
        return;
    emit exited(); // the handler sees the text as typed
    if (m_edited) {
        m_value = MoneyText::parse(text(), locale());
        m_hasValue = true;
        m_edited = false;
    }
    showMoney();
}

void CurrencyEdit::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key());
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!isReadOnly() && !command && typed.size() == 1 && typed[0].isPrint()) {
        const int position = hasSelectedText() ? selectionStart() : cursorPosition();
        if (!MoneyText::acceptsTyped(typed[0], position, locale())) {
            event->accept(); // dropped silently
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CurrencyEdit::copyText()
{
    QApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

void CurrencyEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_resultBox) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    QAction *copy = menu.addAction(tr("&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!text().isEmpty());
    connect(copy, &QAction::triggered, this, &CurrencyEdit::copyText);
    menu.exec(event->globalPos());
}

void CurrencyEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LocaleChange && !hasFocus())
        showMoney();
}
