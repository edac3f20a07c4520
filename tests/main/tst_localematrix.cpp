// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked example and the usual mistyping, entered through the real window in eight regional
// settings as their users type numbers. The amounts must be the same everywhere; what is shown
// must be the locale's own money and number format, as QLocale itself writes it.
#include "MainWindowDriver.h"

#include <QClipboard>

#include <cmath>
#include <cstdlib>

namespace {

// The regional settings, each with the decimals of its currency: the yen has none. The C
// locale has no currency; Qt gives it two decimals and no symbol.
struct LocaleCase
{
    const char *name;
    int currencyDecimals;
};
// clang-format off
const LocaleCase Locales[] = {
    {"en_US", 2}, {"en_GB", 2}, {"de_DE", 2}, {"de_CH", 2}, {"fr_FR", 2}, {"ja_JP", 0}, {"en_IN", 2}, {"C", 2},
};
// clang-format on

// Gross, deduction and net for one day, then the same for the working days, in ten-thousandths.
using Figures = QList<qint64>;
// Work 09:00 to 17:00 at 12.35 and overtime 17:00 to 19:00 at 18.53, tax 17.5 %; 22 working days
// taxed at 20 %.
const Figures WorkedExample{1358600, -237755, 1120845, 29889200, -5977840, 23911360};

qint64 roundHalfToEven(qint64 tenThousandths, int decimals)
{
    qint64 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const qint64 quotient = tenThousandths / step;
    const qint64 twiceRest = 2 * std::abs(tenThousandths % step);
    const qint64 away = tenThousandths < 0 ? -1 : 1;
    if (twiceRest > step || (twiceRest == step && quotient % 2 != 0))
        return quotient + away;
    return quotient;
}

double scaled(qint64 units, int decimals)
{
    return double(units) / std::pow(10.0, decimals);
}

// The amount as the locale writes money: its symbol, grouping, separator and negative pattern,
// at its currency's decimals.
QString moneyText(qint64 tenThousandths, int decimals)
{
    return QLocale().toCurrencyString(scaled(roundHalfToEven(tenThousandths, decimals), decimals));
}

// The bare number a money field shows while it has the focus: no symbol, no grouping.
QString bareNumber(qint64 tenThousandths, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(scaled(roundHalfToEven(tenThousandths, decimals), decimals), 'f', decimals);
}

QString spinText(double value)
{
    return QLocale().toString(value, 'f', 1);
}

// The decimal separator of the locale's neighbours: a comma where the locale has a point.
QString otherSeparator()
{
    return QLocale().decimalPoint() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
}

// Typed text with {sep} for the locale's decimal separator and {other} for the other one.
QString localised(const QString &pattern)
{
    QString text = pattern;
    text.replace(QLatin1String("{sep}"), QLocale().decimalPoint());
    text.replace(QLatin1String("{other}"), otherSeparator());
    return text;
}

Figures figures(const MainWindowDriver &d)
{
    return {d.edGross->value(),     d.edTaxDeduct->value(),     d.edNet->value(),
            d.edGrossWork->value(), d.edTaxDeductWork->value(), d.edNetWork->value()};
}

QStringList shownFigures(const MainWindowDriver &d)
{
    return {d.edGross->text(),     d.edTaxDeduct->text(),     d.edNet->text(),
            d.edGrossWork->text(), d.edTaxDeductWork->text(), d.edNetWork->text()};
}

QStringList expectedTexts(const Figures &amounts, int decimals)
{
    QStringList texts;
    for (qint64 amount : amounts)
        texts << moneyText(amount, decimals);
    return texts;
}

// Replaces the field's text by typing, one character at a time as the keyboard gives them.
void typeInto(MainWindowDriver &d, QWidget *field, const QString &text)
{
    d.focus(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    TestInput::typeText(field, text);
}

void pasteInto(MainWindowDriver &d, QWidget *field, const QString &text)
{
    d.focus(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// The worked example, typed as a user of the current locale types it.
void typeWorkedExample(MainWindowDriver &d)
{
    d.click(d.cbMain); // overtime from the end of work, for two hours
    QVERIFY(d.cbMain->isChecked());
    typeInto(d, d.edSalRate, localised(QStringLiteral("12{sep}35")));
    typeInto(d, d.edOverRate, localised(QStringLiteral("18{sep}53")));
    typeInto(d, d.edTaxRate, localised(QStringLiteral("17{sep}5")));
    typeInto(d, d.spWork, QStringLiteral("22"));
    typeInto(d, d.edTaxRateWork, QStringLiteral("20"));
    d.tab();
}

enum class Input { Typed, Pasted };
enum class Leave { Tab, Enter, Click };

// What the edited field shows afterwards.
enum class Shows {
    Spin,      // `number` with one decimal
    Float,     // `number` in the float edit's short form
    Money,     // `number` (an amount in units) as money
    AsTyped,   // the text just as typed: Enter does not leave the field
    Ungrouped, // `number` with two decimals and no grouping, still being edited
};

} // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Shows)

class TestLocaleMatrix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_systemLocale = QLocale(); }
    void cleanup() { QLocale::setDefault(m_systemLocale); }

    void workedExample_data();
    void workedExample();
    void badText_data();
    void badText();

private:
    QLocale m_systemLocale;
};

void TestLocaleMatrix::workedExample_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("decimals");
    for (const LocaleCase &l : Locales)
        QTest::newRow(l.name) << QString::fromLatin1(l.name) << l.currencyDecimals;
}

