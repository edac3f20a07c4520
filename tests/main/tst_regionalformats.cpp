// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Money, numbers and times each in the locale of their own regional setting, as desktops set
// them apart from the language: read through the real window and the Calendar window it opens.
// With one locale for everything the window shows just what that locale alone shows.
#include "CurrencyEdit.h"
#include "DatePicker.h"
#include "MainWindowDriver.h"
#include "MonthCalendar.h"
#include "RegionalFormats.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QProcessEnvironment environment(const QStringList &settings)
{
    QProcessEnvironment env;
    for (const QString &setting : settings) {
        const qsizetype at = setting.indexOf(u'=');
        env.insert(setting.left(at), setting.mid(at + 1));
    }
    return env;
}

// Replaces the field's text by typing, with the keys' own characters (separators of any script).
void typeInto(MainWindowDriver &d, QWidget *field, const QString &text)
{
    d.focus(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    TestInput::typeText(field, text);
}

// One hour at 1235.50 taxed at 200 %, so the net is -1235.50; 1235.5 working days untaxed.
void enterADay(MainWindowDriver &d, const QString &moneySeparator)
{
    typeInto(d, d.spMain, QStringLiteral("1"));
    typeInto(d, d.edSalRate, QStringLiteral("1235") + moneySeparator + QStringLiteral("5"));
    typeInto(d, d.edTaxRate, QStringLiteral("200"));
    typeInto(d, d.spWork, QStringLiteral("1235.5")); // the point becomes the field's own separator
    typeInto(d, d.edTaxRateWork, QStringLiteral("0"));
    d.tab();
}

struct CalendarSeen
{
    Qt::DayOfWeek firstDay = Qt::Monday;
    QString dateFormat; // of the date field
    QString today;      // the calendar's today line
};

// Opens the Calendar from its button, reads it and closes it.
CalendarSeen openCalendar(MainWindowDriver &d)
{
    CalendarSeen seen;
    ModalDialogWatcher watcher;
    watcher.setAction([&seen](QWidget *window) {
        const auto *calendar = TestInput::child<MonthCalendar>(window, QStringLiteral("mcCal"));
        seen.firstDay = calendar->firstDayOfWeek();
        seen.today = calendar->todayText();
        seen.dateFormat = TestInput::child<DatePicker>(window, QStringLiteral("tpCal"))->displayFormat();
        window->close();
    });
    QTest::mouseClick(d.Button4, Qt::LeftButton);
    if (watcher.seen.size() != 1)
        qFatal("the Calendar window did not open once");
    return seen;
}

// Every text of the window's fields, and what the Calendar shows.
QStringList everythingShown(MainWindowDriver &d)
{
    QStringList out;
    for (const QLineEdit *edit : d.window->findChildren<QLineEdit *>()) {
        const QWidget *field = edit->objectName().startsWith(QLatin1String("qt_")) ? edit->parentWidget() : edit;
        out << field->objectName() + QLatin1Char('=') + edit->text();
    }
    const CalendarSeen calendar = openCalendar(d);
    out << QStringLiteral("first day=%1").arg(int(calendar.firstDay)) << calendar.dateFormat << calendar.today;
    return out;
}

} // namespace

class TestRegionalFormats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoriesThroughTheWindow_data();
    void categoriesThroughTheWindow();
    void oneLocaleShowsWhatItShowedBefore_data();
    void oneLocaleShowsWhatItShowedBefore();
    void moneyApartFromNumbers_data();
    void moneyApartFromNumbers();
    void dayHalvesAsWritten();
    void oneSetOfDigits();
    void installedOnlyBeforeTheFirstControl();
};

