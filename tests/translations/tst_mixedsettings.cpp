// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the texts and the regional formats are separate settings: run with
// LANG=en_GB.UTF-8 and LC_MESSAGES=de_DE.UTF-8 (see tests/CMakeLists.txt), the program speaks
// German and shows amounts, numbers and times the British way.
#include "FormatLocales.h"
#include "MainWindowDriver.h"
#include "RegionalFormats.h"
#include "UiTranslator.h"

#include <QProcessEnvironment>
#include <QTest>

class TestMixedSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void germanTexts();
    void britishFormats();
};

void TestMixedSettings::initTestCase()
{
    QCOMPARE(qgetenv("LANG"), QByteArray("en_GB.UTF-8"));
    QCOMPARE(qgetenv("LC_MESSAGES"), QByteArray("de_DE.UTF-8"));
    QCOMPARE(UiTranslator::installForUser(), QStringLiteral("de"));
    // As the program does at start: the formats from their own settings, not the language's.
    RegionalFormats::install(FormatLocales::fromEnvironment(QProcessEnvironment::systemEnvironment()));
}

void TestMixedSettings::germanTexts()
{
    MainWindowDriver d;
    QCOMPARE(d.control<QLabel>("Label51")->text(), QStringLiteral("Bruttolohn:"));
    QCOMPARE(d.Button6->text(), QStringLiteral("&Beenden"));
    QCOMPARE(d.edGross->accessibleName(), QStringLiteral("Bruttolohn für einen Tag"));
}

void TestMixedSettings::britishFormats()
{
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("1234.5"));
    d.tab();
    QCOMPARE(d.tpFrom->text(), QStringLiteral("09:00:00"));
    QCOMPARE(d.spMain->text(), QStringLiteral("8.0"));
    QCOMPARE(d.edSalRate->text(), QStringLiteral("£1,234.50"));
    QCOMPARE(d.edGross->text(), QStringLiteral("£9,876.00"));
}

QTEST_MAIN(TestMixedSettings)
#include "tst_mixedsettings.moc"
