// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile text typed and pasted into every input field of the real window, the field then left
// with Tab, Enter or a click on another field. Whatever goes in, the window must stay whole: the
// figures are those of the fields as they then read, worked out apart from the program in exact
// decimal arithmetic, or the error box says why they are not; no other field moves, and the hour
// counts keep to their times. Pasted text that is no amount is refused with a beep.
#include "MainWindowDriver.h"
#include "RangeWarnings.h"

#include "ErrorBox.h"
#include "ExactDecimal.h"
#include "TimeOfDay.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

enum class Way { Typed, Pasted };
enum class Leave { Tab, Enter, Click };
// How a character reaches a field in the tests of the typing filters.
enum class Entry {
    KeyEvent,    // one key press whose text is the whole character, as a keyboard sends it
    Halves,      // one key press per UTF-16 unit, a surrogate pair split in two
    InputMethod, // committed by an input method
};

// A key press carries at most this much text when long strings are typed (see typeText).
constexpr qsizetype ChunkSize = 500;

// The window as a user sets it up before the hostile text: 09:00 to 17:00 with overtime to
// 19:00, paid 10.00 and 20.00 an hour, taxed 10 % a day and 20 % over five working days.
struct Fixture
{
    MainWindowDriver d;

    Fixture()
    {
        d.click(d.cbMain);
        d.type(d.edSalRate, QStringLiteral("10"));
        d.type(d.edOverRate, QStringLiteral("20"));
        d.type(d.edTaxRate, QStringLiteral("10"));
        d.type(d.edTaxRateWork, QStringLiteral("20"));
        d.tab();
    }

    QList<qint64> figures() const
    {
        return {d.edGross->value(),     d.edTaxDeduct->value(),     d.edNet->value(),
                d.edGrossWork->value(), d.edTaxDeductWork->value(), d.edNetWork->value()};
    }

    // Every input of the window as it reads, by objectName. Money fields by amount: the text of
    // one changes as it takes or loses the focus.
    QMap<QString, QString> inputs() const
    {
        const auto time = [](const TimePicker *p) { return QString::number(p->timeValue(), 'g', 17); };
        return {{"tpFrom", time(d.tpFrom)},
                {"tpTo", time(d.tpTo)},
                {"spMain", d.spMain->text()},
                {"cbMain", d.cbMain->isChecked() ? "on" : "off"},
                {"tpOverFrom", time(d.tpOverFrom)},
                {"tpOverTo", time(d.tpOverTo)},
                {"spOverMain", d.spOverMain->text()},
                {"edSalRate", QString::number(d.edSalRate->value())},
                {"edOverRate", QString::number(d.edOverRate->value())},
                {"edTaxRate", d.edTaxRate->text()},
                {"spWork", d.spWork->text()},
                {"edTaxRateWork", d.edTaxRateWork->text()}};
    }

    // The figures the fields call for as they read now, worked out exactly from the values the
    // fields hold: hours x rate / 10000 plus the overtime's, the net as the gross less gross x
    // rate / 100, the deduction as net less gross, the working days' gross as days x the day's
    // gross, each figure rounded once to ten-thousandths, ties to even. The window stops at the
    // first figure beyond any long double (overflow) or beyond the currency's range (invalid) and
    // shows the error; the boxes after it keep the figures they had.
    struct Expected
    {
        QList<qint64> figures;
        QString error;
    };
    // `start`, `hours`: the handler first moves the end of a range by the hours its count had.
    Expected expected(const QList<qint64> &before, const TimePicker *start = nullptr, long double hours = 0) const
    {
        Expected e{before, {}};
        if (start) {
            try {
                TimeOfDay::AddHours(start->timeValue(), hours);
            } catch (const std::overflow_error &) {
                e.error = QStringLiteral("Floating point overflow.");
                return e;
            }
        }
        const auto exact = [](long double v) { return ExactDecimal::fromLongDouble(v); };
        const auto money = [](qint64 units) { return ExactDecimal::fromInteger(units).shifted(4); };
        // Writes figure `index`, or says why it cannot be.
        const auto figure = [&e](int index, const ExactDecimal &value) {
            if (value.log10Magnitude() > std::log10(std::numeric_limits<long double>::max())) {
                e.error = QStringLiteral("Floating point overflow.");
                return false;
            }
            const std::optional<qint64> units = value.roundedToUnits(4);
            if (!units) {
                e.error = QStringLiteral("Invalid floating point operation.");
                return false;
            }
            e.figures[index] = *units;
            return true;
        };
        ExactDecimal gross = exact(d.spMain->value()) * money(d.edSalRate->value());
        if (d.cbMain->isChecked())
            gross = gross + exact(d.spOverMain->value()) * money(d.edOverRate->value());
        const ExactDecimal net = gross - gross * exact(d.edTaxRate->value()).shifted(2);
        const ExactDecimal periodGross = exact(d.spWork->value()) * gross;
        const ExactDecimal periodNet = periodGross - periodGross * exact(d.edTaxRateWork->value()).shifted(2);
        // In the window's order: the boxes are listed gross, deduction, net.
        figure(0, gross) && figure(2, net) && figure(1, net - gross) && figure(3, periodGross) && figure(5, periodNet)
            && figure(4, periodNet - periodGross);
        return e;
    }

