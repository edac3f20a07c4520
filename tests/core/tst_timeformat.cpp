// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time pickers' format in every locale Qt knows, and the AM/PM that a typed letter picks.
#include "TimeFormat.h"

#include <QTest>
#include <QTime>

namespace {

// What a format holds outside its quotes: the pattern letters, and whether a bracket pair is
// left with nothing in it.
struct Unquoted
{
    QString letters;
    QString text;
};

Unquoted unquoted(const QString &format)
{
    Unquoted out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        out.text += c;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            out.letters += c;
    }
    return out;
}

// The letters Qt reads as a time of day: hours, minutes, seconds, and AM/PM as A, a, AP or ap
// (either case for the P).
bool onlyTimeLetters(const QString &letters)
{
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QChar c = letters.at(i);
        if (c == u'h' || c == u'H' || c == u'm' || c == u's' || c == u'a' || c == u'A')
            continue;
        if ((c == u'p' || c == u'P') && i > 0 && (letters.at(i - 1) == u'a' || letters.at(i - 1) == u'A'))
            continue;
        return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(TimeFormat::DayHalf)

class TestTimeFormat : public QObject
{
    Q_OBJECT

private slots:
    void forPicker_data();
    void forPicker();
    void forPickerWrittenFormat_data();
    void forPickerWrittenFormat();
    void dayHalvesAsWritten_data();
    void dayHalvesAsWritten();
    void everyLocaleShowsAPlainTime_data();
    void everyLocaleShowsAPlainTime();
    void dayHalfForTyped_data();
    void dayHalfForTyped();
};

void TestTimeFormat::forPicker_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");

    // clang-format off
    QTest::newRow("en_US") << "en_US" << "h:mm:ss Ap";
    QTest::newRow("de_DE") << "de_DE" << "HH:mm:ss";
    QTest::newRow("ja_JP: the seconds' unit stays") << "ja_JP" << QString::fromUtf8("H時mm分ss秒");
    QTest::newRow("ko_KR: AM/PM before the hour") << "ko_KR" << QString::fromUtf8("Ap h시 m분 s초");
    QTest::newRow("ar_EG") << "ar_EG" << "h:mm:ss Ap";
    // A day period Qt cannot show gives its place to AM/PM; the zone goes with its brackets.
    QTest::newRow("zh_TW") << "zh_TW" << "Aph:mm:ss";
    QTest::newRow("zh_CN: zone before the time") << "zh_CN" << "HH:mm:ss";
    QTest::newRow("es_ES: zone in round brackets") << "es_ES" << "H:mm:ss";
    QTest::newRow("be_BY: the comma before the zone goes") << "be_BY" << "HH:mm:ss";
    QTest::newRow("sq_AL: after AM/PM too") << "sq_AL" << "h:mm:ss Ap";
    QTest::newRow("bg_BG: an abbreviation keeps its point") << "bg_BG" << QString::fromUtf8("H:mm:ss 'ч'.");
    QTest::newRow("nds_DE: quoted text before the time") << "nds_DE" << "'Klock' H.mm:ss";
    QTest::newRow("th_TH: words between the fields")
        << "th_TH" << QString::fromUtf8("H นาฬิกา mm นาที ss วินาที");
    // Qt reads an AM/PM before the time only when its two texts are equally long.
    QTest::newRow("as_IN: AM/PM moves after the time") << "as_IN" << "h.mm.ss Ap";
    QTest::newRow("ee_GH: quoted text stays before") << "ee_GH" << "'ga' h:mm:ss Ap";
    QTest::newRow("C") << "C" << "HH:mm:ss";
    // clang-format on
}

void TestTimeFormat::forPicker()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QCOMPARE(TimeFormat::forPicker(QLocale(locale)), format);
}

