// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LinkLabel.h"
#include "TestInput.h"
#include "TfrmAbout.h"

#include <QLabel>
#include <QPushButton>

// The About window's controls, found once by their objectNames.
struct AboutWindowDriver
{
    explicit AboutWindowDriver(TfrmAbout *aboutWindow)
        : window(aboutWindow)
    {
    }

    TfrmAbout *const window;
    QLabel *const Image1 = TestInput::child<QLabel>(window, "Image1");
    QLabel *const Label2 = TestInput::child<QLabel>(window, "Label2");               // the version
    LinkLabel *const JvHotLink1 = TestInput::child<LinkLabel>(window, "JvHotLink1"); // e-mail
    LinkLabel *const JvHotLink2 = TestInput::child<LinkLabel>(window, "JvHotLink2"); // website
    QPushButton *const Button1 = TestInput::child<QPushButton>(window, "Button1");   // OK
};
