// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench/startup.sh: the least a Qt Widgets program of the main window's size
// can do, one window holding one label, timed as the program is.
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("One label"));
    window.setFixedSize(492, 442);
    auto *label = new QLabel(QStringLiteral("Hourwise"), &window);
    label->move(12, 10);
    FirstFrame::watch(&window);
    window.show();
    return app.exec();
}
