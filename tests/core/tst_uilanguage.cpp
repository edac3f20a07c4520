// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation chosen for the user's interface languages, as Qt lists them from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG.
#include "UiLanguage.h"

#include <QTest>

class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
};

namespace {

const QStringList shipped = {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"};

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
    QTest::newRow("Polish") << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << "pl" << true;

    // Brazilian Portuguese serves Brazil and plain Portuguese, not Portugal.
    QTest::newRow("LANGUAGE=pt") << QStringList{"pt", "pt-Latn-BR", "pt-BR"} << "pt_BR" << true;
    QTest::newRow("Portugal alone") << QStringList{"pt-PT", "pt-Latn-PT"} << "" << true;
    QTest::newRow("Portugal, then Italian") << QStringList{"pt-PT", "it"} << "it" << true;

    // A language without a translation gives way to the next one listed.
    QTest::newRow("Swedish, then German") << QStringList{"sv-SE", "sv", "de"} << "de" << true;
    QTest::newRow("Swedish alone") << QStringList{"sv-SE", "sv"} << "" << true;
    QTest::newRow("Serbian with a script") << QStringList{"sr-Latn-RS", "ru"} << "ru" << true;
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

QTEST_APPLESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
