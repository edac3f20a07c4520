// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language settings as fontconfig reads them, and what stands in for those it would
// complain about on the terminal.
#include "FontconfigLanguage.h"

#include <QTest>

class TestFontconfigLanguage : public QObject
{
    Q_OBJECT

private slots:
    void valueRead_data();
    void valueRead();
    void quietReplacement_data();
    void quietReplacement();
};

void TestFontconfigLanguage::valueRead_data()
{
    QTest::addColumn<QByteArray>("fcLang");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcCtype");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("read");

    QTest::newRow("FC_LANG first") << QByteArray("fr") << QByteArray("de_DE") << QByteArray() << QByteArray("it_IT")
                                   << QByteArray("fr");
    QTest::newRow("then LC_ALL") << QByteArray() << QByteArray("de_DE") << QByteArray("pl_PL") << QByteArray("it_IT")
                                 << QByteArray("de_DE");
    QTest::newRow("then LC_CTYPE") << QByteArray() << QByteArray() << QByteArray("pl_PL") << QByteArray("it_IT")
                                   << QByteArray("pl_PL");
    QTest::newRow("LC_CTYPE naming a codeset alone")
        << QByteArray() << QByteArray() << QByteArray("utf-8") << QByteArray("it_IT") << QByteArray("it_IT");
    QTest::newRow("then LANG") << QByteArray() << QByteArray() << QByteArray() << QByteArray(".UTF-8")
                               << QByteArray(".UTF-8");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void TestFontconfigLanguage::valueRead()
{
    QFETCH(QByteArray, fcLang);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcCtype);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, read);
    QCOMPARE(FontconfigLanguage::valueRead(fcLang, lcAll, lcCtype, lang), read);
}

void TestFontconfigLanguage::quietReplacement_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("replacement"); // empty: fontconfig reads it as it is

    // Read without a complaint.
    for (const char *good :
         {"", "C", "c.utf8", "C.UTF-8", "POSIX", "de", "de_DE", "de_DE.UTF-8", "de_DE@euro", "de_DE.ISO-8859-15@euro",
          "xx_YY", "sr_RS@latin", "ast_ES", "zh-CN", "ca_ES@valencia", "de_DE:fr_FR", "ja_JP.eucJP", "en_zz1"}) {
        QTest::newRow(good) << QByteArray(good) << QByteArray();
    }
    // Complained about: the readable names stay, or English when there are none.
    QTest::newRow(".UTF-8") << QByteArray(".UTF-8") << QByteArray("en");
    QTest::newRow("one letter") << QByteArray("a") << QByteArray("en");
    QTest::newRow("digits") << QByteArray("1234") << QByteArray("en");
    QTest::newRow("10,000 letters") << QByteArray(10000, 'a') << QByteArray("en");
    QTest::newRow("a long territory") << QByteArray("de_DEUTSCH") << QByteArray("en");
    QTest::newRow("an empty territory") << QByteArray("de_.UTF-8") << QByteArray("en");
    QTest::newRow("@ alone") << QByteArray("@euro") << QByteArray("en");
    QTest::newRow("a good name among bad ones") << QByteArray(".UTF-8:de_DE::1234") << QByteArray("de_DE");
    QTest::newRow("control characters") << QByteArray("\x01\x02\x03\x04") << QByteArray("en");
}

void TestFontconfigLanguage::quietReplacement()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, replacement);
    QCOMPARE(FontconfigLanguage::quietReplacement(value), replacement);
}

QTEST_APPLESS_MAIN(TestFontconfigLanguage)
#include "tst_fontconfiglanguage.moc"
