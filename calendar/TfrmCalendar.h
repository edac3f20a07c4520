#pragma once

#include <QDialog>

// The Calendar window (stand-in until the month view lands): created afresh with the main
// window as owner on every opening, shown modally, freed once closed.
class TfrmCalendar : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCalendar(QWidget *owner);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();
};

// The open Calendar window, or null.
extern TfrmCalendar *frmCalendar;
