#pragma once

#include <QDialog>

class DatePicker;
class Footer;
class MonthCalendar;
class QLabel;
class QPushButton;

// The Calendar window: a month calendar that opens on today, and along its foot a date field
// with Go (select the field's date), Today (back to the current date) and Close. Created afresh
// with the main window as owner on every opening, shown modally, freed once closed.
class TfrmCalendar : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCalendar(QWidget *owner);

    MonthCalendar *mcCal;
    Footer *JvFooter1;
    QPushButton *Button2;
    QPushButton *Button4;
    QPushButton *Button1;
    DatePicker *tpCal;
    QLabel *Label1;

    void FormClose();
    void Button1Click();
    void Button4Click();
    void Button2Click();
    void tpCalKeyPress(int key);
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowToday();
    void GoToDate();
};

// The open Calendar window, or null.
extern TfrmCalendar *frmCalendar;
