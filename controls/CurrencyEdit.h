// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MoneySymbols.h"

#include <QClipboard>
#include <QLineEdit>
#include <QtGlobal>

class FieldVisit;

// A money field. The value is a signed 64-bit count of ten-thousandths, shown in the user's
// money format; entering the field shows the bare number for editing.
class CurrencyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget *parent = nullptr);

    // The amount last written, or the typed text's amount once the user has edited it.
    qint64 value() const;
    void setValue(qint64 tenThousandths);

    // The read-only result kind: no tab stop, tooltip background, Copy as the only command.
    void setResultBox(bool on);
    bool isResultBox() const { return m_resultBox; }

signals:
    void exited();
    void keyPressed(int key);
    // Pasted or dropped text was refused, with a beep: it is no amount, or could be read two ways.
    void beeped();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the field writes and reads money with: the one source of its symbols.
    const MoneySymbols &symbols() const { return m_symbols; }
    void showMoney();
    void copyText();
    // Pastes the clipboard's amount, or refuses text that is no amount with a beep.
    void pasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);
    void refusePaste();
    int insertPosition() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    QString textWithoutSelection() const;

    FieldVisit *m_visit;
    MoneySymbols m_symbols;
    qint64 m_value = 0;
    bool m_hasValue = false; // nothing written yet: the field stays empty
    bool m_edited = false;
    bool m_resultBox = false;
};
