// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The pocket calculator component: shows a modal calculator dialog and keeps its memory and the
// last value accepted with OK from one opening to the next, as long as the component lives.
class Calculator : public QObject
{
    Q_OBJECT
public:
    explicit Calculator(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    // Significant digits of the numbers (1 to 16).
    int precision() const { return m_precision; }
    void setPrecision(int digits) { m_precision = digits; }
    bool beepOnError() const { return m_beepOnError; }
    void setBeepOnError(bool on) { m_beepOnError = on; }

    // Shows the dialog modally; true when the user closed it with OK.
    bool execute(QWidget *parent = nullptr);

    // The last value accepted with OK, and the memory register.
    double value() const { return m_value; }
    double memory() const { return m_memory; }

private:
    QString m_title;
    int m_precision = 15;
    bool m_beepOnError = true;
    double m_value = 0.0;
    double m_memory = 0.0;
};
