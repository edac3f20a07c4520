// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;

// The About window: the program's name, version, icon and copyright, with a contact e-mail link
// and a web link. Created afresh with the main window as owner on every opening, shown modally,
// and freed once closed.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *owner);

signals:
    // Raised with the handler's name just before any event handler of the window runs, inside
    // the same guard as the handler.
    void handlerInvoked(const QString &name);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Button1Click();
    void FormClose();
    void showSharpIcon();

    QLabel *m_image = nullptr;
};

// The open About window, or null.
extern TfrmAbout *frmAbout;