    // The program works in binary extended precision, rounding each step to 64 bits; the exact
    // figures may lie one ten-thousandth off where a figure sits on a tie, or beyond 10^14.
    static bool near(qint64 shown, qint64 exact)
    {
        const long double off = std::fabs(static_cast<long double>(shown) - static_cast<long double>(exact));
        return off <= std::max(1.0L, std::fabs(static_cast<long double>(exact)) * 0x1p-60L);
    }
    static bool nearAll(const QList<qint64> &shown, const QList<qint64> &exact)
    {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (!near(shown[i], exact[i]))
                return false;
        }
        return true;
    }
    static QString listed(const QList<qint64> &figures)
    {
        QStringList texts;
        for (qint64 figure : figures)
            texts << QString::number(figure);
        return texts.join(u' ');
    }

    // For input that must not stop the chain: the figures are those the fields call for.
    void checkFigures() const
    {
        const Expected e = expected(figures());
        QCOMPARE(e.error, QString());
        QVERIFY2(nearAll(figures(), e.figures), qPrintable(listed(figures()) + " vs " + listed(e.figures)));
    }

    enum class Agreement { Agrees, Disagrees, BeyondAnyDate };

    // An hour count agrees with its times when the end shows the time of day the count puts
    // after the start: a count of a day or more, or below zero, moves the end round the clock,
    // the picker keeping its date. A count left by the field is shown with one decimal, so the
    // end may be up to 0.05 hours off. No date lies some counts after the start (1e4000 hours):
    // moving the end then stops with the overflow error, which the caller checks.
    static Agreement hoursAgree(const TimePicker *start, const TimePicker *end, const SpinEdit *hours)
    {
        double moved = 0;
        try {
            moved = TimeOfDay::AddHours(start->timeValue(), hours->value());
        } catch (const std::overflow_error &) {
            return Agreement::BeyondAnyDate;
        }
        const long double off = std::remainder(TimeOfDay::HoursBetween(end->timeValue(), moved), 24.0L);
        return std::fabs(off) <= 0.05L + 1e-6L ? Agreement::Agrees : Agreement::Disagrees;
    }
};

// Types text into the focused field as a keyboard does, one key press per character. Long text
// goes a few hundred characters per key press (as an input method may commit them): thousands
// of single presses would take minutes, and a field must take a long key text as well.
void typeText(QWidget *field, const QString &text)
{
    if (text.size() <= 64) {
        TestInput::typeText(field, text);
        return;
    }
    for (qsizetype at = 0; at < text.size(); at += ChunkSize) {
        const QString chunk = text.mid(at, ChunkSize);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, chunk);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, chunk);
        QApplication::sendEvent(field, &release);
    }
}

