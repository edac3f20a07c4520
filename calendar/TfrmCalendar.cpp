#include "TfrmCalendar.h"

#include "GuardedHandler.h"

#include <QCloseEvent>

TfrmCalendar *frmCalendar = nullptr;

TfrmCalendar::TfrmCalendar(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(tr("Calendar"));
    setFixedSize(508, 351);
}

void TfrmCalendar::closeEvent(QCloseEvent *event)
{
    GuardedHandler::run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TfrmCalendar::FormClose()
{
    // Freed once the event loop runs again; nothing of the window outlives its closing.
    setAttribute(Qt::WA_DeleteOnClose);
    frmCalendar = nullptr;
}