void TestRegionalFormats::init()
{
    // The test runs with LANG=en_US.UTF-8: that is the system locale for a category left to it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestRegionalFormats::cleanup()
{
    RegionalFormats::install({});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestRegionalFormats::categoriesThroughTheWindow_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("moneySeparator"); // the decimal separator a money field takes
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("grossForDays");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("endOfWork");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<QString>("dateFormat");

    const QStringList german{QStringLiteral("1.235,50\u00a0€"), QStringLiteral("-1.235,50\u00a0€"),
                             QStringLiteral("1.526.460,25\u00a0€")};
    const QStringList british{QStringLiteral("£1,235.50"), QStringLiteral("(£1,235.50)"),
                              QStringLiteral("£1,526,460.25")};

    // clang-format off
    QTest::newRow("English texts, German formats")
        << QStringList{"LANG=en_US.UTF-8", "LC_MONETARY=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8", "LC_TIME=de_DE.UTF-8"}
        << "," << german[0] << german[1] << german[2] << "1235,5" << "10:00:00" << Qt::Monday << "dd.MM.yy";
    QTest::newRow("German LC_ALL, English LANGUAGE")
        << QStringList{"LC_ALL=de_DE.UTF-8", "LANGUAGE=en"}
        << "," << german[0] << german[1] << german[2] << "1235,5" << "10:00:00" << Qt::Monday << "dd.MM.yy";
    QTest::newRow("British formats, German LC_MESSAGES")
        << QStringList{"LANG=en_GB.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}
        << "." << british[0] << british[1] << british[2] << "1235.5" << "10:00:00" << Qt::Monday << "dd/MM/yyyy";
    QTest::newRow("German formats, French LANGUAGE")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr"}
        << "," << german[0] << german[1] << german[2] << "1235,5" << "10:00:00" << Qt::Monday << "dd.MM.yy";
    // British money keeps its own separators beside German numbers; American times and weeks.
    QTest::newRow("each category its own locale")
        << QStringList{"LANG=fr_FR.UTF-8", "LC_MONETARY=en_GB.UTF-8", "LC_NUMERIC=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"}
        << "." << british[0] << british[1] << british[2] << "1235,5" << "10:00:00 AM" << Qt::Sunday << "M/d/yy";
    QTest::newRow("C and malformed settings are left to the system")
        << QStringList{"LANG=C.UTF-8", "LC_MONETARY=de_DE@euro", "LC_NUMERIC=.UTF-8", "LC_TIME=" + QString(10000, u'x')}
        << "," << german[0] << german[1] << german[2] << "1235.5" << "10:00:00 AM" << Qt::Sunday << "M/d/yy";
    // clang-format on
}

void TestRegionalFormats::categoriesThroughTheWindow()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, moneySeparator);
    QFETCH(QString, rate);
    QFETCH(QString, net);
    QFETCH(QString, grossForDays);
    QFETCH(QString, days);
    QFETCH(QString, endOfWork);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(QString, dateFormat);
    // Malformed settings are passed over in silence.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    RegionalFormats::install(FormatLocales::fromEnvironment(environment(settings)));
    MainWindowDriver d;
    enterADay(d, moneySeparator);

    QCOMPARE(d.edSalRate->value(), qint64(12355000));
    QCOMPARE(d.edSalRate->text(), rate);
    QCOMPARE(d.edGross->text(), rate);
    QCOMPARE(d.edNet->text(), net);
    QCOMPARE(d.edGrossWork->text(), grossForDays);
    QCOMPARE(d.spWork->text(), days);
    QCOMPARE(d.tpTo->text(), endOfWork);

    const CalendarSeen calendar = openCalendar(d);
    QCOMPARE(calendar.firstDay, firstDay);
    QCOMPARE(calendar.dateFormat, dateFormat);
}

void TestRegionalFormats::oneLocaleShowsWhatItShowedBefore_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"en_US", "en_GB", "de_DE", "de_CH", "fr_FR", "ja_JP", "ar_EG", "hi_IN"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestRegionalFormats::oneLocaleShowsWhatItShowedBefore()
{
    QFETCH(QString, locale);
    const QString separator = QLocale(locale).decimalPoint();

    // Before: every control in the default locale, which Qt's system locale was.
    QLocale::setDefault(QLocale(locale));
    QStringList before;
    {
        MainWindowDriver d;
        enterADay(d, separator);
        before = everythingShown(d);
    }

    // Now: the locale comes from the environment, category by category, whatever the default.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RegionalFormats::install(FormatLocales::fromEnvironment(environment({"LANG=" + locale + ".UTF-8"})));
    MainWindowDriver d;
    enterADay(d, separator);
    QCOMPARE(everythingShown(d), before);
}

void TestRegionalFormats::moneyApartFromNumbers_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("moneyDecimal");
    QTest::addColumn<QString>("numberDecimal");
    QTest::addColumn<QStringList>("figures");

    // The worked example: work 09:00 to 17:00 at 12.35 and overtime 17:00 to 19:00 at 18.53, tax
    // 17.5 %; 22 working days taxed at 20 %. By hand: the day grosses 135.86, taxed 23.7755, nets
    // 112.0845; 22 days gross 2988.92, taxed 597.784, net 2391.136; two decimals, half to even.
    // clang-format off
    QTest::newRow("money with a point, numbers with a comma")
        << QStringList{"LANG=en_US.UTF-8", "LC_MONETARY=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"} << "." << ","
        << QStringList{"$135.86", "($23.78)", "$112.08", "$2,988.92", "($597.78)", "$2,391.14"};
    // clang-format on
    // Austrian money (Qt's data: a no-break space between thousands, the euro after the amount)
    // beside German numbers, grouped with a dot.
    const QString nbsp(QChar(0x00A0));
    // clang-format off
    QTest::newRow("money grouped with a no-break space, numbers with a dot")
        << QStringList{"LANG=en_US.UTF-8", "LC_MONETARY=de_AT.UTF-8", "LC_NUMERIC=de_DE.UTF-8"} << "," << ","
        << QStringList{"135,86" + nbsp + "€", "-23,78" + nbsp + "€", "112,08" + nbsp + "€",
                       "2" + nbsp + "988,92" + nbsp + "€", "-597,78" + nbsp + "€", "2" + nbsp + "391,14" + nbsp + "€"};
    // clang-format on
}

