// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every plug-in is linked into the Windows program: it loads none from a folder on the disk,
// neither Qt's build folder on the current drive nor its own, whatever Qt would search by itself.
#include "Platform.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    // As the program starts: before and after its application object is made.
    Platform::beforeApplication(argc, argv, [] {});
    if (!QCoreApplication::libraryPaths().isEmpty()) {
        qCritical("before the application: %s", qPrintable(QCoreApplication::libraryPaths().join(u';')));
        return 1;
    }
    QCoreApplication app(argc, argv);
    Platform::afterApplication();
    const QStringList paths = QCoreApplication::libraryPaths();
    if (!paths.isEmpty()) {
        qCritical("after the application: %s", qPrintable(paths.join(u';')));
        return 1;
    }
    return 0;
}