void commitText(QWidget *field, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

const QStringList TimeGroup{"tpFrom", "tpTo", "spMain", "tpOverFrom", "tpOverTo", "spOverMain"};
const QStringList SpinFields{"spMain", "spOverMain", "spWork"};
const QStringList MoneyFields{"edSalRate", "edOverRate"};
const QStringList FloatFields{"edTaxRate", "edTaxRateWork"};
const QStringList Pickers{"tpFrom", "tpTo", "tpOverFrom", "tpOverTo"};

// The warnings of the range rules: a picker's new time may be refused.
const QStringList AnyRangeWarning{RangeWarnings::StartWork, RangeWarnings::EndWork, RangeWarnings::OverEarly,
                                  RangeWarnings::OverStart, RangeWarnings::OverEnd};
const QStringList EarningsErrors{QStringLiteral("Floating point overflow."),
                                 QStringLiteral("Invalid floating point operation.")};

// A hostile string and what a field of each kind must read once it has taken it and been left.
// Typed text goes through the typing filters; pasted text into a money field must be one amount,
// else it is refused with a beep and the field keeps what it had.
struct Hostile
{
    const char *name;
    QString text;
    double typedSpin;
    double pastedSpin;
    double typedMoney;  // in currency units
    double pastedMoney; // Keeps: refused, the field as it was
};

// A money field keeps its amount: the paste was refused (or had nothing to paste).
constexpr double Keeps = -1.0;
// A spin edit's value beyond a double's range: its reading is not compared.
const double Beyond = std::nan("");

QList<Hostile> hostileStrings()
{
    const QString digits = QStringLiteral("1234567890").repeated(500);
    const QString decimals = QStringLiteral("3.") + QStringLiteral("1415926535").repeated(4);
    return {
        {"empty", QString(), 0, 0, 0, Keeps},
        {"blanks", QStringLiteral("   "), 0, 0, 0, Keeps},
        {"minus", QStringLiteral("-"), 0, 0, 0, Keeps},
        {"double minus", QStringLiteral("--5"), 0, 0, -5, Keeps},
        {"huge exponent", QStringLiteral("1e5000"), 0, 0, 15000, Keeps}, // typing drops the e
        {"tiny exponent", QStringLiteral("1e-5000"), 0, 0, 15000, Keeps},
        // Hours or days beyond any date or amount, yet a number: the error box must say so.
        {"large exponent", QStringLiteral("1e4000"), Beyond, Beyond, 14000, Keeps},
        {"NaN", QStringLiteral("NaN"), 0, 0, 0, Keeps},
        {"inf", QStringLiteral("inf"), 0, 0, 0, Keeps},
        {"5000 digits", digits, 0, 0, 0, Keeps}, // beyond any number the fields hold
        {"40 decimals", decimals, 3.1415926535, 3.1415926535, 3.1416, Keeps},
        {"Arabic-Indic digits", QStringLiteral("\u0661\u0662"), 12, 12, 12, 12},
        {"full-width digits", QStringLiteral("\uFF11\uFF10"), 10, 10, 10, 10},
        {"control characters",
         QStringLiteral("4\t\x01\x7f"
                        "5"),
         45, 0, 45, Keeps},
        {"lone separator", QStringLiteral("."), 0, 0, 0, Keeps},
        {"both separators", QStringLiteral("1,234.5"), 1234.5, 1234.5, 1234.5, 1234.5},
        {"two decimal separators", QStringLiteral("1.2.3"), 1.23, 0, 1.23, Keeps},
        {"emoji between digits", QString::fromUcs4(U"1\U0001F6002"), 12, 0, 12, Keeps},
        {"minus after a digit", QStringLiteral("5-"), 0, 0, 5, Keeps},
        {"10000 letters", QStringLiteral("x").repeated(10000), 0, 0, 0, Keeps},
    };
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Entry)

class TestHostileInput : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void hostileText_data();
    void hostileText();
    void typedCharacterIsFilteredWhole_data();
    void typedCharacterIsFilteredWhole();
    void keyTextOfSeveralCharacters_data();
    void keyTextOfSeveralCharacters();
    void figuresAgainstExactDecimals_data();
    void figuresAgainstExactDecimals();
    void moneyPasteFromTheContextMenu_data();
    void moneyPasteFromTheContextMenu();
    void moneyDropIsReadAsPasted_data();
    void moneyDropIsReadAsPasted();
    void resultBoxesTakeNoPaste();
};

