// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation chosen for the user's interface languages, as Qt lists them from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, and the next one where the fonts cannot show it; and which
// translations read from right to left.
#include "UiLanguage.h"

#include <QTest>

class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
    void withoutFonts_data();
    void withoutFonts();
    void readingDirection();
};

namespace {

const QStringList shipped = {"ar", "de", "es", "fr",    "he", "hi", "id", "it", "ja",    "ko",
                             "nl", "pl", "pt", "pt_BR", "ru", "tr", "uk", "vi", "zh_CN", "zh_TW"};

} // namespace

void TestUiLanguage::choose_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("mayTranslate"); // false: English whatever the translations

    // The lists as Qt 6.4 gives them for the settings named.
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de" << true;
    QTest::newRow("LANGUAGE=pt_BR:de") << QStringList{"pt-BR", "pt-Latn-BR", "pt", "de", "de-Latn-DE", "de-DE"}
                                       << "pt_BR" << true;
    QTest::newRow("LANGUAGE=xx:fr") << QStringList{"xx", "C", "fr", "fr-Latn-FR", "fr-FR"} << "fr" << true;
    QTest::newRow("LANGUAGE=en:de") << QStringList{"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"} << ""
                                    << false;
    QTest::newRow("LANGUAGE=en_GB:de") << QStringList{"en-GB", "en-Latn-GB", "de"} << "" << false;
    QTest::newRow("LANG=C") << QStringList{"C"} << "" << false;
    QTest::newRow("LANG=xx_YY") << QStringList{"xx-YY", "C"} << "" << false;
    QTest::newRow("nothing at all") << QStringList{} << "" << false;
    QTest::newRow("empty and malformed entries") << QStringList{"", "-", "_", ".UTF-8", "@euro", "de"} << "de" << true;
    QTest::newRow("a 10,000-letter entry") << QStringList{QString(10000, u'a'), "it"} << "it" << true;

    // A translation without a region serves every region of its language.
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT"} << "de" << true;
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es" << true;
    QTest::newRow("Belgian Dutch, no plain nl listed") << QStringList{"nl-BE", "nl-Latn-BE"} << "nl" << true;
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr" << true;
    QTest::newRow("Russian in Ukraine") << QStringList{"ru-UA"} << "ru" << true;
    QTest::newRow("Arabic of Morocco") << QStringList{"ar-MA"} << "ar" << true;
    QTest::newRow("Polish") << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << "pl" << true;

    // Brazilian Portuguese serves Brazil and plain Portuguese; European Portuguese the rest.
    QTest::newRow("LANGUAGE=pt") << QStringList{"pt", "pt-Latn-BR", "pt-BR"} << "pt_BR" << true;
    QTest::newRow("LANG=pt_BR.UTF-8") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR" << true;
    QTest::newRow("LANG=pt_PT.UTF-8") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt" << true;
    QTest::newRow("LANGUAGE=pt LANG=pt_PT.UTF-8")
        << QStringList{"pt-PT", "pt-Latn-PT", "pt", "pt-Latn-BR", "pt-BR"} << "pt" << true;
    QTest::newRow("LANGUAGE=pt_PT") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt" << true;
    QTest::newRow("Angola") << QStringList{"pt-AO", "pt-Latn-AO"} << "pt" << true;
    QTest::newRow("Portugal, then Italian") << QStringList{"pt-PT", "it"} << "pt" << true;

    // Chinese by its script: Traditional serves Taiwan, Hong Kong and Macau, Simplified the rest.
    QTest::newRow("LANG=zh_CN.UTF-8") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN" << true;
    QTest::newRow("LANG=zh_TW.UTF-8") << QStringList{"zh-TW", "zh-Hant-TW"} << "zh_TW" << true;
    QTest::newRow("LANG=zh_HK.UTF-8") << QStringList{"zh-HK", "zh-Hant-HK"} << "zh_TW" << true;
    QTest::newRow("Macau") << QStringList{"zh-MO"} << "zh_TW" << true;
    QTest::newRow("Singapore") << QStringList{"zh-SG", "zh-Hans-SG", "zh"} << "zh_CN" << true;
    QTest::newRow("LANGUAGE=zh") << QStringList{"zh", "zh-Hans-CN", "zh-CN"} << "zh_CN" << true;
    QTest::newRow("LANGUAGE=zh_Hant") << QStringList{"zh-Hant", "zh-Hant-TW"} << "zh_TW" << true;

    // The new languages, as Qt lists their usual settings.
    QTest::newRow("LANG=ar_EG.UTF-8") << QStringList{"ar-EG", "ar-Arab-EG", "ar"} << "ar" << true;
    QTest::newRow("LANG=he_IL.UTF-8") << QStringList{"he-IL", "he-Hebr-IL", "he"} << "he" << true;
    QTest::newRow("LANG=hi_IN.UTF-8") << QStringList{"hi-IN", "hi-Deva-IN", "hi"} << "hi" << true;
    QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja" << true;
    QTest::newRow("LANG=ko_KR.UTF-8") << QStringList{"ko-KR", "ko-Kore-KR", "ko"} << "ko" << true;
    QTest::newRow("LANG=tr_TR.UTF-8") << QStringList{"tr-TR", "tr-Latn-TR", "tr"} << "tr" << true;
    QTest::newRow("LANG=uk_UA.UTF-8") << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << "uk" << true;
    QTest::newRow("LANG=vi_VN.UTF-8") << QStringList{"vi-VN", "vi-Latn-VN", "vi"} << "vi" << true;
    QTest::newRow("LANG=id_ID.UTF-8") << QStringList{"id-ID", "id-Latn-ID", "id"} << "id" << true;

    // A language without a translation gives way to the next one listed.
    QTest::newRow("Swedish, then German") << QStringList{"sv-SE", "sv", "de"} << "de" << true;
    QTest::newRow("Persian, then Arabic") << QStringList{"fa-IR", "fa", "ar"} << "ar" << true;
    QTest::newRow("Swedish alone") << QStringList{"sv-SE", "sv"} << "" << true;
    QTest::newRow("Serbian with a script") << QStringList{"sr-Latn-RS", "ru"} << "ru" << true;
}

