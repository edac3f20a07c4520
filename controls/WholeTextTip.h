// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

// A field keeps its size however long its text grows; where the text is cut at the field's
// edge, the whole of it shows in the field's tooltip. A screen reader reads the text whole
// from the field itself.
class WholeTextTip : public QObject
{
    Q_OBJECT
public:
    // Watches the text of `editor` and gives `field` (the editor, or the spin box around it) the
    // tooltip.
    static void watch(QLineEdit *editor, QWidget *field);

    // Whether `editor` shows its text whole.
    static bool showsWhole(const QLineEdit *editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WholeTextTip(QLineEdit *editor, QWidget *field);
    void update();

    QLineEdit *m_editor;
    QWidget *m_field;
};
