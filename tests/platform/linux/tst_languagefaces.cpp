// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The face the windows are drawn in, language by language, on the fonts the test set-up installs:
// DejaVu Sans (the stand-in for the window fonts) wherever it writes the language's letters, and
// the language's own face, in its regional form, wherever it does not.
#include "Fonts.h"
#include "UiTranslator.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

class TestLanguageFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void faceOfLanguage_data();
    void faceOfLanguage();
    void firstInstalledFace_data();
    void firstInstalledFace();

private:
    QString m_english; // the face of an English window's fonts on this machine
};

namespace {

// The faces Qt draws the window fonts in, regular and bold, at the sizes the windows use.
QStringList drawnFaces()
{
    QStringList faces;
    for (const QFont &font : {Fonts::verdana(11), Fonts::verdana(11, true), Fonts::tahoma(17), Fonts::tahoma(11, true)})
        faces << QFontInfo(font).family();
    faces.removeDuplicates();
    return faces;
}

} // namespace

void TestLanguageFaces::initTestCase()
{
    QVERIFY(UiTranslator::install(QString()));
    const QStringList english = drawnFaces();
    QCOMPARE(english.size(), 1);
    m_english = english.first();
}

void TestLanguageFaces::cleanup()
{
    UiTranslator::install(QString());
}

void TestLanguageFaces::faceOfLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("face"); // empty: English's

    for (const char *language : {"de", "ar", "he", "ru", "vi"})
        // clang-format off
        QTest::newRow(language) << QString::fromLatin1(language) << QString();
    QTest::newRow("ja") << "ja" << "Noto Sans CJK JP";
    QTest::newRow("ko") << "ko" << "Noto Sans CJK KR";
    QTest::newRow("zh_CN") << "zh_CN" << "Noto Sans CJK SC";
    QTest::newRow("zh_TW") << "zh_TW" << "Noto Sans CJK TC";
    QTest::newRow("hi") << "hi" << "Lohit Devanagari";
    // clang-format on
}

void TestLanguageFaces::faceOfLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, face);
    QVERIFY(UiTranslator::install(language));
    QCOMPARE(drawnFaces(), QStringList(face.isEmpty() ? m_english : face));
    // Back to English, back to English's face.
    QVERIFY(UiTranslator::install(QString()));
    QCOMPARE(drawnFaces(), QStringList(m_english));
}

void TestLanguageFaces::firstInstalledFace_data()
{
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<QString>("drawn"); // empty: English's

    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("the first") << QStringList{"Noto Sans CJK KR", "Lohit Devanagari"} << "Noto Sans CJK KR";
    QTest::newRow("a missing one passed over") << QStringList{"No Such Face", "Lohit Devanagari"} << "Lohit Devanagari";
    QTest::newRow("all missing") << QStringList{"No Such Face"} << QString();
}

void TestLanguageFaces::firstInstalledFace()
{
    QFETCH(QStringList, faces);
    QFETCH(QString, drawn);
    Fonts::setLanguageFaces(faces);
    QCOMPARE(drawnFaces(), QStringList(drawn.isEmpty() ? m_english : drawn));
}

QTEST_MAIN(TestLanguageFaces)
#include "tst_languagefaces.moc"
