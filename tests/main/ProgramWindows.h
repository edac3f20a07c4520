// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CalculatorDialog.h"
#include "Clock.h"
#include "MainWindowDriver.h"
#include "TfrmAbout.h"
#include "TfrmCalendar.h"

#include <QApplication>
#include <QTest>
#include <memory>

// Each window of the program as a user first sees it: the main window, shown and active, and
// over it the Calendar, the About window or the calculator. The Calendar opens on a fixed day
// (18 March 2026), and the calculator with a number in its memory, so that its mark shows.
class ProgramWindows
{
public:
    enum class Which { Main, Calendar, About, Calculator };

    static QString nameOf(Which which)
    {
        switch (which) {
        case Which::Main:
            return QStringLiteral("main window");
        case Which::Calendar:
            return QStringLiteral("Calendar");
        case Which::About:
            return QStringLiteral("About");
        case Which::Calculator:
            break;
        }
        return QStringLiteral("calculator");
    }

    ProgramWindows()
    {
        Clock::setSource([] { return QDateTime(QDate(2026, 3, 18), QTime(10, 0)); });
    }

    ~ProgramWindows()
    {
        side.reset();
        Clock::setSource({});
    }

    // Shows the window, active, and gives it back; a side window stays open until this goes.
    QWidget *open(Which which)
    {
        switch (which) {
        case Which::Main:
            return main.window.get();
        case Which::Calendar:
            side = std::make_unique<TfrmCalendar>(main.window.get());
            break;
        case Which::About:
            side = std::make_unique<TfrmAbout>(main.window.get());
            break;
        case Which::Calculator: {
            auto dialog = std::make_unique<CalculatorDialog>(main.window.get());
            dialog->setMemory(12);
            side = std::move(dialog);
            break;
        }
        }
        side->show();
        QApplication::setActiveWindow(side.get());
        if (!QTest::qWaitForWindowActive(side.get()))
            return nullptr;
        return side.get();
    }

    MainWindowDriver main;
    std::unique_ptr<QWidget> side;
};
