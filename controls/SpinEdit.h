// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

// A number field with up and down arrows. The value lives only in the text, which the program
// writes with one decimal; there are no bounds, and each step adds or subtracts 1.0.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit SpinEdit(QWidget *parent = nullptr);

    long double value() const;
    void setValue(long double value);

    // Rewrite the text with one decimal when the field is left, before the exit event.
    void setCheckOnExit(bool on) { m_checkOnExit = on; }
    bool checkOnExit() const { return m_checkOnExit; }

    bool isModified() const { return m_modified; }

    void stepBy(int steps) override;

signals:
    void topClicked();    // after a step up
    void bottomClicked(); // after a step down
    void exited();
    void keyPressed(int key);

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Typed or committed text through the typing filter: inserted, or refused with a beep.
    void insertTyped(const QString &typed);

    bool m_checkOnExit = false;
    bool m_modified = false;
};
