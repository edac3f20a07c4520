// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Installing a translation by its name: only a translation of that very name is installed, and
// Qt's own texts come with it, for a language Qt translates for one region only from that region.
#include "UiTranslator.h"

#include <QCoreApplication>
#include <QTest>

class TestUiTranslator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void install_data();
    void install();
};

void TestUiTranslator::cleanup()
{
    UiTranslator::install(QString());
}

void TestUiTranslator::install_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("calendar"); // the program's text
    QTest::addColumn<QString>("undo");     // Qt's text

    // clang-format off
    QTest::newRow("English") << "" << true << "Calendar" << "&Undo";
    QTest::newRow("German") << "de" << true << "Kalender" << "&Rückgängig";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << true << "Calendário" << "&Desfazer";
    QTest::newRow("Japanese") << "ja" << true << "カレンダー" << "元に戻す(&U)";
    // Qt has Portuguese for Brazil alone: Portugal's program texts take Brazil's Qt texts.
    QTest::newRow("European Portuguese") << "pt" << true << "Calendário" << "&Desfazer";
    // No Hindi from Qt: its texts stay English.
    QTest::newRow("Hindi") << "hi" << true << "कैलेंडर" << "&Undo";
    // Names with no file of their own, even where QTranslator would take a shorter one.
    QTest::newRow("Austrian German") << "de_AT" << false << "Calendar" << "&Undo";
    QTest::newRow("unknown") << "xx" << false << "Calendar" << "&Undo";
    QTest::newRow("a path") << "../i18n/hourwise_de" << false << "Calendar" << "&Undo";
    // clang-format on
}

void TestUiTranslator::install()
{
    QFETCH(QString, language);
    QFETCH(bool, installed);
    QFETCH(QString, calendar);
    QFETCH(QString, undo);
    UiTranslator::install(QStringLiteral("de")); // replaced, or taken away by a failed install
    QCOMPARE(UiTranslator::install(language), installed);
    QCOMPARE(QCoreApplication::translate("TfrmCalendar", "Calendar"), calendar);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
}

QTEST_GUILESS_MAIN(TestUiTranslator)
#include "tst_uitranslator.moc"
