// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pure conversions behind the controls, in several locales, without any window.
#include "DecimalParser.h"
#include "FloatText.h"
#include "MoneyText.h"
#include "PickerValue.h"
#include "SpinText.h"

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <limits>

Q_DECLARE_METATYPE(MoneySymbols)

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void spinFromValue_data();
    void spinFromValue();
    void spinReadsBack_data();
    void spinReadsBack();
    void spinToValue_data();
    void spinToValue();
    void spinTyping_data();
    void spinTyping();
    void floatText_data();
    void floatText();
    void floatRead_data();
    void floatRead();
    void moneyRounding_data();
    void moneyRounding();
    void moneyFormat_data();
    void moneyFormat();
    void moneySymbolsApart_data();
    void moneySymbolsApart();
    void moneyBareNumber_data();
    void moneyBareNumber();
    void moneyParse_data();
    void moneyParse();
    void moneyTyping_data();
    void moneyTyping();
    void spinTypedText_data();
    void spinTypedText();
    void moneyTypedText_data();
    void moneyTypedText();
    void moneyPasted_data();
    void moneyPasted();
    void moneyShownPastesBackInEveryLocale();
    void pickerWrite_data();
    void pickerWrite();
    void pickerShown_data();
    void pickerShown();
};

void TestConversions::spinFromValue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("valueText"); // parsed as long double in C notation
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("tie rounds up") << "en_US" << "8.25" << "8.3";
    QTest::newRow("up across the point") << "en_US" << "7.96" << "8.0";
    QTest::newRow("down") << "en_US" << "8.04" << "8.0";
    QTest::newRow("negative tie grows in magnitude") << "en_US" << "-0.25" << "-0.3";
    QTest::newRow("negative to zero has no sign") << "en_US" << "-0.04" << "0.0";
    QTest::newRow("zero") << "en_US" << "0" << "0.0";
    QTest::newRow("carry into a new digit") << "en_US" << "99.95" << "100.0";
    QTest::newRow("small") << "en_US" << "0.05" << "0.1";
    QTest::newRow("tiny") << "en_US" << "1e-30" << "0.0";
    // 8.2499999999999999999 has more than 18 significant digits: taken to 18 it is 8.25.
    QTest::newRow("18 digits first") << "en_US" << "8.2499999999999999999" << "8.3";
    QTest::newRow("no grouping when large") << "en_US" << "1234567.25" << "1234567.3";
    QTest::newRow("huge fixed") << "en_US" << "1e20" << "100000000000000000000.0";
    QTest::newRow("German separator") << "de_DE" << "8.25" << "8,3";
    QTest::newRow("French separator") << "fr_FR" << "-2.5" << "-2,5";
    QTest::newRow("Japanese") << "ja_JP" << "19.99" << "20.0";
    QTest::newRow("infinity as the locale writes it") << "en_US" << "inf" << "inf";
    QTest::newRow("negative infinity as the Arabic locale writes it") << "ar_EG" << "-inf" << "\u061C-inf";
    QTest::newRow("not a number has no sign") << "en_US" << "-nan" << "nan";
    // clang-format on
}

void TestConversions::spinFromValue()
{
    QFETCH(QString, locale);
    QFETCH(QString, valueText);
    QFETCH(QString, expected);
    const long double value = std::strtold(valueText.toLatin1().constData(), nullptr);
    QCOMPARE(SpinText::fromValue(value, QLocale(locale)), expected);
}

void TestConversions::spinReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("valueText"); // parsed as long double in C notation
    QTest::addColumn<QString>("leading");   // how the text starts

    // clang-format off
    QTest::newRow("tie") << "en_US" << "8.25" << "8.3";
    QTest::newRow("huge") << "de_DE" << "1e20" << "100000000000000000000,0";
    // Rounded to 18 digits the largest long double would end in ...177, past its range.
    QTest::newRow("largest long double") << "en_US" << "1.18973149535723176502e4932" << "118973149535723176000";
    QTest::newRow("largest negative long double") << "ar_EG" << "-1.18973149535723176502e4932" << "-118973149535723176000";
    QTest::newRow("below it") << "en_US" << "1.1897314953572317649e4932" << "118973149535723176000";
    // clang-format on
}

void TestConversions::spinReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(QString, valueText);
    QFETCH(QString, leading);
    const long double value = std::strtold(valueText.toLatin1().constData(), nullptr);
    QVERIFY(std::isfinite(value));
    const QString text = SpinText::fromValue(value, QLocale(locale));
    QVERIFY2(text.startsWith(leading), qPrintable(text.left(40)));
    const long double back = SpinText::toValue(text, QLocale(locale));
    // Half a unit of the one decimal, or of the 18th significant digit for huge values.
    QVERIFY2(std::fabs(back - value) <= 0.05L + std::fabs(value) * 1e-17L, qPrintable(text.left(40)));
}

