// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the fonts can show a language, asked of fontconfig with a set of fonts the test chooses:
// DejaVu alone, the fonts every Debian desktop has, which write Latin, Cyrillic, Arabic and
// Hebrew letters but no Chinese, Japanese, Korean or Devanagari ones.
#include "FontCoverage.h"
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");

} // namespace

class TestFontCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontconfigLanguage_data();
    void fontconfigLanguage();
    void onlyDejaVu_data();
    void onlyDejaVu();

private:
    QTemporaryDir m_config;
};

void TestFontCoverage::initTestCase()
{
    QVERIFY2(QDir(dejaVu).exists(), "DejaVu is missing: run scripts/install-deps.sh");
    QVERIFY(m_config.isValid());
    // Fontconfig reads its configuration once, when it is first asked, and so after this.
    QFile file(m_config.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                   .arg(dejaVu, m_config.filePath(QStringLiteral("cache")))
                   .toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
}

void TestFontCoverage::fontconfigLanguage_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QByteArray>("fontconfig");

    QTest::newRow("language alone") << "ja" << QByteArray("ja");
    QTest::newRow("Simplified Chinese") << "zh_CN" << QByteArray("zh-cn");
    QTest::newRow("Traditional Chinese") << "zh_TW" << QByteArray("zh-tw");
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << QByteArray("pt-br");
    QTest::newRow("nothing") << "" << QByteArray();
}

void TestFontCoverage::fontconfigLanguage()
{
    QFETCH(QString, translation);
    QFETCH(QByteArray, fontconfig);
    QCOMPARE(FontCoverage::fontconfigLanguage(translation), fontconfig);
}

void TestFontCoverage::onlyDejaVu_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("covered");

    for (const char *language : {"ar", "de", "he", "id", "pt", "pt_BR", "ru", "tr", "uk", "vi"})
        QTest::newRow(language) << QString::fromLatin1(language) << true;
    for (const char *language : {"hi", "ja", "ko", "zh_CN", "zh_TW"})
        QTest::newRow(language) << QString::fromLatin1(language) << false;
    // A language fontconfig has no alphabet of, and no language at all.
    QTest::newRow("xx") << "xx" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFontCoverage::onlyDejaVu()
{
    QFETCH(QString, translation);
    QFETCH(bool, covered);
    QCOMPARE(Platform::fontsCover(translation), covered);
}

QTEST_APPLESS_MAIN(TestFontCoverage)
#include "tst_fontcoverage.moc"
