// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class DatePicker;
class MonthCalendar;

// The Calendar window: a month calendar that opens on today, and along its foot a date field
// with Go (select the field's date), Today (back to the current date) and Close. Created afresh
// with the main window as owner on every opening, shown modally, freed once closed.
class TfrmCalendar : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCalendar(QWidget *owner);

    // Event handlers.
    void FormClose();
    void Button1Click();
    void Button4Click();
    void Button2Click();
    void tpCalKeyPress(int key);
    void FormShow();

signals:
    // Raised with the handler's name just before any event handler of the window runs, inside
    // the same guard as the handler.
    void handlerInvoked(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyCalendarColors();
    void ShowToday();
    void GoToDate();
    void announceSelection();

    MonthCalendar *mcCal = nullptr;
    DatePicker *tpCal = nullptr;
};

// The open Calendar window, or null.
extern TfrmCalendar *frmCalendar;