void TestConversions::spinToValue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // clang-format off
    QTest::newRow("plain") << "en_US" << "8.3" << 8.3;
    QTest::newRow("blanks and sign") << "en_US" << "  -2.5 " << -2.5;
    QTest::newRow("plus sign") << "en_US" << "+4" << 4.0;
    QTest::newRow("exponent") << "en_US" << "1.5e2" << 150.0;
    QTest::newRow("exponent sign") << "en_US" << "25E-1" << 2.5;
    QTest::newRow("grouping stripped") << "en_US" << "1,234.5" << 1234.5;
    QTest::newRow("trailing point") << "en_US" << "7." << 7.0;
    QTest::newRow("leading point") << "en_US" << ".5" << 0.5;
    QTest::newRow("empty") << "en_US" << "" << 0.0;
    QTest::newRow("lone sign") << "en_US" << "-" << 0.0;
    QTest::newRow("letters") << "en_US" << "abc" << 0.0;
    QTest::newRow("two points") << "en_US" << "1.2.3" << 0.0;
    QTest::newRow("bare exponent") << "en_US" << "3e" << 0.0;
    QTest::newRow("sign inside") << "en_US" << "3-4" << 0.0;
    QTest::newRow("overflow") << "en_US" << "1e99999" << 0.0;
    QTest::newRow("German comma") << "de_DE" << "8,5" << 8.5;
    QTest::newRow("German grouping") << "de_DE" << "1.234,5" << 1234.5;
    QTest::newRow("German point is grouping") << "de_DE" << "8.5" << 85.0;
    QTest::newRow("French narrow space grouping") << "fr_FR" << QString::fromUtf8("1\u202F234,5") << 1234.5;
    QTest::newRow("Indian grouping") << "en_IN" << "1,23,456.5" << 123456.5;
    QTest::newRow("Arabic-Indic digits") << "en_US" << QString::fromUtf8("\u0661\u0662.\u0665") << 12.5;
    QTest::newRow("full-width digits") << "en_US" << QString::fromUtf8("\uFF18") << 8.0;
    QTest::newRow("digits outside the 16-bit range")
        << "en_US" << QString::fromUcs4(U"\U0001D7D9\U0001E952.5e\U0001D7D9") << 125.0;
    QTest::newRow("emoji") << "en_US" << QString::fromUcs4(U"8\U0001F600") << 0.0;
    QTest::newRow("lone surrogate") << "en_US" << QString(QChar(0xD835)) + QStringLiteral("8") << 0.0;
    // clang-format on
}

void TestConversions::spinToValue()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(double(SpinText::toValue(text, QLocale(locale))), expected);
}

void TestConversions::spinTyping_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("accepted");

    // clang-format off
    QTest::newRow("digit") << "en_US" << "1" << QChar(u'7') << true;
    QTest::newRow("minus anywhere") << "en_US" << "12" << QChar(u'-') << true;
    QTest::newRow("plus") << "en_US" << "" << QChar(u'+') << true;
    QTest::newRow("first point") << "en_US" << "12" << QChar(u'.') << true;
    QTest::newRow("second point") << "en_US" << "1.2" << QChar(u'.') << false;
    QTest::newRow("point typed in German") << "de_DE" << "12" << QChar(u'.') << true;
    QTest::newRow("comma in German") << "de_DE" << "12" << QChar(u',') << true;
    QTest::newRow("second comma in German") << "de_DE" << "1,2" << QChar(u',') << false;
    QTest::newRow("comma in English") << "en_US" << "12" << QChar(u',') << false;
    QTest::newRow("first exponent") << "en_US" << "12" << QChar(u'e') << true;
    QTest::newRow("second exponent") << "en_US" << "1E2" << QChar(u'e') << false;
    QTest::newRow("letter") << "en_US" << "" << QChar(u'a') << false;
    QTest::newRow("blank") << "en_US" << "" << QChar(u' ') << false;
    QTest::newRow("full-width digit") << "en_US" << "" << QChar(u'\uFF11') << true;
    QTest::newRow("half of a surrogate pair") << "en_US" << "" << QChar(0xD83D) << false;
    QTest::newRow("zero-width joiner") << "en_US" << "" << QChar(u'\u200D') << false;
    // clang-format on
}

void TestConversions::spinTyping()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QChar, typed);
    QFETCH(bool, accepted);
    QCOMPARE(SpinText::acceptsTyped(typed.unicode(), text, QLocale(locale)), accepted);
}

void TestConversions::floatText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << "en_US" << 0.0 << "0";
    QTest::newRow("negative zero") << "en_US" << -0.0 << "0";
    QTest::newRow("half") << "en_US" << 12.5 << "12.5";
    QTest::newRow("integral") << "en_US" << 20.0 << "20";
    QTest::newRow("15 significant digits") << "en_US" << 2.0 / 3.0 << "0.666666666666667";
    QTest::newRow("German") << "de_DE" << 17.5 << "17,5";
    QTest::newRow("French") << "fr_FR" << -0.0001 << "-0,0001";
    QTest::newRow("large in exponent form with E") << "en_US" << 1e20 << "1E+20";
    QTest::newRow("small in exponent form with E") << "de_DE" << 1.5e-7 << "1,5E-07";
    QTest::newRow("negative infinity as the Persian locale writes it")
        << "fa_IR" << -std::numeric_limits<double>::infinity() << "\u200E\u2212inf";
    QTest::newRow("not a number has no sign")
        << "en_US" << std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0) << "nan";
}

