// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The time of day as the time pickers show and take it, in a locale's own form.
namespace TimeFormat {

// The display format of a time picker: the locale's long time format with only what a time of
// day shows. Kept are Qt's hour, minute, second and AM/PM fields, quoted text and the text
// between them; every other pattern letter (a time zone, a day period Qt cannot show, a date
// field) goes, with the separators and brackets that only stood beside it. A 12-hour hour
// without AM/PM gets the locale's AM/PM, where the dropped day period stood or else at the end.
// The AM/PM texts show as written, in their own case.
// An AM/PM that Qt cannot read back before the time moves after it, and one whose two texts
// look the same gives way to the 24-hour clock.
QString forPicker(const QLocale &locale);

// The same for a long time format given apart from the locale, such as one the user wrote in
// the system's region settings, which no locale's own data has; the AM/PM texts are the
// locale's.
QString forPicker(const QLocale &locale, const QString &longTimeFormat);

enum class DayHalf { None, Am, Pm };

// The half of the day that text typed into the AM/PM field picks: the character at which the
// locale's AM and PM texts first differ ("a" or "p" for AM/PM, "ص" or "م" in Arabic, "전" or
// "후" for 오전/오후), or the text itself up to that character, either case. None for anything
// else, and where the two texts do not differ.
DayHalf dayHalfForTyped(const QLocale &locale, const QString &typed);

} // namespace TimeFormat
