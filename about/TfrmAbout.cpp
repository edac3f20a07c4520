#include "TfrmAbout.h"

#include "GuardedHandler.h"

#include <QCloseEvent>

TfrmAbout *frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setFixedSize(359, 169);
}

void TfrmAbout::closeEvent(QCloseEvent *event)
{
    GuardedHandler::run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TfrmAbout::FormClose()
{
    // Freed once the event loop runs again; nothing of the window outlives its closing.
    setAttribute(Qt::WA_DeleteOnClose);
    frmAbout = nullptr;
}
