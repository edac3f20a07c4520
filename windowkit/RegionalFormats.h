// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatLocales.h"

class QWidget;

// The regional formats the controls show and read their values in: money in the monetary
// locale, hours, days and rates in the numeric one, times, dates and the calendar in the time
// one. main() installs them once at start-up, before it builds a window; each control takes its
// category's locale as it is made and keeps it, so installing them while such a control lives is
// a mistake, which debug builds stop at. Before that, and in a category the environment leaves
// to the system, a control follows the default locale as it always has.
namespace RegionalFormats {

void install(const FormatLocales &locales);
const FormatLocales &installed();

// The money symbols of a control whose locale is `controlLocale`: the system's own where it
// keeps them apart from its locale and the control follows the system, else the locale's.
MoneySymbols moneySymbols(const QLocale &controlLocale);

// `text` in the digits every control shows its numbers in.
QString shownDigits(const QString &text);

// Gives `control` (and its children) the locale of its category, where one is installed.
void useMonetary(QWidget *control);
void useNumeric(QWidget *control);
void useTime(QWidget *control);

} // namespace RegionalFormats
