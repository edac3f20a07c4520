#pragma once

#include <QDialog>

// The About window (stand-in until its content lands): created afresh with the main
// window as owner on every opening, shown modally, freed once closed.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *owner);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();
};

// The open About window, or null.
extern TfrmAbout *frmAbout;