// Windows takes the long time format that the user types in the region settings, so the picker
// meets formats that no locale's own data has. The AM/PM texts come from the locale: en_US's two
// are equally long, bs_BA's ("prijepodne", "popodne") are not.
void TestTimeFormat::forPickerWrittenFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("format");

    // Quoted text
    // clang-format off
    QTest::newRow("quoted word after the time") << "de_DE" << "HH:mm:ss 'Uhr'" << "HH:mm:ss 'Uhr'";
    QTest::newRow("doubled quote inside quoted text")
        << "en_GB" << "HH:mm:ss 'o''clock'" << "HH:mm:ss 'o''clock'";
    QTest::newRow("a lone doubled quote is a quote mark") << "de_CH" << "H''mm''ss" << "H''mm''ss";
    QTest::newRow("quoted text keeps no space before a dropped zone")
        << "de_DE" << "HH:mm:ss 'Uhr' zzzz" << "HH:mm:ss 'Uhr'";
    QTest::newRow("quoted text keeps no space after a dropped zone")
        << "de_DE" << "zzzz 'um' HH:mm:ss" << "'um' HH:mm:ss";
    // The text around a dropped field
    QTest::newRow("zone in brackets after the time") << "en_GB" << "HH:mm:ss (zzzz)" << "HH:mm:ss";
    QTest::newRow("comma before the zone") << "en_GB" << "HH:mm:ss, zzzz" << "HH:mm:ss";
    QTest::newRow("zone before the time") << "en_GB" << "zzzz HH:mm:ss" << "HH:mm:ss";
    QTest::newRow("an abbreviation's point stays, the zone goes")
        << "ru_RU" << QString::fromUtf8("H:mm:ss ч. z") << QString::fromUtf8("H:mm:ss ч.");
    QTest::newRow("a word stops at an opening bracket")
        << "ja_JP" << QString::fromUtf8("H:mm:ss 時(z)") << QString::fromUtf8("H:mm:ss 時");
    QTest::newRow("a word in guillemets before the time")
        << "fr_FR" << QString::fromUtf8("zzzz «à» HH:mm:ss") << QString::fromUtf8("«à» HH:mm:ss");
    QTest::newRow("a word stops at a closing bracket")
        << "fr_FR" << QString::fromUtf8("(zzzz)à HH:mm:ss") << QString::fromUtf8("à HH:mm:ss");
    QTest::newRow("zone in brackets between the time and AM/PM")
        << "en_US" << "h:mm:ss (zzzz) AP" << "h:mm:ss Ap";
    QTest::newRow("zone glued to the seconds") << "en_US" << "h:mm:ssz AP" << "h:mm:ss Ap";
    QTest::newRow("spaces the user left around the time") << "en_GB" << " HH:mm:ss " << "HH:mm:ss";
    QTest::newRow("a dash joined the zone to the time") << "en_GB" << "zzzz-HH:mm:ss" << "HH:mm:ss";
    QTest::newRow("zone between two fields keeps one separator")
        << "en_GB" << "HH:mm z:ss" << "HH:mm:ss";
    // Where AM/PM stands
    QTest::newRow("12-hour clock without AM/PM gets it after the time")
        << "en_US" << "h:mm:ss" << "h:mm:ss Ap";
    QTest::newRow("AM/PM after a dropped zone") << "en_US" << "h:mm:ss zzzz" << "h:mm:ss Ap";
    QTest::newRow("AM/PM a space apart from a space left at the end")
        << "en_US" << "h:mm:ss " << "h:mm:ss Ap";
    QTest::newRow("AM/PM not where a dropped zone stood") << "en_US" << "zzzz h:mm:ss" << "h:mm:ss Ap";
    QTest::newRow("AM/PM first, texts equally long") << "en_US" << "AP h:mm:ss" << "Ap h:mm:ss";
    QTest::newRow("AM/PM first, texts unequal") << "bs_BA" << "AP h:mm:ss" << "h:mm:ss Ap";
    QTest::newRow("AM/PM glued first, texts unequal") << "bs_BA" << "APh:mm:ss" << "h:mm:ss Ap";
    QTest::newRow("day period first, texts equally long")
        << "en_US" << "B h:mm:ss" << "Ap h:mm:ss";
    QTest::newRow("day period first, texts unequal") << "bs_BA" << "B h:mm:ss" << "h:mm:ss Ap";
    QTest::newRow("lone h with AM/PM, no seconds") << "en_US" << "h:mm AP" << "h:mm Ap";
    QTest::newRow("lone h with lower-case AM/PM last") << "bs_BA" << "h:mm:ss ap" << "h:mm:ss Ap";
    QTest::newRow("24-hour clock with a day period drops it") << "en_US" << "HH:mm:ss B" << "HH:mm:ss";
    // clang-format on
}

void TestTimeFormat::forPickerWrittenFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, written);
    QFETCH(QString, format);
    QCOMPARE(TimeFormat::forPicker(QLocale(locale), written), format);
}

// The AM/PM texts show as the locale (or the user) writes them, in whatever case the format
// that names them asks for: India's English writes "am" and "pm" in small letters (CLDR).
void TestTimeFormat::dayHalvesAsWritten_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("morning");
    QTest::addColumn<QString>("evening");

    // clang-format off
    QTest::newRow("en_IN, capitals asked") << "en_IN" << "h:mm:ss AP" << "9:00:00 am" << "7:00:00 pm";
    QTest::newRow("en_IN, own data") << "en_IN" << QString() << "9:00:00 am" << "7:00:00 pm";
    QTest::newRow("en_US, small letters asked") << "en_US" << "h:mm:ss ap" << "9:00:00 AM" << "7:00:00 PM";
    QTest::newRow("en_US, one letter asked") << "en_US" << "h:mm:ss a" << "9:00:00 AM" << "7:00:00 PM";
    // clang-format on
}

void TestTimeFormat::dayHalvesAsWritten()
{
    QFETCH(QString, locale);
    QFETCH(QString, written);
    QFETCH(QString, morning);
    QFETCH(QString, evening);
    const QLocale loc(locale);
    const QString format = written.isEmpty() ? TimeFormat::forPicker(loc) : TimeFormat::forPicker(loc, written);
    QCOMPARE(loc.toString(QTime(9, 0), format), morning);
    QCOMPARE(loc.toString(QTime(19, 0), format), evening);
}