void TestConversions::floatText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    const QLocale loc(locale);
    QCOMPARE(FloatText::fromValue(value, loc), text);
}

void TestConversions::floatRead_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<double>("value");

    // clang-format off
    QTest::newRow("blanks around") << "en_US" << "  7 " << true << 7.0;
    QTest::newRow("German comma") << "de_DE" << "17,5" << true << 17.5;
    QTest::newRow("point is no separator in German") << "de_DE" << "17.5" << false << 0.0;
    QTest::newRow("empty") << "en_US" << "" << false << 0.0;
    QTest::newRow("letters") << "en_US" << "12a" << false << 0.0;
    QTest::newRow("grouping is not read") << "en_US" << "1,000" << false << 0.0;
    // clang-format on
}

void TestConversions::floatRead()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(double, value);
    const auto read = FloatText::toValue(text, QLocale(locale));
    QCOMPARE(read.has_value(), converts);
    QCOMPARE(double(read.value_or(0.0L)), value);
}

void TestConversions::moneyRounding_data()
{
    QTest::addColumn<qint64>("tenThousandths");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<qint64>("units");

    QTest::newRow("12.345 ties to even down") << qint64(123450) << 2 << qint64(1234);
    QTest::newRow("12.355 ties to even up") << qint64(123550) << 2 << qint64(1236);
    QTest::newRow("above the tie") << qint64(123451) << 2 << qint64(1235);
    QTest::newRow("negative tie") << qint64(-123450) << 2 << qint64(-1234);
    QTest::newRow("negative tie up") << qint64(-123550) << 2 << qint64(-1236);
    QTest::newRow("yen 2.5") << qint64(25000) << 0 << qint64(2);
    QTest::newRow("yen 3.5") << qint64(35000) << 0 << qint64(4);
    QTest::newRow("four decimals unchanged") << qint64(-7) << 4 << qint64(-7);
    QTest::newRow("largest amount") << std::numeric_limits<qint64>::max() << 2 << qint64(92233720368547758LL);
    QTest::newRow("smallest amount") << std::numeric_limits<qint64>::min() << 2 << qint64(-92233720368547758LL);
}

void TestConversions::moneyRounding()
{
    QFETCH(qint64, tenThousandths);
    QFETCH(int, decimals);
    QFETCH(qint64, units);
    QCOMPARE(MoneyText::roundToDecimals(tenThousandths, decimals), units);
}

void TestConversions::moneyFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("en_US") << "en_US" << qint64(125000) << "$12.50";
    QTest::newRow("en_US tie") << "en_US" << qint64(123450) << "$12.34";
    QTest::newRow("en_US tie up") << "en_US" << qint64(123550) << "$12.36";
    QTest::newRow("en_US grouping") << "en_US" << qint64(12345678900) << "$1,234,567.89";
    QTest::newRow("en_US bracketed negative") << "en_US" << qint64(-250000) << "($25.00)";
    QTest::newRow("en_US negative rounding to zero") << "en_US" << qint64(-40) << "$0.00";
    QTest::newRow("en_US zero") << "en_US" << qint64(0) << "$0.00";
    QTest::newRow("de_DE") << "de_DE" << qint64(12345678900) << QString::fromUtf8("1.234.567,89\u00A0€");
    QTest::newRow("de_DE negative") << "de_DE" << qint64(-237755) << QString::fromUtf8("-23,78\u00A0€");
    QTest::newRow("fr_FR narrow space") << "fr_FR" << qint64(12345678900)
                                        << QString::fromUtf8("1\u202F234\u202F567,89\u00A0€");
    QTest::newRow("fr_FR negative") << "fr_FR" << qint64(-5977840) << QString::fromUtf8("(597,78\u00A0€)");
    QTest::newRow("ja_JP no decimals") << "ja_JP" << qint64(12345675000) << QString::fromUtf8("￥1,234,568");
    QTest::newRow("ja_JP tie to even") << "ja_JP" << qint64(25000) << QString::fromUtf8("￥2");
    QTest::newRow("ja_JP negative") << "ja_JP" << qint64(-1000000) << QString::fromUtf8("(￥100)");
    QTest::newRow("en_IN lakh grouping") << "en_IN" << qint64(12345678900) << QString::fromUtf8("₹12,34,567.89");
    QTest::newRow("en_IN negative") << "en_IN" << qint64(-1000000000) << QString::fromUtf8("(₹1,00,000.00)");
    QTest::newRow("largest amount") << "en_US" << std::numeric_limits<qint64>::max() << "$922,337,203,685,477.58";
    QTest::newRow("smallest amount") << "en_US" << std::numeric_limits<qint64>::min() << "($922,337,203,685,477.58)";
}

