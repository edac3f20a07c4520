#pragma once

#include <QWidget>

// The Hourwise main window.
class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();
};

// The main window while it is open, or null.
extern TfrmMain *frmMain;