void TestLocaleMatrix::workedExample()
{
    QFETCH(QString, locale);
    QFETCH(int, decimals);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(QLocale().name(), locale);

    MainWindowDriver d;
    typeWorkedExample(d);

    QCOMPARE(MainWindowDriver::shown(d.tpTo), QStringLiteral("17:00"));
    QCOMPARE(MainWindowDriver::shown(d.tpOverTo), QStringLiteral("19:00"));
    QCOMPARE(figures(d), WorkedExample);
    QCOMPARE(shownFigures(d), expectedTexts(WorkedExample, decimals));

    // The inputs as the window writes them back: hours and days with one decimal, the rates as
    // money, the tax rates in short form, all with the locale's separator.
    QCOMPARE(d.spMain->text(), spinText(8));
    QCOMPARE(d.spOverMain->text(), spinText(2));
    QCOMPARE(d.spWork->text(), spinText(22));
    QCOMPARE(d.edSalRate->text(), moneyText(123500, decimals));
    QCOMPARE(d.edOverRate->text(), moneyText(185300, decimals));
    QCOMPARE(d.edSalRate->value(), qint64(123500)); // the yen shows no cents but keeps them
    QCOMPARE(d.edTaxRate->text(), QLocale().toString(17.5));
    QCOMPARE(d.edTaxRateWork->text(), QLocale().toString(20));

    // A result box clicked into shows the bare number, ready to be copied.
    d.click(d.edNetWork);
    QTRY_COMPARE(QApplication::focusWidget(), d.edNetWork);
    QCOMPARE(d.edNetWork->text(), bareNumber(23911360, decimals));
    QCOMPARE(d.edNetWork->value(), qint64(23911360));

    // Hours typed with the locale's separator, and with a point where the separator is a comma.
    for (const QString &typed : {localised(QStringLiteral("7{sep}5")), QStringLiteral("7.5")}) {
        typeInto(d, d.spMain, typed);
        d.tab();
        QCOMPARE(d.spMain->text(), spinText(7.5));
        QCOMPARE(MainWindowDriver::shown(d.tpTo), QStringLiteral("16:30"));
        QCOMPARE(d.edGross->value(), qint64(1296850)); // 7.5 x 12.35 + 2 x 18.53, a tie at the cent
        QCOMPARE(d.edGross->text(), moneyText(1296850, decimals));
    }
}

