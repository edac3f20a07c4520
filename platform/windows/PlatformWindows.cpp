// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <iterator>

#include <windows.h>
#include <psapi.h>

namespace Platform {

namespace {

// A FILETIME counts 100-nanosecond steps; from 1601 where it is a point in time.
double seconds(const FILETIME &time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return double(value.QuadPart) / 1e7;
}

constexpr double SecondsFrom1601To1970 = 11644473600.0;

// The working set, Windows' name for the memory a process holds, now or at its most.
qint64 workingSetKb(bool peak)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return qint64((peak ? counters.PeakWorkingSetSize : counters.WorkingSetSize) / 1024);
}

// One value of the user's Region settings, with the user's changes to it.
QString localeInfo(LCTYPE type)
{
    wchar_t buffer[128];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, int(std::size(buffer)));
    return length > 1 ? QString::fromWCharArray(buffer, length - 1) : QString();
}

// Windows' own rendering of an amount in the user's currency format.
QString currencyText(const wchar_t *amount)
{
    wchar_t buffer[128];
    const int length = GetCurrencyFormatEx(LOCALE_NAME_USER_DEFAULT, 0, amount, nullptr, buffer,
                                           int(std::size(buffer)));
    return length > 1 ? QString::fromWCharArray(buffer, length - 1) : QString();
}

// The currency part of the Region settings, which users change apart from the number part
// (and some regions ship different): Qt's system locale gives only the number symbols.
MoneySymbols regionMoney()
{
    MoneySymbols money;
    money.decimal = localeInfo(LOCALE_SMONDECIMALSEP);
    if (money.decimal.isEmpty())
        money.decimal = QStringLiteral(".");
    money.group = localeInfo(LOCALE_SMONTHOUSANDSEP);
    money.setGrouping(localeInfo(LOCALE_SMONGROUPING));
    bool ok = false;
    const int digits = localeInfo(LOCALE_ICURRDIGITS).toInt(&ok);
    money.decimals = ok ? qBound(0, digits, 4) : 2;
    money.symbol = localeInfo(LOCALE_SCURRENCY);
    money.setPattern(currencyText(L"1"), currencyText(L"-1"));
    return money;
}

// The one set of digits the windows show, as the Region settings choose it (NumShape): Latin
// digits ("never"), the region's own ("native"), or, left to context, as Windows shapes digits
// with no text before them: the region's own in windows that read from the right (Arabic texts
// with Arabic formats), Latin ones in windows that read from the left.
char32_t regionDigits()
{
    const QString native = localeInfo(LOCALE_SNATIVEDIGITS);
    const char32_t nativeZero = native.isEmpty() ? U'0' : native.toUcs4().value(0, U'0');
    const QString substitution = localeInfo(LOCALE_IDIGITSUBSTITUTION);
    if (substitution == QLatin1String("2"))
        return nativeZero;
    if (substitution == QLatin1String("0") && QGuiApplication::isRightToLeft())
        return nativeZero;
    return U'0';
}

// Every plug-in is linked into the program. Qt would still look for others in the folder its own
// build was installed in, on the current drive (C:\hourwise-windows-qt\plugins), and in the
// program's folder: a folder that another user of the machine may be able to create, and a DLL
// found there would run in the user's program. Nothing is loaded from outside the program.
void loadNoPluginsFromOutside()
{
    QCoreApplication::setLibraryPaths(QStringList());
}

} // namespace

void beforeApplication(int, char *[], void (*)())
{
    // A Windows session always has its desktop: nothing to guard.
    loadNoPluginsFromOutside();
}

void afterApplication()
{
    // The application object puts the program's folder back on the list as it is made.
    loadNoPluginsFromOutside();
}

FormatLocales regionalFormats()
{
    // Qt's system locale asks Windows for every format, with the changes the user made in the
    // Region settings (decimal symbol, currency format, time format, first day of week), which
    // the locale data of one named locale would lose. Every control follows it as the default,
    // but for the money symbols, which it does not keep apart from the number ones.
    FormatLocales formats;
    formats.money = regionMoney();
    formats.zeroDigit = regionDigits();
    formats.money->zeroDigit = formats.zeroDigit;
    return formats;
}

QStringList uiLanguages()
{
    // The Windows display languages, in the order the user put them.
    return QLocale::system().uiLanguages();
}

bool fontsCover(const QString &)
{
    // Windows carries fonts for every script of its display languages, and falls back on them.
    return true;
}

QStringList languageFaces(const QString &)
{
    // Windows links a face for every script to the window fonts by itself.
    return {};
}

QString qtTranslationsFolder()
{
    // Windows has no shared folder of Qt's translations: they are built into the program.
    return QStringLiteral(":/qt-i18n");
}

bool windowSystemPlacesWindows()
{
    return false;
}

double wallClockSeconds()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return seconds(now) - SecondsFrom1601To1970;
}

double processAgeSeconds()
{
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    GetSystemTimePreciseAsFileTime(&now);
    return seconds(now) - seconds(created);
}

double processorSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    return seconds(kernel) + seconds(user);
}

qint64 residentKb()
{
    return workingSetKb(false);
}

qint64 peakResidentKb()
{
    return workingSetKb(true);
}

} // namespace Platform