void TestUiLanguage::withoutFonts_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("unshown"); // the translations the fonts cannot show
    QTest::addColumn<QString>("chosen");

    const QStringList cjk = {"ja", "ko", "zh_CN", "zh_TW"};
    QTest::newRow("Japanese alone") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << cjk << "";
    QTest::newRow("Japanese, then German") << QStringList{"ja-JP", "ja-Jpan-JP", "ja", "de", "de-DE"} << cjk << "de";
    QTest::newRow("Chinese, then Korean, then English")
        << QStringList{"zh-TW", "zh-Hant-TW", "ko", "en", "de"} << cjk << "";
    QTest::newRow("Hindi, then Hebrew") << QStringList{"hi-IN", "hi", "he"} << QStringList{"hi"} << "he";
    QTest::newRow("only Simplified Chinese missing")
        << QStringList{"zh-CN", "zh-Hans-CN", "zh", "zh-TW"} << QStringList{"zh_CN"} << "zh_TW";
    QTest::newRow("fonts for Arabic") << QStringList{"ar-EG", "ja"} << cjk << "ar";
    QTest::newRow("nothing missing") << QStringList{"ko-KR", "de"} << QStringList{} << "ko";
}

void TestUiLanguage::withoutFonts()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, unshown);
    QFETCH(QString, chosen);
    QStringList asked;
    const auto shown = [&](const QString &translation) {
        asked << translation;
        return !unshown.contains(translation);
    };
    QCOMPARE(UiLanguage::choose(uiLanguages, shipped, shown), chosen);
    // Each translation is asked about once, however many forms of its language the list holds,
    // and only translations are asked about.
    for (const QString &translation : asked) {
        QCOMPARE(asked.count(translation), 1);
        QVERIFY2(shipped.contains(translation), qPrintable(translation));
    }
    QVERIFY(chosen.isEmpty() || asked.last() == chosen);
}

void TestUiLanguage::choose()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QFETCH(bool, mayTranslate);
    QCOMPARE(UiLanguage::choose(uiLanguages, shipped), chosen);
    QCOMPARE(UiLanguage::mayTranslate(uiLanguages), mayTranslate);
    // Where no translation may be chosen, none is, even with every language on offer.
    if (!mayTranslate) {
        const QStringList everyLanguage = {"de", "en", "en_GB", "es", "fr", "sv", "pt_PT", "xx"};
        QCOMPARE(UiLanguage::choose(uiLanguages, everyLanguage), QString());
    }
}

// Arabic and Hebrew alone of the translations read from the right; English, which needs none,
// from the left.
void TestUiLanguage::readingDirection()
{
    QStringList rightToLeft;
    for (const QString &translation : shipped) {
        if (UiLanguage::isRightToLeft(translation))
            rightToLeft << translation;
    }
    QCOMPARE(rightToLeft, QStringList({"ar", "he"}));
    QVERIFY(!UiLanguage::isRightToLeft(QString()));
    QVERIFY(UiLanguage::isRightToLeft(QStringLiteral("ar_EG")));
}

QTEST_APPLESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