void TestHostileInput::hostileText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Way>("way");
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<double>("reads"); // NaN: not fixed (pickers, or a rate the field restores)
    QTest::addColumn<bool>("beeps");   // a money paste refused

    const QStringList fields = SpinFields + MoneyFields + FloatFields + Pickers;
    const QList<QPair<Way, const char *>> ways{{Way::Typed, "typed"}, {Way::Pasted, "pasted"}};
    // clang-format off
    const QList<QPair<Leave, const char *>> leaves{
        {Leave::Tab, "Tab"}, {Leave::Enter, "Enter"}, {Leave::Click, "click"}};
    const double any = std::nan("");
    for (const Hostile &h : hostileStrings()) {
        for (const QString &field : fields) {
            for (const auto &[way, wayName] : ways) {
                for (const auto &[leave, leaveName] : leaves) {
                    double reads = any;
                    bool beeps = false;
                    if (SpinFields.contains(field)) {
                        reads = way == Way::Typed ? h.typedSpin : h.pastedSpin;
                    } else if (MoneyFields.contains(field) && way == Way::Typed) {
                        reads = h.typedMoney; // it was cleared first
                    } else if (MoneyFields.contains(field)) {
                        const bool keeps = h.pastedMoney == Keeps;
                        reads = !keeps ? h.pastedMoney : field == QLatin1String("edSalRate") ? 10 : 20;
                        beeps = keeps && !h.text.trimmed().isEmpty();
                    }
                    // Enter in the work hours takes the hours from the times again.
                    if (field == QLatin1String("spMain") && leave == Leave::Enter)
                        reads = 8;
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 into %3, %4")
                                                 .arg(QLatin1String(h.name), QLatin1String(wayName), field,
                                                      QLatin1String(leaveName))))
                        << field << h.text << way << leave << reads << beeps;
                }
            }
        }
    }
}

void TestHostileInput::hostileText()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(Way, way);
    QFETCH(Leave, leave);
    QFETCH(double, reads);
    QFETCH(bool, beeps);

    Fixture f;
    MainWindowDriver &d = f.d;
    const QList<qint64> before = f.figures();
    QCOMPARE(before, (QList<qint64>{1200000, -120000, 1080000, 6000000, -1200000, 4800000}));
    const QMap<QString, QString> inputsBefore = f.inputs();

    QWidget *target = d.control(field);
    d.focus(target);
    ModalDialogWatcher watcher;
    if (way == Way::Typed) {
        // A picker entered by Tab has its hour selected; the typing goes on section by section.
        if (!Pickers.contains(field)) {
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_Delete);
        }
        typeText(target, text);
    } else {
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        std::unique_ptr<QSignalSpy> beeped;
        if (auto *money = qobject_cast<CurrencyEdit *>(target))
            beeped = std::make_unique<QSignalSpy>(money, &CurrencyEdit::beeped);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(beeped ? beeped->size() : 0, beeps ? 1 : 0);
    }

    // Leaving the work or overtime hours first moves the end of the range by the count as left.
    const bool movesEnd = leave != Leave::Enter
        && (field == QLatin1String("spMain") || field == QLatin1String("spOverMain"));
    const long double hoursLeft = movesEnd ? d.control<SpinEdit>(field)->value() : 0.0L;

    // Leaving by a click lands on a tax rate, whose text does not change as it takes the focus.
    QWidget *clicked = field == QLatin1String("edTaxRateWork") ? static_cast<QWidget *>(d.edTaxRate) : d.edTaxRateWork;
    switch (leave) {
    case Leave::Tab:
        QTest::keyClick(target, Qt::Key_Tab);
        break;
    case Leave::Enter:
        QTest::keyClick(target, Qt::Key_Return);
        break;
    case Leave::Click:
        d.click(clicked);
        break;
    }
    if (!d.window->isActiveWindow())
        d.activate();

    // The boxes: range warnings only where a time was typed, the error box only with a message
    // of the income chain.
    QString error;
    for (const ModalDialogWatcher::Seen &seen : watcher.seen) {
        if (seen.title == QLatin1String("Warning")) {
            QVERIFY2(Pickers.contains(field), qPrintable(seen.text));
            QVERIFY2(AnyRangeWarning.contains(seen.text), qPrintable(seen.text));
        } else {
            QCOMPARE(seen.title, ErrorBox::caption());
            QCOMPARE(seen.icon, int(QMessageBox::Critical));
            QVERIFY2(EarningsErrors.contains(seen.text), qPrintable(seen.text));
            QVERIFY2(error.isEmpty(), "one error box at most");
            error = seen.text;
        }
    }

    // The field reads what the hostile text makes of it.
    if (!std::isnan(reads)) {
        if (MoneyFields.contains(field)) {
            QCOMPARE(d.control<CurrencyEdit>(field)->value(), qint64(std::llround(reads * 10000)));
        } else {
            const long double value = d.control<SpinEdit>(field)->value();
            QVERIFY2(std::fabs(value - reads) <= 0.05L + 1e-9L,
                     qPrintable(QStringLiteral("reads %1").arg(double(value))));
        }
    }
    // A spin edit that rewrites its text on leaving shows a number: what reads 0 shows 0.0.
    if (leave != Leave::Enter && (field == QLatin1String("spMain") || field == QLatin1String("spWork"))) {
        const QString shown = d.control<SpinEdit>(field)->text();
        const QRegularExpression oneDecimal(QStringLiteral("^-?[0-9]+%1[0-9]$")
                                                .arg(QRegularExpression::escape(QLocale().decimalPoint())));
        QVERIFY2(oneDecimal.match(shown).hasMatch(), qPrintable(shown.left(40)));
    }

    // The figures: those the fields call for, or the error the handler stops with.
    const TimePicker *start = !movesEnd ? nullptr : field == QLatin1String("spMain") ? d.tpFrom : d.tpOverFrom;
    const Fixture::Expected expected = f.expected(before, start, hoursLeft);
    QCOMPARE(error, expected.error);
    QVERIFY2(Fixture::nearAll(f.figures(), expected.figures),
             qPrintable(Fixture::listed(f.figures()) + " vs " + Fixture::listed(expected.figures)));

    // No other field moved; within the times and their hour counts, the rules may move some.
    const QMap<QString, QString> inputsAfter = f.inputs();
    for (auto it = inputsBefore.cbegin(); it != inputsBefore.cend(); ++it) {
        if (it.key() == field || (TimeGroup.contains(field) && TimeGroup.contains(it.key())))
            continue;
        QVERIFY2(inputsAfter.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value(), inputsAfter.value(it.key()))));
    }
    // Each hour count agrees with its times, or it is one no date can follow: then the error box
    // said so, and the handler stopped before the end moved; the count stays as typed, as
    // what a handler did before an error is not undone.
    const auto checkRange = [&](const TimePicker *from, const TimePicker *to, const SpinEdit *hours,
                                const QString &toName) {
        switch (Fixture::hoursAgree(from, to, hours)) {
        case Fixture::Agreement::Agrees:
            return;
        case Fixture::Agreement::Disagrees:
            QFAIL(qPrintable(QStringLiteral("hours disagree with the times: ") + hours->text().left(40)));
        case Fixture::Agreement::BeyondAnyDate:
            QCOMPARE(error, QStringLiteral("Floating point overflow."));
            QCOMPARE(inputsAfter.value(toName), inputsBefore.value(toName));
            return;
        }
    };
    // clang-format on
    checkRange(d.tpFrom, d.tpTo, d.spMain, QStringLiteral("tpTo"));
    if (QTest::currentTestFailed())
        return;
    // Enter in the overtime hours runs the figures without moving the end of overtime.
    if (!(field == QLatin1String("spOverMain") && leave == Leave::Enter))
        checkRange(d.tpOverFrom, d.tpOverTo, d.spOverMain, QStringLiteral("tpOverTo"));
}

