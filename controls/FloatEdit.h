// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

class FieldVisit;

// A free-text number field in the user's decimal format. Nothing typed is filtered; text that
// does not convert reads 0, and on leaving it is replaced by the value the field had on entry.
class FloatEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FloatEdit(QWidget *parent = nullptr);

    long double value() const;
    void setValue(long double value);
    bool textConverts() const;
    long double entryValue() const { return m_entryValue; }

signals:
    void exited();
    void keyPressed(int key);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FieldVisit *m_visit;
    long double m_entryValue = 0.0L;
};
