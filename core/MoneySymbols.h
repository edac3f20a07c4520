// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// What money is written with. Users set it apart from numbers (Windows keeps a decimal symbol,
// a digit grouping and a number of decimals for currency beside those for numbers, and some
// regions ship them different), so money text takes its symbols from here and never from the
// number format. Linux fills it from the monetary locale, Windows from the currency part of the
// Region settings.
struct MoneySymbols
{
    QString decimal = QStringLiteral(".");
    QString group = QStringLiteral(",");
    // Digits per group from the decimal leftwards: {3} for 1,234,567, {3, 2} for 12,34,567.
    // Empty: no grouping.
    QList<int> groupSizes{3};
    // Whether the last group size repeats to the left (else the digits beyond stay together).
    bool repeatLastGroup = true;
    // Digits beyond the first group before grouping starts: 2 where 1234 stays but 12 345 is
    // grouped.
    int leastGrouped = 1;
    int decimals = 2; // 0..4
    QString symbol;   // the currency symbol, removed in any case when text is read
    // The amount's pattern: what stands before and after its number, positive and negative
    // ("$", "" and "($", ")"; "", " €" and "-", " €").
    QString positivePrefix;
    QString positiveSuffix;
    QString negativePrefix = QStringLiteral("-");
    QString negativeSuffix;
    // The zero of the digits money is shown in; any decimal digit is read.
    char32_t zeroDigit = U'0';

    // The symbols of `locale`'s own money format, as Qt's locale data writes it.
    static MoneySymbols fromLocale(const QLocale &locale);

    // The grouping of a Windows grouping text ("3;0", "3;2;0", "3", "0").
    void setGrouping(const QString &windowsGrouping);

    // Takes the pattern from a rendering of one unit, positive or negative: what stands before
    // its first digit and after its last one.
    void setPattern(const QString &positiveOne, const QString &negativeOne);

    friend bool operator==(const MoneySymbols &a, const MoneySymbols &b);
    friend bool operator!=(const MoneySymbols &a, const MoneySymbols &b) { return !(a == b); }
};