void TestHostileInput::typedCharacterIsFilteredWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("typed"); // one character, typed after a 1
    QTest::addColumn<double>("reads");

    struct Character
    {
        const char *name;
        QString text;
        double whole;  // sent whole, as a key's text or a committed string
        double halves; // sent one UTF-16 unit at a time
    };
    // clang-format off
    const Character characters[] = {
        {"emoji U+1F600", QString::fromUcs4(U"\U0001F600"), 1, 1},
        {"double-struck one U+1D7D9", QString::fromUcs4(U"\U0001D7D9"), 11, 1}, // a digit, outside the 16-bit range
        {"Adlam digit two U+1E952", QString::fromUcs4(U"\U0001E952"), 12, 1},
        {"full-width one U+FF11", QStringLiteral("\uFF11"), 11, 11},
        {"Arabic-Indic one U+0661", QStringLiteral("\u0661"), 11, 11},
        {"zero-width joiner U+200D", QStringLiteral("\u200D"), 1, 1},
        {"private use U+E000", QStringLiteral("\uE000"), 1, 1},
    };
    // clang-format on
    // clang-format off
    const QList<QPair<Entry, const char *>> entries{
        {Entry::KeyEvent, "key event"}, {Entry::Halves, "halves"}, {Entry::InputMethod, "input method"}};
    for (const char *field : {"spMain", "spOverMain", "spWork", "edSalRate", "edOverRate"}) {
        for (const Character &c : characters) {
            for (const auto &[entry, entryName] : entries) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(field), QLatin1String(c.name),
                                                                          QLatin1String(entryName))))
                    << QString::fromLatin1(field) << entry << c.text
                    << (entry == Entry::Halves ? c.halves : c.whole);
            }
        }
    }
}