void TestConversions::moneyFormat()
{
    QFETCH(QString, locale);
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(MoneyText::format(value, MoneySymbols::fromLocale(QLocale(locale))), text);
}

namespace {

// Money symbols as a system keeps them apart from the number format's (Windows' Region
// settings): `grouping` in the Windows form, the pattern as renderings of one unit.
MoneySymbols symbolsApart(const QString &decimal, const QString &group, const QString &grouping,
                          const QString &positiveOne, const QString &negativeOne, const QString &symbol)
{
    MoneySymbols s;
    s.decimal = decimal;
    s.group = group;
    s.setGrouping(grouping);
    s.decimals = 2;
    s.symbol = symbol;
    s.setPattern(positiveOne, negativeOne);
    return s;
}

} // namespace

void TestConversions::moneySymbolsApart_data()
{
    QTest::addColumn<MoneySymbols>("symbols");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");

    // The worked example (work 09:00-17:00 at 12.35, overtime 17:00-19:00 at 18.53, tax 17.5 %;
    // 22 days at 20 %), worked out by hand: 135.86, -23.7755, 112.0845; 2988.92, -597.784, 2391.136.
    const MoneySymbols us = symbolsApart(".", ",", "3;0", "$1.00", "($1.00)", "$");
    QTest::newRow("dollars: day gross") << us << qint64(1358600) << "$135.86";
    QTest::newRow("dollars: day tax") << us << qint64(-237755) << "($23.78)";
    QTest::newRow("dollars: days gross") << us << qint64(29889200) << "$2,988.92";
    QTest::newRow("dollars: days net") << us << qint64(23911360) << "$2,391.14";
    const MoneySymbols swiss = symbolsApart(".", "'", "3;0", "1.00 CHF", "-1.00 CHF", "CHF");
    QTest::newRow("francs: day net") << swiss << qint64(1120845) << "112.08 CHF";
    QTest::newRow("francs: days tax") << swiss << qint64(-5977840) << "-597.78 CHF";
    QTest::newRow("francs: days gross") << swiss << qint64(29889200) << "2'988.92 CHF";
    const MoneySymbols austrian = symbolsApart(",", "\u00A0", "3;0", "\u20AC 1,00", "-\u20AC 1,00", "\u20AC");
    QTest::newRow("euros, no-break space: days net") << austrian << qint64(23911360) << "\u20AC 2\u00A0391,14";
    QTest::newRow("euros: millions") << austrian << qint64(12345678900) << "\u20AC 1\u00A0234\u00A0567,89";
    // Grouping texts: lakh (3;2;0), one group only (3), none (0).
    const MoneySymbols lakh = symbolsApart(".", ",", "3;2;0", "\u20B91.00", "-\u20B91.00", "\u20B9");
    QTest::newRow("lakh") << lakh << qint64(12345678900) << "\u20B912,34,567.89";
    const MoneySymbols once = symbolsApart(".", ",", "3", "$1.00", "-$1.00", "$");
    QTest::newRow("one group") << once << qint64(12345678900) << "$1234,567.89";
    const MoneySymbols none = symbolsApart(".", ",", "0", "$1.00", "-$1.00", "$");
    QTest::newRow("no grouping") << none << qint64(12345678900) << "$1234567.89";
}

void TestConversions::moneySymbolsApart()
{
    QFETCH(MoneySymbols, symbols);
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(MoneyText::format(value, symbols), text);
    // The text reads back with the same symbols, and the money decimal types.
    QCOMPARE(MoneyText::parse(text, symbols), MoneyText::roundToDecimals(value, 2) * 100);
    QVERIFY(MoneyText::acceptsTypedText(symbols.decimal, QStringLiteral("12"), 2, symbols));
    QCOMPARE(MoneyText::parse(QStringLiteral("12") + symbols.decimal + QStringLiteral("35"), symbols), qint64(123500));
}

void TestConversions::moneyBareNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("en_US") << "en_US" << qint64(12345678900) << "1234567.89";
    QTest::newRow("en_US negative") << "en_US" << qint64(-50000) << "-5.00";
    QTest::newRow("de_DE") << "de_DE" << qint64(123500) << "12,35";
    QTest::newRow("ja_JP") << "ja_JP" << qint64(1234560000) << "123456";
}

void TestConversions::moneyBareNumber()
{
    QFETCH(QString, locale);
    QFETCH(qint64, value);
    QFETCH(QString, text);
    const MoneySymbols symbols = MoneySymbols::fromLocale(QLocale(locale));
    QCOMPARE(MoneyText::bareNumber(value, symbols), text);
    QCOMPARE(MoneyText::parse(text, symbols),
             MoneyText::roundToDecimals(value, symbols.decimals) * (symbols.decimals == 2 ? 100 : 10000));
}

