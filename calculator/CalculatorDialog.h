// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CalculatorEngine.h"

#include <QDialog>

class CalculatorDisplay;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRect;

// The modal pocket calculator: a read-only display over a keypad, driven by the mouse and the
// keyboard. OK accepts the number on the display; Cancel, the close box and Alt+F4 reject. Enter
// means "=" and Esc means C, so neither closes the dialog.
class CalculatorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CalculatorDialog(QWidget *parent = nullptr, int precision = 15);

    bool beepOnError() const { return m_beepOnError; }
    void setBeepOnError(bool on) { m_beepOnError = on; }

    // The number the display starts with.
    void setValue(double value);
    // The number on the display (0 after an error).
    double value() const;

    double memory() const;
    void setMemory(double value);

    QString displayText() const;

    // Runs a keypad key as if clicked; an invalid key beeps.
    void pressKey(CalculatorEngine::Key key);

    void copy();
    void paste();

signals:
    // An invalid key or paste was refused with a beep.
    void beeped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *addButton(const QString &name, const QString &caption, const QString &accessibleName,
                           const QString &toolTip, const QRect &geometry);
    // Maps a key press to a keypad key; false when the key means nothing here.
    bool keyFor(const QKeyEvent *event, CalculatorEngine::Key *key) const;
    // Shows the engine's display and memory; with `speak`, a screen reader hears what changed.
    void refresh(bool speak = false);
    void beep();
    void updatePasteEnabled();

    CalculatorEngine m_engine;
    bool m_beepOnError = true;
    CalculatorDisplay *m_display = nullptr;
    QLabel *m_memoryMark = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    bool m_placed = false;
    double m_shownMemory = 0.0; // the memory as the mark last showed it
};
