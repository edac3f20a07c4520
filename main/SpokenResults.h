// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

// What a screen reader user hears of the result boxes, which a sighted user sees change: after a
// computation that changed figures, a short summary of them ("Net income, one day: £112.08"),
// the net incomes that changed or, where neither did, the other figures that changed. It is said
// once per computation, never at a keystroke, and the focus stays where the user put it.
//
// Where the computation ran because the user left a field (Tab, a click), the focus is on its
// way to the next control, and a screen reader is about to read that control: the summary goes
// into its description, which the screen reader reads after its name and value, and leaves it
// again with the focus. Where the focus stayed (Enter, Reset All), the summary is announced.
class SpokenResults : public QObject
{
    Q_OBJECT
public:
    // `main` are the figures said first, `others` those said where no main figure changed; all
    // are result boxes of `window`, named for a screen reader.
    SpokenResults(QWidget *window, const QList<QLineEdit *> &main, const QList<QLineEdit *> &others);

    // The summary of the figures changed since it was last said; empty where none changed.
    QString summary() const;

private:
    void changed(QLineEdit *box);
    void focusChanged(QWidget *old, QWidget *now);
    void announce();
    void clearDescription();

    QWidget *m_window;
    QList<QLineEdit *> m_main;
    QList<QLineEdit *> m_others;
    QList<QLineEdit *> m_changed;
    bool m_announcing = false;
    QPointer<QWidget> m_described; // the control whose description holds a summary
};