void TestConversions::moneyParse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");

    // clang-format off
    QTest::newRow("bare") << "en_US" << "12.35" << qint64(123500);
    QTest::newRow("four decimals") << "en_US" << "12.3456" << qint64(123456);
    QTest::newRow("fifth decimal tie to even") << "en_US" << "0.00005" << qint64(0);
    QTest::newRow("fifth decimal tie odd") << "en_US" << "0.00015" << qint64(2);
    QTest::newRow("beyond the tie") << "en_US" << "0.000051" << qint64(1);
    QTest::newRow("symbol and grouping") << "en_US" << "$1,234.50" << qint64(12345000);
    QTest::newRow("blanks") << "en_US" << " 25 " << qint64(250000);
    QTest::newRow("minus") << "en_US" << "-5" << qint64(-50000);
    QTest::newRow("brackets") << "en_US" << "($25.00)" << qint64(-250000);
    QTest::newRow("brackets round a single digit") << "en_US" << "(5)" << qint64(-50000);
    QTest::newRow("brackets round cents ending in 5") << "en_US" << "($25.05)" << qint64(-250500);
    QTest::newRow("fifth decimal tie above 1, odd rounds up") << "en_US" << "1.23455" << qint64(12346);
    QTest::newRow("fifth decimal tie above 1, even stays") << "en_US" << "1.23465" << qint64(12346);
    QTest::newRow("empty") << "en_US" << "" << qint64(0);
    QTest::newRow("symbol only") << "en_US" << "$" << qint64(0);
    QTest::newRow("letters") << "en_US" << "12abc" << qint64(0);
    QTest::newRow("two separators") << "en_US" << "1.2.3" << qint64(0);
    QTest::newRow("too large") << "en_US" << "1000000000000000" << qint64(0);
    QTest::newRow("largest") << "en_US" << "922337203685477.5807" << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << "en_US" << "-922337203685477.5808" << std::numeric_limits<qint64>::min();
    QTest::newRow("one past the largest") << "en_US" << "922337203685477.5808" << qint64(0);
    QTest::newRow("one past the smallest") << "en_US" << "-922337203685477.5809" << qint64(0);
    QTest::newRow("de_DE money text") << "de_DE" << QString::fromUtf8("1.234,56\u00A0€") << qint64(12345600);
    QTest::newRow("de_DE symbol any case") << "de_DE" << QString::fromUtf8("-3,5 €") << qint64(-35000);
    QTest::newRow("fr_FR") << "fr_FR" << QString::fromUtf8("(1\u202F234,50\u00A0€)") << qint64(-12345000);
    QTest::newRow("ja_JP") << "ja_JP" << QString::fromUtf8("￥1,234") << qint64(12340000);
    QTest::newRow("en_IN") << "en_IN" << QString::fromUtf8("₹12,34,567.89") << qint64(12345678900);
    QTest::newRow("digits outside the 16-bit range")
        << "en_US" << QString::fromUcs4(U"\U0001D7D9\U0001D7DA.\U0001E955") << qint64(125000);
    QTest::newRow("emoji") << "en_US" << QString::fromUcs4(U"12\U0001F600") << qint64(0);
    // clang-format on
}

void TestConversions::moneyParse()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(MoneyText::parse(text, MoneySymbols::fromLocale(QLocale(locale))), value);
}

void TestConversions::moneyTyping_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("digit") << "en_US" << QChar(u'4') << 3 << true;
    QTest::newRow("minus first") << "en_US" << QChar(u'-') << 0 << true;
    QTest::newRow("minus later") << "en_US" << QChar(u'-') << 2 << false;
    QTest::newRow("minus after the first character") << "en_US" << QChar(u'-') << 1 << false;
    QTest::newRow("plus") << "en_US" << QChar(u'+') << 1 << true;
    QTest::newRow("point") << "en_US" << QChar(u'.') << 1 << true;
    QTest::newRow("comma in English") << "en_US" << QChar(u',') << 1 << false;
    QTest::newRow("comma in German") << "de_DE" << QChar(u',') << 1 << true;
    QTest::newRow("letter") << "en_US" << QChar(u'x') << 0 << false;
    QTest::newRow("symbol") << "en_US" << QChar(u'$') << 0 << false;
}

void TestConversions::moneyTyping()
{
    QFETCH(QString, locale);
    QFETCH(QChar, typed);
    QFETCH(int, position);
    QFETCH(bool, accepted);
    QCOMPARE(MoneyText::acceptsTyped(typed.unicode(), position, MoneySymbols::fromLocale(QLocale(locale))), accepted);
}