void TestTimeFormat::everyLocaleShowsAPlainTime_data()
{
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                        QLocale::AnyTerritory);
    QVERIFY(all.size() > 300);
    for (const QLocale &locale : all)
        QTest::newRow(qPrintable(locale.bcp47Name() + QLatin1Char(' ') + locale.name())) << locale;
}

void TestTimeFormat::everyLocaleShowsAPlainTime()
{
    QFETCH(QLocale, locale);
    const QString format = TimeFormat::forPicker(locale);
    const Unquoted outside = unquoted(format);

    QVERIFY2(onlyTimeLetters(outside.letters), qPrintable(format));
    for (QChar field : {u'm', u's'})
        QVERIFY2(outside.letters.contains(field), qPrintable(format));
    QVERIFY2(outside.letters.contains(u'h', Qt::CaseInsensitive), qPrintable(format));
    for (const char *empty : {"()", "[]", "( )", "[ ]"})
        QVERIFY2(!outside.text.contains(QLatin1String(empty)), qPrintable(format));
    QCOMPARE(format, format.trimmed());

    const QString nine = locale.toString(QTime(9, 0), format);
    const QString five = locale.toString(QTime(17, 0), format);
    QVERIFY2(nine != five, qPrintable(format + QStringLiteral(": ") + nine));

    for (const QTime time : {QTime(0, 0), QTime(9, 0), QTime(12, 0), QTime(17, 0), QTime(23, 59, 59), QTime(1, 2, 3)}) {
        const QString shown = locale.toString(time, format);
        if (locale.zeroDigit().size() > 1)
            QEXPECT_FAIL("", "Qt 6.4 reads no time written in digits outside the 16-bit range", Abort);
        QVERIFY2(locale.toTime(shown, format) == time, qPrintable(format + QStringLiteral(": ") + shown));
    }
}

void TestTimeFormat::dayHalfForTyped_data()
{
    using TimeFormat::DayHalf;
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<DayHalf>("half");

    // clang-format off
    QTest::newRow("en_US a") << "en_US" << "a" << DayHalf::Am;
    QTest::newRow("en_US P") << "en_US" << "P" << DayHalf::Pm;
    QTest::newRow("en_US m is in both") << "en_US" << "m" << DayHalf::None;
    QTest::newRow("en_US x") << "en_US" << "x" << DayHalf::None;
    QTest::newRow("en_US 1") << "en_US" << "1" << DayHalf::None;
    QTest::newRow("en_US nothing") << "en_US" << "" << DayHalf::None;
    QTest::newRow("en_US pasted pm") << "en_US" << "pm" << DayHalf::Pm;
    QTest::newRow("en_US pasted xm") << "en_US" << "xm" << DayHalf::None;
    QTest::newRow("es_MX p of p. m.") << "es_MX" << "p" << DayHalf::Pm;
    QTest::newRow("ar_EG sad") << "ar_EG" << QString::fromUtf8("ص") << DayHalf::Am;
    QTest::newRow("ar_EG mim") << "ar_EG" << QString::fromUtf8("م") << DayHalf::Pm;
    QTest::newRow("ar_EG Latin a") << "ar_EG" << "a" << DayHalf::None;
    QTest::newRow("ko_KR jeon") << "ko_KR" << QString::fromUtf8("전") << DayHalf::Am;
    QTest::newRow("ko_KR hu") << "ko_KR" << QString::fromUtf8("후") << DayHalf::Pm;
    QTest::newRow("ko_KR o starts both") << "ko_KR" << QString::fromUtf8("오") << DayHalf::None;
    QTest::newRow("ko_KR whole ohu") << "ko_KR" << QString::fromUtf8("오후") << DayHalf::Pm;
    QTest::newRow("zh_TW shang") << "zh_TW" << QString::fromUtf8("上") << DayHalf::Am;
    QTest::newRow("zh_TW xia") << "zh_TW" << QString::fromUtf8("下") << DayHalf::Pm;
    QTest::newRow("tr_CY O umlaut starts both, S") << "tr_CY" << QString::fromUtf8("S") << DayHalf::Pm;
    QTest::newRow("el_GR capital pi") << "el_GR" << QString::fromUtf8("Π") << DayHalf::Am;
    QTest::newRow("outside the 16-bit range")
        << "en_US" << QString::fromUcs4(U"\U0001F600") << DayHalf::None;
    // clang-format on
}

void TestTimeFormat::dayHalfForTyped()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(TimeFormat::DayHalf, half);
    QCOMPARE(TimeFormat::dayHalfForTyped(QLocale(locale), typed), half);
}

QTEST_APPLESS_MAIN(TestTimeFormat)
#include "tst_timeformat.moc"