void TestHostileInput::typedCharacterIsFilteredWhole()
{
    QFETCH(QString, field);
    QFETCH(Entry, entry);
    QFETCH(QString, typed);
    QFETCH(double, reads);
    Fixture f;
    MainWindowDriver &d = f.d;
    QWidget *target = d.control(field);
    d.type(target, QStringLiteral("1"));
    switch (entry) {
    case Entry::KeyEvent:
        TestInput::typeText(target, typed);
        break;
    case Entry::Halves:
        // QTest::keyClicks sends one UTF-16 unit per key too, but takes Latin-1 text only.
        for (const QChar unit : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(unit));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(unit));
            QApplication::sendEvent(target, &release);
        }
        break;
    case Entry::InputMethod:
        commitText(target, typed);
        break;
    }
    d.tab();

    if (MoneyFields.contains(field)) {
        QCOMPARE(d.control<CurrencyEdit>(field)->value(), qint64(reads * 10000));
    } else {
        QCOMPARE(double(d.control<SpinEdit>(field)->value()), reads);
    }
    f.checkFigures();
    QVERIFY(Fixture::hoursAgree(d.tpFrom, d.tpTo, d.spMain) == Fixture::Agreement::Agrees);
    QVERIFY(Fixture::hoursAgree(d.tpOverFrom, d.tpOverTo, d.spOverMain) == Fixture::Agreement::Agrees);
}

void TestHostileInput::keyTextOfSeveralCharacters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("typed"); // one key's text or one committed string, after a 1
    QTest::addColumn<double>("reads");

    struct Text
    {
        const char *name;
        QString text;
        double spin;
        double money;
    };
    // clang-format on
    // clang-format off
    const Text texts[] = {
        {"digits", QStringLiteral("23"), 123, 123},
        {"an emoji refuses the digit with it", QString::fromUcs4(U"\U0001F600") + QStringLiteral("2"), 1, 1},
        {"digits from two planes", QString::fromUcs4(U"2\U0001D7D9"), 121, 121},
        {"Arabic-Indic digits", QStringLiteral("\u0662\u0663"), 123, 123},
        {"a point in its place", QStringLiteral("2.5"), 12.5, 12.5},
        {"a second point refuses the lot", QStringLiteral("2.5.5"), 1, 1},
        {"a letter refuses the lot", QStringLiteral("2x"), 1, 1},
    };
    // clang-format on
    const QList<QPair<Entry, const char *>> entries{{Entry::KeyEvent, "key text"},
                                                    {Entry::InputMethod, "input method"}};
    for (const char *field : {"spMain", "spOverMain", "spWork", "edSalRate", "edOverRate"}) {
        const bool money = MoneyFields.contains(QLatin1String(field));
        for (const Text &t : texts) {
            for (const auto &[entry, entryName] : entries) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2, %3")
                                   .arg(QLatin1String(field), QLatin1String(t.name), QLatin1String(entryName))))
                    << QString::fromLatin1(field) << entry << t.text << (money ? t.money : t.spin);
            }
        }
    }
}

void TestHostileInput::keyTextOfSeveralCharacters()
{
    QFETCH(QString, field);
    QFETCH(Entry, entry);
    QFETCH(QString, typed);
    QFETCH(double, reads);
    Fixture f;
    MainWindowDriver &d = f.d;
    QWidget *target = d.control(field);
    d.type(target, QStringLiteral("1"));
    if (entry == Entry::InputMethod) {
        commitText(target, typed);
    } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(target, &release);
    }
    d.tab();

    if (MoneyFields.contains(field))
        QCOMPARE(d.control<CurrencyEdit>(field)->value(), qint64(std::llround(reads * 10000)));
    else
        QCOMPARE(double(d.control<SpinEdit>(field)->value()), reads);
    f.checkFigures();
}

