// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurrencyEdit.h"

#include "ExitReason.h"
#include "KeyText.h"
#include "MoneyText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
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
    // Every code point of the key's text counts: it may be a surrogate pair or several characters.
    if (!isReadOnly() && KeyText::typesText(event)
        && !MoneyText::acceptsTypedText(event->text(), textWithoutSelection(), insertPosition(), locale())) {
        event->accept(); // dropped silently
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CurrencyEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly() || event->commitString().isEmpty()
        || MoneyText::acceptsTypedText(event->commitString(), textWithoutSelection(), insertPosition(), locale())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Committed text the typing filter refuses is dropped with what it would have replaced; the
    // composition carries on.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    event->setAccepted(preeditOnly.isAccepted());
}

QString CurrencyEdit::textWithoutSelection() const
{
    QString shown = text();
    if (hasSelectedText())
        shown.remove(selectionStart(), selectionLength());
    return shown;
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
