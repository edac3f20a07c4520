#include "TfrmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hourwise"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));

    frmMain = new TfrmMain;
    frmMain->setAttribute(Qt::WA_DeleteOnClose);
    frmMain->show();
    const int code = app.exec();
    return code;
}