void TestHostileInput::figuresAgainstExactDecimals_data()
{
    // hours, overtime hours ("" = off), rate, overtime rate, tax %, working days, their tax %
    QTest::addColumn<QStringList>("input");
    // gross, deduction, net, and the same for the working days, in ten-thousandths:
    QTest::addColumn<QList<qint64>>("decimal"); // worked out by hand in decimals, ties to even
    QTest::addColumn<QList<qint64>>("window");  // what the window holds
    QTest::addColumn<QStringList>("shown");     // and shows, in en_US

    // The worked example: 8 x 12.35 + 2 x 18.53 = 135.86; 17.5 % of it is 23.7755, which leaves
    // 112.0845; 22 days give 2988.92, and 20 % of that, 597.784, leaves 2391.136. Every figure
    // has four decimals or fewer, so the window holds them exactly.
    QTest::newRow("worked example") << QStringList{"8", "2", "12.35", "18.53", "17.5", "22", "20"}
                                    << QList<qint64>{1358600, -237755, 1120845, 29889200, -5977840, 23911360}
                                    << QList<qint64>{1358600, -237755, 1120845, 29889200, -5977840, 23911360}
                                    << QStringList{"$135.86",   "($23.78)",  "$112.08",
                                                   "$2,988.92", "($597.78)", "$2,391.14"};
    // 4.6 x 12.61 = 58.006; 17.5 % of it is 10.15105, which leaves 47.85495: both on a tie in
    // the fifth decimal, so in decimals the net rounds to 47.8550 (to even) and shows 47.86
    // (to even again). The window works with the binary values its fields hold: 4.6 and 0.175
    // are not binary fractions, and the net it computes lies 5e-15 ten-thousandths below the tie,
    // so it rounds once, to 47.8549, and shows 47.85; the deduction lies on the tie's other side
    // and rounds to 10.1510 as the decimals do.
    QTest::newRow("net on a tie, 4.6 h at 12.61, 17.5 %")
        << QStringList{"4.6", "", "12.61", "", "17.5", "1", "0"}
        << QList<qint64>{580060, -101510, 478550, 580060, 0, 580060}
        << QList<qint64>{580060, -101510, 478549, 580060, 0, 580060}
        << QStringList{"$58.01", "($10.15)", "$47.85", "$58.01", "$0.00", "$58.01"};
    // 10.1 x 16.01 = 161.701; 5 % of it is 8.08505, which leaves 153.61595, both on a tie: in
    // decimals the deduction rounds to 8.0850 and shows 8.08, the net to 153.6160. The window's
    // deduction lies 3e-15 ten-thousandths beyond the tie, so it rounds to 8.0851 and shows
    // 8.09; its net lies beyond the tie as well and rounds to 153.6160 as the decimals do.
    QTest::newRow("deduction on a tie, 10.1 h at 16.01, 5 %")
        << QStringList{"10.1", "", "16.01", "", "5", "1", "0"}
        << QList<qint64>{1617010, -80850, 1536160, 1617010, 0, 1617010}
        << QList<qint64>{1617010, -80851, 1536160, 1617010, 0, 1617010}
        << QStringList{"$161.70", "($8.09)", "$153.62", "$161.70", "$0.00", "$161.70"};
}

void TestHostileInput::figuresAgainstExactDecimals()
{
    QFETCH(QStringList, input);
    QFETCH(QList<qint64>, decimal);
    QFETCH(QList<qint64>, window);
    QFETCH(QStringList, shown);

    // The table's decimal figures, checked against exact decimal arithmetic on its inputs.
    const auto number = [&input](int i) { return ExactDecimal::fromText(qPrintable(input.at(i))); };
    ExactDecimal gross = number(0) * number(2);
    if (!input.at(1).isEmpty())
        gross = gross + number(1) * number(3);
    const ExactDecimal net = gross - gross * number(4).shifted(2);
    const ExactDecimal periodGross = number(5) * gross;
    const ExactDecimal periodNet = periodGross - periodGross * number(6).shifted(2);
    QList<qint64> worked;
    for (const ExactDecimal &figure : {gross, net - gross, net, periodGross, periodNet - periodGross, periodNet})
        worked << figure.roundedToUnits(4).value_or(-1);
    QCOMPARE(worked, decimal);

    // The window, typed into as a user does.
    Fixture f;
    MainWindowDriver &d = f.d;
    d.type(d.spMain, input.at(0));
    if (input.at(1).isEmpty()) {
        d.click(d.cbMain); // the fixture had it on
    } else {
        d.type(d.spOverMain, input.at(1));
        d.type(d.edOverRate, input.at(3));
    }
    d.type(d.edSalRate, input.at(2));
    d.type(d.edTaxRate, input.at(4));
    d.type(d.spWork, input.at(5));
    d.type(d.edTaxRateWork, input.at(6));
    d.tab();
    QCOMPARE(f.figures(), window);
    const QList<CurrencyEdit *> boxes{d.edGross, d.edTaxDeduct, d.edNet, d.edGrossWork, d.edTaxDeductWork, d.edNetWork};
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes.at(i)->text(), shown.at(i));
    // And the window's figures are the exact ones of the binary values its fields hold.
    QCOMPARE(f.expected(f.figures()).figures, window);
}

