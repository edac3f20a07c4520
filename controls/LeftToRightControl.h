// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Controls that read left to right in every language: times, dates and hour counts, whose
// sections Qt would turn around in a right-to-left field, and a calculator's keys ("1/x", "M+").
// What such a control opens in a window of its own (its context menu, its tooltip, a drop-down
// calendar) speaks the language, though, and reads as the language does: Qt would give it the
// control's direction.
namespace LeftToRightControl {

// Lays out `control` left to right, with the windows that it or its parts open following the
// application's direction. Its parts are those it has by now (a spin box's line edit).
void pin(QWidget *control);

} // namespace LeftToRightControl