void TestConversions::spinTypedText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");  // the field's text, the selection gone
    QTest::addColumn<QString>("typed"); // one key's text or one committed string
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("inserted");

    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString doubleStruckOne = QString::fromUcs4(U"\U0001D7D9");
    // clang-format off
    QTest::newRow("digit") << "en_US" << "1" << "2" << true << "2";
    QTest::newRow("emoji") << "en_US" << "1" << emoji << false << "";
    QTest::newRow("emoji after a digit") << "en_US" << "" << "2" + emoji << false << "";
    QTest::newRow("digit outside the 16-bit range") << "en_US" << "1" << doubleStruckOne << true << doubleStruckOne;
    QTest::newRow("Arabic-Indic digits") << "en_US" << "" << "\u0661\u0662" << true << "\u0661\u0662";
    QTest::newRow("point becomes the German comma") << "de_DE" << "1" << "2.5" << true << "2,5";
    QTest::newRow("second point within the text") << "en_US" << "" << "1.2.3" << false << "";
    QTest::newRow("second point against the field") << "en_US" << "1.5" << ".2" << false << "";
    QTest::newRow("control character inside") << "en_US" << "" << "1\x01" "2" << false << "";
    QTest::newRow("one exponent") << "en_US" << "1" << "e5" << true << "e5";
    QTest::newRow("second exponent") << "en_US" << "1e5" << "e" << false << "";
    // clang-format on
}

void TestConversions::spinTypedText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, inserted);
    const std::optional<QString> result = SpinText::typedText(typed, text, QLocale(locale));
    QCOMPARE(result.has_value(), accepted);
    QCOMPARE(result.value_or(QString()), inserted);
}

void TestConversions::moneyTypedText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text"); // the field's text, the selection gone
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted"); // typed as one key or committed

    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString doubleStruckOne = QString::fromUcs4(U"\U0001D7D9");
    // clang-format off
    QTest::newRow("digits") << "en_US" << "" << 0 << "12" << true;
    QTest::newRow("emoji") << "en_US" << "1" << 1 << emoji << false;
    QTest::newRow("emoji between digits") << "en_US" << "" << 0 << "1" + emoji + "2" << false;
    QTest::newRow("digit outside the 16-bit range") << "en_US" << "1" << 1 << doubleStruckOne << true;
    QTest::newRow("minus at the start") << "en_US" << "" << 0 << "-5" << true;
    QTest::newRow("minus after the start") << "en_US" << "" << 0 << "--5" << false;
    QTest::newRow("minus landing inside") << "en_US" << "1" << 1 << "-5" << false;
    QTest::newRow("minus after a digit") << "en_US" << "" << 0 << "5-" << false;
    QTest::newRow("money text") << "en_US" << "" << 0 << "$1,234.50" << false;
    QTest::newRow("second separator within the text") << "en_US" << "" << 0 << "1.2.3" << false;
    QTest::newRow("second separator against the field") << "en_US" << "1.5" << 3 << ".2" << false;
    QTest::newRow("separator where the selection held one") << "en_US" << "15" << 1 << ".2" << true;
    QTest::newRow("control characters") << "en_US" << "" << 0 << "4\t\x01\x7f" "5" << false;
    QTest::newRow("letters only") << "en_US" << "7" << 1 << "NaN" << false;
    // clang-format on
}

void TestConversions::moneyTypedText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QCOMPARE(MoneyText::acceptsTypedText(typed, text, position, MoneySymbols::fromLocale(QLocale(locale))), accepted);
}

