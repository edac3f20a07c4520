// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the texts and the regional formats are separate settings (see
// tests/CMakeLists.txt for each run's settings). With LANG=en_GB.UTF-8 and
// LC_MESSAGES=de_DE.UTF-8 the program speaks German and shows amounts, numbers and times the
// British way. With LANG=ar_EG.UTF-8 and LC_MESSAGES=en_US.UTF-8 it speaks English with Egyptian
// formats, and its windows read from the left: the direction is the texts', not the formats'.
#include "FormatLocales.h"
#include "MainWindowDriver.h"
#include "RegionalFormats.h"
#include "UiTranslator.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QTest>

class TestMixedSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void germanTexts();
    void britishFormats();
    void arabicFormatsEnglishTexts();

private:
    QString m_language;
};

void TestMixedSettings::initTestCase()
{
    // As the program does at start: the texts from their setting, the formats from their own.
    m_language = UiTranslator::installForUser();
    RegionalFormats::install(FormatLocales::fromEnvironment(QProcessEnvironment::systemEnvironment()));
}

void TestMixedSettings::germanTexts()
{
    QCOMPARE(qgetenv("LC_MESSAGES"), QByteArray("de_DE.UTF-8"));
    QCOMPARE(m_language, QStringLiteral("de"));
    MainWindowDriver d;
    QCOMPARE(d.control<QLabel>("Label51")->text(), QStringLiteral("Bruttolohn:"));
    QCOMPARE(d.Button6->text(), QStringLiteral("&Beenden"));
    QCOMPARE(d.edGross->accessibleName(), QStringLiteral("Bruttolohn für einen Tag"));
}

void TestMixedSettings::britishFormats()
{
    QCOMPARE(qgetenv("LANG"), QByteArray("en_GB.UTF-8"));
    MainWindowDriver d;
    d.type(d.edSalRate, QStringLiteral("1234.5"));
    d.tab();
    QCOMPARE(d.tpFrom->text(), QStringLiteral("09:00:00"));
    QCOMPARE(d.spMain->text(), QStringLiteral("8.0"));
    QCOMPARE(d.edSalRate->text(), QStringLiteral("£1,234.50"));
    QCOMPARE(d.edGross->text(), QStringLiteral("£9,876.00"));
}

void TestMixedSettings::arabicFormatsEnglishTexts()
{
    QCOMPARE(qgetenv("LANG"), QByteArray("ar_EG.UTF-8"));
    QCOMPARE(qgetenv("LC_MESSAGES"), QByteArray("en_US.UTF-8"));
    QCOMPARE(m_language, QString());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    MainWindowDriver d;
    QCOMPARE(d.tpFrom->locale().name(), QStringLiteral("ar_EG"));
    QCOMPARE(d.edSalRate->locale().name(), QStringLiteral("ar_EG"));
    QCOMPARE(d.control<QLabel>("Label51")->text(), QStringLiteral("Gross income:"));
    // Every control stands where the left-to-right window has it.
    QCOMPARE(d.window->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(d.tpFrom->geometry(), QRect(110, 42, 97, 21));
    QCOMPARE(d.control<QLabel>("Label51")->x(), 22);
    QCOMPARE(d.edGross->geometry(), QRect(116, 224, 85, 21));
    QCOMPARE(d.Button2->geometry(), QRect(10, 8, 75, 23));
    QCOMPARE(d.Button6->geometry(), QRect(408, 8, 75, 23));
}

QTEST_MAIN(TestMixedSettings)
#include "tst_mixedsettings.moc"
