#include "TfrmMain.h"

#include "GuardedHandler.h"

#include <QCloseEvent>

TfrmMain *frmMain = nullptr;

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Hourwise"));
    setFixedSize(492, 442);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    GuardedHandler::run([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TfrmMain::FormClose()
{
    frmMain = nullptr;
}
