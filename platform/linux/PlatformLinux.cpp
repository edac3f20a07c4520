// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include "FontCoverage.h"
#include "FontconfigLanguage.h"
#include "GtkAccessibilityBridge.h"
#include "NoDisplayGuard.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>

#include <ctime>
#include <unistd.h>

namespace Platform {

namespace {

double clockSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A line of /proc/self/status such as "VmRSS:  12345 kB", as kilobytes.
qint64 statusKb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

void beforeApplication(int argc, char *argv[], void (*installTranslation)())
{
    FontconfigLanguage::settle();      // before the first font is looked up
    GtkAccessibilityBridge::keepOut(); // Qt's bridge serves screen readers, on GNOME's GTK theme too
    NoDisplayGuard::watch(argc, argv, installTranslation); // no desktop: one line and status 1, not an abort
}

void afterApplication()
{
    NoDisplayGuard::release();
    GtkAccessibilityBridge::restore();
}

FormatLocales regionalFormats()
{
    return FormatLocales::fromEnvironment(QProcessEnvironment::systemEnvironment());
}

QStringList uiLanguages()
{
    // Qt reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
    return QLocale::system().uiLanguages();
}

bool fontsCover(const QString &language)
{
    // Fontconfig depends on a set of fonts that writes Latin and Cyrillic letters, so those need
    // no asking (nor fontconfig loading its caches before Qt would). Arabic, Hebrew, Chinese,
    // Japanese, Korean and Devanagari come with fonts of their own, or not at all.
    const QLocale::Script script = QLocale(language).script();
    if (script == QLocale::LatinScript || script == QLocale::CyrillicScript)
        return true;
    return FontCoverage::covered(FontCoverage::fontconfigLanguage(language));
}

QStringList languageFaces(const QString &language)
{
    // The faces of the font packages the program recommends, each in its regional form: the same
    // character is drawn differently in Japan, China, Taiwan and Korea. Asking fontconfig instead
    // would cost as much as the stand-ins this spares.
    static const QHash<QString, QStringList> faces{
        {QStringLiteral("ja"), {QStringLiteral("Noto Sans CJK JP")}},
        {QStringLiteral("ko"), {QStringLiteral("Noto Sans CJK KR")}},
        {QStringLiteral("zh_CN"), {QStringLiteral("Noto Sans CJK SC")}},
        {QStringLiteral("zh_TW"), {QStringLiteral("Noto Sans CJK TC")}},
        {QStringLiteral("hi"), {QStringLiteral("Lohit Devanagari"), QStringLiteral("Noto Sans Devanagari")}},
    };
    return faces.value(language);
}

QString qtTranslationsFolder()
{
    // Debian installs them with Qt (qt6-translations-l10n).
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool windowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

double wallClockSeconds()
{
    return clockSeconds(CLOCK_REALTIME);
}

double processAgeSeconds()
{
    // The start is field 22 of /proc/self/stat, in clock ticks since boot (CLOCK_BOOTTIME).
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces; the fields after it are plain.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int StartTimeAfterName = 22 - 3;
    if (fields.size() <= StartTimeAfterName)
        return 0;
    const double started = fields.at(StartTimeAfterName).toDouble() / double(sysconf(_SC_CLK_TCK));
    return clockSeconds(CLOCK_BOOTTIME) - started;
}

double processorSeconds()
{
    return clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

qint64 residentKb()
{
    return statusKb("VmRSS:");
}

qint64 peakResidentKb()
{
    return statusKb("VmHWM:");
}

} // namespace Platform
