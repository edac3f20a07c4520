// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurrencyEdit.h"

#include "AccessibilityPause.h"
#include "ExitReason.h"
#include "FieldVisit.h"
#include "KeyText.h"
#include "MoneyText.h"
#include "RegionalFormats.h"
#include "WholeTextTip.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

CurrencyEdit::CurrencyEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_visit(new FieldVisit(this))
{
    RegionalFormats::useMonetary(this);
    m_symbols = RegionalFormats::moneySymbols(locale());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WholeTextTip::watch(this, this);
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

qint64 CurrencyEdit::value() const
{
    if (m_edited)
        return MoneyText::parse(text(), symbols());
    return m_value;
}

void CurrencyEdit::setValue(qint64 tenThousandths)
{
    m_value = tenThousandths;
    m_hasValue = true;
    m_edited = false;
    if (hasFocus())
        setText(MoneyText::bareNumber(m_value, symbols()));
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
    setText(m_hasValue ? MoneyText::format(m_value, symbols()) : QString());
    setCursorPosition(0);
}

void CurrencyEdit::focusInEvent(QFocusEvent *event)
{
    // Text being edited is the user's: the focus coming back with the window's activation (after
    // another window, a menu or an error box) leaves it as it is.
    if (!m_visit->begin()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // The number shows bare while the field has the focus. Qt reports the focus to screen
    // readers only after this handler; a screen reader that hears the text and the selection
    // change first takes the field as focused already and reads the number alone, without the
    // field's name. Those changes are kept from it: the focus report that follows reads the
    // field whole, as it now is.
    const AccessibilityPause pause;
    if (m_hasValue || m_edited)
        setText(MoneyText::bareNumber(value(), symbols()));
    QLineEdit::focusInEvent(event);
}

void CurrencyEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!ExitReason::isExit(event->reason()))
        return;
    emit exited(); // the handler sees the text as typed
    if (m_edited) {
        m_value = MoneyText::parse(text(), symbols());
        m_hasValue = true;
        m_edited = false;
    }
    showMoney();
}

void CurrencyEdit::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key());
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
    // Every code point of the key's text counts: it may be a surrogate pair or several characters.
    if (!isReadOnly() && KeyText::typesText(event)
        && !MoneyText::acceptsTypedText(event->text(), textWithoutSelection(), insertPosition(), symbols())) {
        event->accept(); // dropped silently
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CurrencyEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly() || event->commitString().isEmpty()
        || MoneyText::acceptsTypedText(event->commitString(), textWithoutSelection(), insertPosition(), symbols())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Committed text the typing filter refuses is dropped with what it would have replaced; the
    // composition carries on.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    event->setAccepted(preeditOnly.isAccepted());
}

void CurrencyEdit::pasteFiltered(QClipboard::Mode mode)
{
    const QString pasted = QApplication::clipboard()->text(mode);
    if (pasted.trimmed().isEmpty())
        return; // nothing to paste changes nothing
    const std::optional<QString> amount = MoneyText::readPasted(pasted, textWithoutSelection(), insertPosition(),
                                                                symbols());
    if (!amount) {
        refusePaste();
        return;
    }
    insert(*amount); // replaces the selection, and can be undone
    m_edited = true;
}

void CurrencyEdit::refusePaste()
{
    QApplication::beep();
    emit beeped();
}

QString CurrencyEdit::textWithoutSelection() const
{
    QString shown = text();
    if (hasSelectedText())
        shown.remove(selectionStart(), selectionLength());
    return shown;
}

void CurrencyEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the window system has one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFiltered(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CurrencyEdit::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Dropped text is read as pasted text is, at the place it is dropped.
    const int position = cursorPositionAt(event->position().toPoint());
    // A move within the field drops its own text again: that text is not in the way.
    const QString text = event->source() == this ? textWithoutSelection() : this->text();
    const std::optional<QString> amount = MoneyText::readPasted(event->mimeData()->text(), text, position, symbols());
    if (!amount) {
        refusePaste();
        event->ignore();
        return;
    }
    QMimeData read;
    read.setText(*amount);
    QDropEvent drop(event->position(), event->possibleActions(), &read, event->buttons(), event->modifiers());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void CurrencyEdit::copyText()
{
    QApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

void CurrencyEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_resultBox) {
        // The standard menu, with its Paste filtered as Ctrl+V is.
        const std::unique_ptr<QMenu> menu(createStandardContextMenu());
        // Qt names the menu's actions only by their text, which Qt's own translation gives.
        // Passed as a name, the text stays out of the program's translations: if it were in
        // them it would be translated even where Qt's translation, and so the menu, is not.
        static const char qtPaste[] = "&Paste";
        const QString pasteText = QLineEdit::tr(qtPaste);
        for (QAction *action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != pasteText)
                continue;
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { pasteFiltered(); });
        }
        menu->exec(event->globalPos());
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
    if (event->type() == QEvent::LocaleChange) {
        m_symbols = RegionalFormats::moneySymbols(locale());
        if (!hasFocus())
            showMoney();
    }
}