void TestRegionalFormats::moneyApartFromNumbers()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, moneyDecimal);
    QFETCH(QString, numberDecimal);
    QFETCH(QStringList, figures);
    RegionalFormats::install(FormatLocales::fromEnvironment(environment(settings)));
    MainWindowDriver d;
    d.click(d.cbMain);
    QVERIFY(d.cbMain->isChecked());
    typeInto(d, d.edSalRate, "12" + moneyDecimal + "35");
    typeInto(d, d.edOverRate, "18" + moneyDecimal + "53");
    typeInto(d, d.edTaxRate, "17" + numberDecimal + "5");
    typeInto(d, d.spWork, QStringLiteral("22"));
    typeInto(d, d.edTaxRateWork, QStringLiteral("20"));
    d.tab();
    QCOMPARE(d.spMain->text(), "8" + numberDecimal + "0");
    QCOMPARE(d.edSalRate->value(), qint64(123500));
    const QStringList shown{d.edGross->text(),     d.edTaxDeduct->text(),     d.edNet->text(),
                            d.edGrossWork->text(), d.edTaxDeductWork->text(), d.edNetWork->text()};
    QCOMPARE(shown, figures);
}

// The day halves as the locale writes them, in their own small letters, and whole in the field:
// US Spanish writes "a. m." and "p. m." (Qt's data), which the field narrows its font to hold.
void TestRegionalFormats::dayHalvesAsWritten()
{
    RegionalFormats::install(FormatLocales::fromEnvironment(environment({"LANG=en_US.UTF-8", "LC_TIME=es_US.UTF-8"})));
    MainWindowDriver d;
    QCOMPARE(d.tpFrom->text(), QStringLiteral("9:00:00 a.\u00a0m."));
    QCOMPARE(d.tpOverTo->text(), QStringLiteral("7:00:00 p.\u00a0m."));
    const QStringList cut = d.timesCutOff();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// Qt's data gives Egyptian Arabic its Arabic-Indic digits, which the hours and tax fields have
// never shown: money, times and the Calendar show the same ASCII digits as they do.
void TestRegionalFormats::oneSetOfDigits()
{
    RegionalFormats::install(FormatLocales::fromEnvironment(environment({"LANG=en_US.UTF-8", "LC_ALL=ar_EG.UTF-8"})));
    MainWindowDriver d;
    enterADay(d, QLocale(QStringLiteral("ar_EG")).decimalPoint());
    const QStringList shown = everythingShown(d);
    const QString all = shown.join(u'|');
    QVERIFY2(!all.contains(QRegularExpression(QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"))),
             qPrintable(all));
    // Every field and the Calendar's today line have digits to show.
    for (const QString &text : shown) {
        if (text.startsWith(QLatin1String("first day")) || !text.contains(u'='))
            continue;
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(text));
    }
    QVERIFY2(shown.last().contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(shown.last()));
}

// A control keeps the formats it took when it was made: installing others while one lives would
// leave it showing the old ones, so a debug build stops there. The late install runs in a child
// of this test, which must end on the assertion, and only after a control is gone may the
// formats change.
void TestRegionalFormats::installedOnlyBeforeTheFirstControl()
{
    if (qEnvironmentVariableIsSet("HOURWISE_INSTALL_LATE")) {
        CurrencyEdit rate;
        RegionalFormats::install(FormatLocales::fromEnvironment(environment({"LANG=de_DE.UTF-8"})));
        QFAIL("the formats were installed under a living control");
    }
    if (!HOURWISE_ASSERTIONS)
        QSKIP("assertions are compiled out of this build");
    {
        CurrencyEdit gone;
    }
    RegionalFormats::install(FormatLocales::fromEnvironment(environment({"LANG=de_DE.UTF-8"})));
    CurrencyEdit rate;
    QCOMPARE(rate.locale(), QLocale(QStringLiteral("de_DE")));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOURWISE_INSTALL_LATE"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(output.contains(QLatin1String("a control built before has taken the formats")), qPrintable(output));
}

QTEST_MAIN(TestRegionalFormats)
#include "tst_regionalformats.moc"
