// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenResults.h"

#include "Platform.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>

SpokenResults::SpokenResults(QWidget *window, const QList<QLineEdit *> &main, const QList<QLineEdit *> &others)
    : QObject(window)
    , m_window(window)
    , m_main(main)
    , m_others(others)
{
    for (QLineEdit *box : main + others)
        connect(box, &QLineEdit::textChanged, this, [this, box] { changed(box); });
    connect(qApp, &QApplication::focusChanged, this, &SpokenResults::focusChanged);
}

QString SpokenResults::summary() const
{
    QStringList said;
    for (const QList<QLineEdit *> *boxes : {&m_main, &m_others}) {
        for (QLineEdit *box : *boxes) {
            if (m_changed.contains(box))
                said << tr("%1: %2").arg(box->accessibleName(), box->text());
        }
        if (!said.isEmpty())
            break;
    }
    return said.join(QStringLiteral("; "));
}

void SpokenResults::changed(QLineEdit *box)
{
    // The figures the window writes before it is first shown, or while another window is in
    // front, are not news to anyone.
    if (!m_window->isActiveWindow())
        return;
    // A box the user clicked into shows its bare number; the screen reader reads it there.
    if (box->hasFocus())
        return;
    if (!m_changed.contains(box))
        m_changed << box;
    if (!m_announcing) {
        m_announcing = true;
        // Once the handler that computes has written every figure.
        QTimer::singleShot(0, this, &SpokenResults::announce);
    }
}

void SpokenResults::focusChanged(QWidget *old, QWidget *now)
{
    // A window being closed, and its controls being destroyed, is no one's news.
    if (!m_window->isVisible()) {
        m_described = nullptr;
        return;
    }
    if (old && old == m_described)
        clearDescription();
    // Qt tells a screen reader of the new focus just after this signal, and the screen reader
    // then reads the control, description included.
    const QString text = summary();
    if (text.isEmpty() || !now || now->window() != m_window)
        return;
    m_changed.clear();
    clearDescription();
    now->setAccessibleDescription(text);
    m_described = now;
}

void SpokenResults::announce()
{
    m_announcing = false;
    const QString text = summary();
    m_changed.clear();
    if (text.isEmpty())
        return;
    // An older summary the focused control still describes is out of date now.
    clearDescription();
    Platform::announce(QApplication::focusWidget(), text);
}

void SpokenResults::clearDescription()
{
    if (m_described)
        m_described->setAccessibleDescription(QString());
    m_described = nullptr;
}
