#pragma once

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

// The About window: the program's name, version, icon and copyright, with a contact e-mail link
// and a web link. Created afresh with the main window as owner on every opening, shown modally,
// and freed once closed.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *owner);

    QLabel *Label1;
    QLabel *Image1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    LinkLabel *JvHotLink1;
    LinkLabel *JvHotLink2;
    QLabel *Label8;
    QPushButton *Button1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Button1Click();
    void FormClose();
};

// The open About window, or null.
extern TfrmAbout *frmAbout;