void TestConversions::moneyPasted_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text"); // the field's text, the selection gone
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("inserted"); // Refused: no amount, or more than one reading

    const QString Refused = QStringLiteral("refused");
    const QString nbsp = QStringLiteral("\u00A0");
    const QString narrowNbsp = QStringLiteral("\u202F");
    // Copied from an English page or a spreadsheet into French and German fields: the mark
    // before two digits can only separate decimals.
    // clang-format off
    QTest::newRow("fr_FR 1234.50") << "fr_FR" << "" << 0 << "1234.50" << "1234,50";
    QTest::newRow("de_DE 1234.50") << "de_DE" << "" << 0 << "1234.50" << "1234,50";
    QTest::newRow("fr_FR 12.5") << "fr_FR" << "" << 0 << "12.5" << "12,5";
    QTest::newRow("fr_FR 1234.567: four digits before the mark") << "fr_FR" << "" << 0 << "1234.567" << "1234,567";
    QTest::newRow("fr_FR 0.500: a lone zero groups nothing") << "fr_FR" << "" << 0 << "0.500" << "0,500";
    // A mark before three digits is the user's grouping or decimal separator; where it is
    // neither, the amount could be a thousand times the other.
    QTest::newRow("de_DE 1.234: the user's grouping") << "de_DE" << "" << 0 << "1.234" << "1234";
    QTest::newRow("en_US 1,234: the user's grouping") << "en_US" << "" << 0 << "1,234" << "1234";
    QTest::newRow("en_US 1.234: the user's decimals") << "en_US" << "" << 0 << "1.234" << "1.234";
    QTest::newRow("fr_FR 1,234: the user's decimals") << "fr_FR" << "" << 0 << "1,234" << "1,234";
    QTest::newRow("fr_FR 1.234: either reading") << "fr_FR" << "" << 0 << "1.234" << Refused;
    QTest::newRow("de_CH 1,234: either reading") << "de_CH" << "" << 0 << "1,234" << Refused;
    // Two kinds of mark: the last separates decimals, the others group.
    QTest::newRow("en_US $1,234.50") << "en_US" << "" << 0 << "$1,234.50" << "1234.50";
    QTest::newRow("en_US 1.234,50 from a German page") << "en_US" << "" << 0 << "1.234,50" << "1234.50";
    QTest::newRow("de_DE 1.234,50 €") << "de_DE" << "" << 0 << "1.234,50" + nbsp + "€" << "1234,50";
    QTest::newRow("fr_FR 1 234,50 €, narrow no-break spaces")
        << "fr_FR" << "" << 0 << "1" + narrowNbsp + "234,50" + narrowNbsp + "€" << "1234,50";
    QTest::newRow("de_CH 1'234.50") << "de_CH" << "" << 0 << "1'234.50" << "1234.50";
    QTest::newRow("en_IN 1,23,456.50, Indian groups") << "en_IN" << "" << 0 << "1,23,456.50" << "123456.50";
    QTest::newRow("en_US 1,234,567: groups only") << "en_US" << "" << 0 << "1,234,567" << "1234567";
    QTest::newRow("en_US 1,23,4: no grouping") << "en_US" << "" << 0 << "1,23,4" << Refused;
    QTest::newRow("en_US 1.2.3") << "en_US" << "" << 0 << "1.2.3" << Refused;
    QTest::newRow("en_US 1,234.5.6") << "en_US" << "" << 0 << "1,234.5.6" << Refused;
    QTest::newRow("fr_FR 1 23: a blank only groups") << "fr_FR" << "" << 0 << "1 23" << Refused;
    // Signs and brackets.
    QTest::newRow("en_US ($25.00)") << "en_US" << "" << 0 << "($25.00)" << "-25.00";
    QTest::newRow("en_US -$12.50") << "en_US" << "" << 0 << "-$12.50" << "-12.50";
    QTest::newRow("sv_SE minus sign") << "sv_SE" << "" << 0 << QString::fromUtf8("\u22125,5") << "-5,5";
    QTest::newRow("minus after a digit") << "en_US" << "" << 0 << "5-" << Refused;
    QTest::newRow("two minus signs") << "en_US" << "" << 0 << "--5" << Refused;
    QTest::newRow("minus landing inside") << "en_US" << "1" << 1 << "-5" << Refused;
    QTest::newRow("minus before the field's own") << "en_US" << "-5" << 0 << "-1" << Refused;
    QTest::newRow("minus before the field's digits") << "en_US" << "5" << 0 << "-1" << "-1";
    QTest::newRow("a lone minus") << "en_US" << "" << 0 << "-" << Refused;
    // No amount at all.
    QTest::newRow("exponent") << "en_US" << "" << 0 << "1e308" << Refused;
    QTest::newRow("exponent, fr_FR") << "fr_FR" << "" << 0 << "1e308" << Refused;
    QTest::newRow("letters after the amount") << "en_US" << "" << 0 << "$1,234.50 an hour" << Refused;
    QTest::newRow("another currency") << "en_US" << "" << 0 << QString::fromUtf8("12,50 €") << Refused;
    QTest::newRow("emoji between digits") << "en_US" << "" << 0 << QString::fromUcs4(U"1\U0001F6002") << Refused;
    QTest::newRow("control characters") << "en_US" << "" << 0 << "4\t\x01\x7f" "5" << Refused;
    QTest::newRow("NaN") << "en_US" << "" << 0 << "NaN" << Refused;
    QTest::newRow("5000 nines") << "en_US" << "" << 0 << QString(5000, u'9') << Refused;
    QTest::newRow("16 digits, beyond the range") << "en_US" << "" << 0 << "9223372036854776" << Refused;
    QTest::newRow("15 digits, within it") << "en_US" << "" << 0 << "922337203685477" << "922337203685477";
    QTest::newRow("five decimals") << "en_US" << "" << 0 << "1.23456" << Refused;
    QTest::newRow("zeros beyond four decimals") << "en_US" << "" << 0 << "1.234500" << "1.234500";
    // Where it lands: the field must still hold one amount.
    QTest::newRow("second separator against the field") << "en_US" << "1.5" << 3 << ".2" << Refused;
    QTest::newRow("digits into the field") << "en_US" << "1.5" << 1 << "23" << "23";
    QTest::newRow("decimals after the field's digits") << "en_US" << "12" << 2 << ".5" << ".5";
    QTest::newRow("digits that take it beyond the range") << "en_US" << "99999" << 5 << "9999999999" << Refused;
    // Digits of other scripts and beyond 16 bits read as digits, and go in as the field's.
    QTest::newRow("Arabic-Indic digits") << "en_US" << "" << 0 << QStringLiteral("\u0661\u0662") << "12";
    QTest::newRow("ar_EG separators")
        << "ar_EG" << "" << 0 << QStringLiteral("\u0661\u066C\u0662\u0663\u0664\u066B\u0665")
        << QStringLiteral("\u0661\u0662\u0663\u0664") + MoneySymbols::fromLocale(QLocale(QStringLiteral("ar_EG"))).decimal + "\u0665";
    QTest::newRow("digit outside the 16-bit range")
        << "en_US" << "1" << 1 << QString::fromUcs4(U"\U0001D7D9") << "1";
    // clang-format on
}