void TestHostileInput::moneyPasteFromTheContextMenu_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown"); // the field's text after the paste
    QTest::addColumn<qint64>("value");  // once left

    // clang-format off
    QTest::newRow("an amount") << "$1,234.50" << "1234.50" << qint64(12345000);
    // Not one amount: refused with a beep, the rate stays.
    QTest::newRow("an amount in a sentence")
        << QStringLiteral("$1,234.50 an hour ") + QString::fromUcs4(U"\U0001F600") << "" << qint64(100000);
    // clang-format on
}

void TestHostileInput::moneyPasteFromTheContextMenu()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(qint64, value);

    Fixture f;
    MainWindowDriver &d = f.d;
    d.focus(d.edSalRate);
    QTest::keyClick(d.edSalRate, Qt::Key_A, Qt::ControlModifier);
    const QString before = d.edSalRate->text();
    QApplication::clipboard()->setText(clipboard);
    QSignalSpy beeped(d.edSalRate, &CurrencyEdit::beeped);

    // The field's own menu, its Paste chosen as a user does.
    QStringList actions;
    QTimer::singleShot(50, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            actions << action->text();
            if (action->text().startsWith(QLatin1String("&Paste")))
                action->trigger();
        }
        menu->close();
    });
    const QPoint at(10, d.edSalRate->height() / 2);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, d.edSalRate->mapToGlobal(at));
    QApplication::sendEvent(d.edSalRate, &menuEvent);

    QVERIFY2(actions.join(u'|').contains(QLatin1String("&Paste")), qPrintable(actions.join(u'|')));
    QCOMPARE(d.edSalRate->text(), shown.isEmpty() ? before : shown);
    QCOMPARE(beeped.size(), shown.isEmpty() ? 1 : 0);
    d.tab();
    QCOMPARE(d.edSalRate->value(), value);
    f.checkFigures();
}

void TestHostileInput::moneyDropIsReadAsPasted_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<qint64>("value"); // once left; the field was emptied before

    QTest::newRow("an amount") << "$12.50" << true << qint64(125000);
    QTest::newRow("not one amount") << QStringLiteral("$12.50") + QString::fromUcs4(U"\U0001F600")
            + QStringLiteral("/h") << false
                                    << qint64(0);
}

void TestHostileInput::moneyDropIsReadAsPasted()
{
    QFETCH(QString, dragged);
    QFETCH(bool, taken);
    QFETCH(qint64, value);

    Fixture f;
    MainWindowDriver &d = f.d;
    d.type(d.edOverRate, QString());
    QSignalSpy beeped(d.edOverRate, &CurrencyEdit::beeped);
    QMimeData data;
    data.setText(dragged);
    const QPointF at(d.edOverRate->width() / 2.0, d.edOverRate->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.edOverRate, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.edOverRate, &drop);

    QCOMPARE(drop.isAccepted(), taken);
    QCOMPARE(beeped.size(), taken ? 0 : 1);
    d.tab();
    QCOMPARE(d.edOverRate->value(), value);
    f.checkFigures();
}

void TestHostileInput::resultBoxesTakeNoPaste()
{
    Fixture f;
    MainWindowDriver &d = f.d;
    QApplication::clipboard()->setText(QStringLiteral("99"));
    for (CurrencyEdit *box : {d.edGross, d.edTaxDeduct, d.edNet, d.edGrossWork, d.edTaxDeductWork, d.edNetWork}) {
        d.click(box);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
        const QString shown = box->text();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        typeText(box, QStringLiteral("5"));
        QCOMPARE(box->text(), shown);
    }
    d.tab();
    QCOMPARE(f.figures(), (QList<qint64>{1200000, -120000, 1080000, 6000000, -1200000, 4800000}));
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