void TestLocaleMatrix::badText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Input>("input");
    // {sep}, {other}, {grouped} (1234.50) and {money} (1234 as money) stand for the locale's forms.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<Shows>("shows");
    QTest::addColumn<double>("number");
    QTest::addColumn<Figures>("expected");

    struct Case
    {
        const char *name;
        const char *field;
        Input input;
        const char *text;
        Leave leave;
        Shows shows;
        double number;
        Figures expected;
    };
    // clang-format off
    const Case cases[] = {
        // A tax rate left as no number gets back the rate it had on entry before its exit handler
        // runs: the figures stay those of the worked example.
        {"letters in the day's tax rate, Tab", "edTaxRate", Input::Typed, "abc\u00e9\xf0\x9f\x98\x80", Leave::Tab,
         Shows::Float, 17.5, WorkedExample},
        {"empty day's tax rate, click", "edTaxRate", Input::Typed, "", Leave::Click, Shows::Float, 17.5,
         WorkedExample},
        {"day's tax rate with the other separator, Tab", "edTaxRate", Input::Typed, "20{other}5", Leave::Tab,
         Shows::Float, 17.5, WorkedExample},
        {"pasted letters in the working days' tax rate, click", "edTaxRateWork", Input::Pasted, "zwanzig",
         Leave::Click, Shows::Float, 20, WorkedExample},
        // Enter does not leave the field: the chain runs with the rate read as 0, so no tax.
        {"letters in the working days' tax rate, Enter", "edTaxRateWork", Input::Typed, "x", Leave::Enter,
         Shows::AsTyped, 0, {1358600, -237755, 1120845, 29889200, 0, 29889200}},
        // Letters typed into a spin edit are dropped; pasted ones make a text that reads 0.
        {"letters typed among the working days, Tab", "spWork", Input::Typed, "1ab\u00df0", Leave::Tab, Shows::Spin,
         10, {1358600, -237755, 1120845, 13586000, -2717200, 10868800}},
        {"letters pasted as the working days, click", "spWork", Input::Pasted, "zehn", Leave::Click, Shows::Spin, 0,
         {1358600, -237755, 1120845, 0, 0, 0}},
        {"working days with the locale's separator, Enter", "spWork", Input::Typed, "7{sep}5", Leave::Enter,
         Shows::AsTyped, 0, {1358600, -237755, 1120845, 10189500, -2037900, 8151600}},
        // The other separator in a money field is dropped as it is typed: 12,35 where the
        // separator is a point is 1235, as 12.35 is where it is a comma.
        {"salary rate with the other separator, Tab", "edSalRate", Input::Typed, "12{other}35", Leave::Tab,
         Shows::Money, 1235, {99170600, -17354855, 81815745, 2181753200, -436350640, 1745402560}},
        // A rate written with the locale's grouping, typed or pasted.
        {"salary rate typed with grouping, Tab", "edSalRate", Input::Typed, "{grouped}", Leave::Tab, Shows::Money,
         1234.5, {99130600, -17347855, 81782745, 2180873200, -436174640, 1744698560}},
        // Pasted into a money field, the grouping goes the way a typed one does.
        {"salary rate pasted with grouping, Enter", "edSalRate", Input::Pasted, "{grouped}", Leave::Enter,
         Shows::Ungrouped, 1234.5, {99130600, -17347855, 81782745, 2180873200, -436174640, 1744698560}},
        // Money text copied from elsewhere, symbol and all.
        {"salary rate pasted as money text, click", "edSalRate", Input::Pasted, "{money}", Leave::Click,
         Shows::Money, 1234, {99090600, -17340855, 81749745, 2179993200, -435998640, 1743994560}},
    };
    // clang-format on

    for (const LocaleCase &l : Locales) {
        for (const Case &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(l.name), QLatin1String(c.name))))
                << QString::fromLatin1(l.name) << l.currencyDecimals << QString::fromLatin1(c.field) << c.input
                << QString::fromUtf8(c.text) << c.leave << c.shows << c.number << c.expected;
        }
    }
}

void TestLocaleMatrix::badText()
{
    QFETCH(QString, locale);
    QFETCH(int, decimals);
    QFETCH(QString, field);
    QFETCH(Input, input);
    QFETCH(QString, text);
    QFETCH(Leave, leave);
    QFETCH(Shows, shows);
    QFETCH(double, number);
    QFETCH(Figures, expected);
    QLocale::setDefault(QLocale(locale));

    MainWindowDriver d;
    typeWorkedExample(d);
    QCOMPARE(figures(d), WorkedExample);

    QWidget *target = d.control(field);
    text = localised(text);
    text.replace(QLatin1String("{grouped}"), QLocale().toString(1234.5, 'f', 2));
    text.replace(QLatin1String("{money}"), QLocale().toCurrencyString(1234.0));
    if (input == Input::Typed)
        typeInto(d, target, text);
    else
        pasteInto(d, target, text);
    switch (leave) {
    case Leave::Tab:
        d.tab();
        break;
    case Leave::Enter:
        QTest::keyClick(target, Qt::Key_Return);
        break;
    case Leave::Click:
        d.click(d.tpFrom);
        break;
    }

    QCOMPARE(figures(d), expected);
    QCOMPARE(shownFigures(d), expectedTexts(expected, decimals));
    const QString shown = target == d.spWork ? d.spWork->text() : qobject_cast<QLineEdit *>(target)->text();
    switch (shows) {
    case Shows::Spin:
        QCOMPARE(shown, spinText(number));
        break;
    case Shows::Float:
        QCOMPARE(shown, QLocale().toString(number));
        break;
    case Shows::Money:
        QCOMPARE(shown, moneyText(qint64(number * 10000), decimals));
        break;
    case Shows::AsTyped:
        QCOMPARE(shown, text);
        break;
    case Shows::Ungrouped: {
        QLocale ungrouped;
        ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
        QCOMPARE(shown, ungrouped.toString(number, 'f', 2));
        break;
    }
    }
}

QTEST_MAIN(TestLocaleMatrix)
#include "tst_localematrix.moc"