void TestConversions::moneyPasted()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, pasted);
    QFETCH(QString, inserted);
    const std::optional<QString> read = MoneyText::readPasted(pasted, text, position,
                                                              MoneySymbols::fromLocale(QLocale(locale)));
    QCOMPARE(read.value_or(QStringLiteral("refused")), inserted);
}

void TestConversions::moneyShownPastesBackInEveryLocale()
{
    // A figure copied from a result box and pasted into a rate field is the same amount, in
    // every locale Qt knows: its symbol, grouping, negative pattern, digits and marks of the
    // writing direction all read back.
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                            QLocale::AnyTerritory);
    QVERIFY(locales.contains(QLocale(QStringLiteral("ar_EG"))));
    for (const QLocale &locale : locales) {
        const MoneySymbols symbols = MoneySymbols::fromLocale(locale);
        const int decimals = symbols.decimals;
        for (qint64 amount : {qint64(12345678900), qint64(-12345678900), qint64(50000), qint64(-2377550)}) {
            const QString shown = MoneyText::format(amount, symbols);
            const std::optional<QString> read = MoneyText::readPasted(shown, QString(), 0, symbols);
            QVERIFY2(read, qPrintable(locale.name() + u' ' + shown));
            qint64 step = 1;
            for (int i = decimals; i < 4; ++i)
                step *= 10;
            QCOMPARE(MoneyText::parse(*read, symbols), MoneyText::roundToDecimals(amount, decimals) * step);
        }
    }
}

void TestConversions::pickerWrite_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("expected");

    const double day = 37759.0;
    QTest::newRow("time of day") << day + 0.375 << 0.5 << day + 0.5;
    QTest::newRow("whole days dropped") << day + 0.375 << 1.25 << day + 0.25;
    QTest::newRow("negative counts by its fraction") << day + 0.375 << -0.25 << day + 0.25;
    QTest::newRow("negative three quarters") << day + 0.375 << -0.75 << day + 0.75;
    QTest::newRow("same fraction other date keeps the value") << day + 0.375 << 5.375 << day + 0.375;
    // 23:00 plus two hours lands on 01:00 of the next day; the picker keeps 01:00 of its own day.
    QTest::newRow("past midnight") << day + 23.0 / 24 << day + 23.0 / 24 + 2.0 / 24
                                   << day + (day + 23.0 / 24 + 2.0 / 24 - (day + 1));
    // Before day 0 the time counts away from zero: -1.25 is 29 Dec 1899 06:00, -1.5 its noon.
    QTest::newRow("before day 0") << -1.25 << 0.5 << -1.5;
    QTest::newRow("before day 0, from noon to 06:00") << -37759.5 << 0.25 << -37759.25;
    QTest::newRow("within day 0 from below") << -0.5 << 0.25 << 0.25;
    // The last double before 1 added to the day would round to the next day.
    const double lastBeforeOne = std::nextafter(1.0, 0.0);
    QTest::newRow("just before midnight stays on its day") << day << lastBeforeOne << std::nextafter(day + 1, day);
    QTest::newRow("just before midnight before day 0") << -day << lastBeforeOne << std::nextafter(-day - 1, -day);
    QTest::newRow("23:59:59.999 before day 0") << -day << 86399999.0 / 86400000.0 << -day - 86399999.0 / 86400000.0;
    // From 2^53 on the doubles are whole days: no room for a time.
    QTest::newRow("a day with no room for a time") << 9007199254740992.0 << 0.7 << 9007199254740992.0;
}

void TestConversions::pickerWrite()
{
    QFETCH(double, stored);
    QFETCH(double, written);
    QFETCH(double, expected);
    QCOMPARE(PickerValue::write(stored, written), expected);
}

void TestConversions::pickerShown_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("msecs");

    QTest::newRow("17:00 a few microseconds off") << 37759.7083333333 << 17 * 3600000;
    QTest::newRow("19:00 a few microseconds off") << 37759.7916666667 << 19 * 3600000;
    QTest::newRow("noon") << 37759.5 << 12 * 3600000;
    QTest::newRow("just before midnight rounds to midnight") << 37759.9999999999 << 0;
}

void TestConversions::pickerShown()
{
    QFETCH(double, stored);
    QFETCH(int, msecs);
    QCOMPARE(PickerValue::shownMilliseconds(stored), msecs);
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
