// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile text typed and pasted into every input field of the real window, the field then left
// with Tab, Enter or a click on another field. Whatever goes in, the window must stay whole: the
// figures are those of the fields as they then read (worked out apart from the window, through
// the income chain), or the error box says why they are not; no other field moves, and the hour
// counts keep to their times.
#include "MainWindowDriver.h"
#include "RangeWarnings.h"

#include "AppError.h"
#include "EarningsChain.h"
#include "ErrorBox.h"
#include "TimeOfDay.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>

#include <cmath>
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
        return {d.edGross->value(), d.edTaxDeduct->value(), d.edNet->value(),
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

    // The figures the fields call for as they read now, worked out with the income chain. The
    // window stops at the first step that fails and shows the error; the boxes after it keep
    // the figures they had.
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
        EarningsChain chain;
        try {
            chain.computeDayBasePay(d.spMain->value(), d.edSalRate->value());
            if (d.cbMain->isChecked())
                chain.computeDayOverPay(d.spOverMain->value(), d.edOverRate->value());
            e.figures[0] = chain.computeDayGross();
            chain.computeDayTaxFrac(d.edTaxRate->value());
            e.figures[2] = chain.computeDayNet();
            e.figures[1] = chain.computeDayTaxDeduct();
            e.figures[3] = chain.computePeriodGross(d.spWork->value());
            chain.computePeriodTaxFrac(d.edTaxRateWork->value());
            e.figures[5] = chain.computePeriodNet();
            e.figures[4] = chain.computePeriodTaxDeduct();
        } catch (const AppError &error) {
            e.error = ErrorBox::messageText(error.message());
        }
        return e;
    }

    // For input that must not stop the chain: the figures are those the fields call for.
    void checkFigures() const
    {
        const Expected e = expected(figures());
        QCOMPARE(e.error, QString());
        QCOMPARE(figures(), e.figures);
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
// Typed text goes through the typing filters; pasted text through the money filter only.
struct Hostile
{
    const char *name;
    QString text;
    double typedSpin;
    double pastedSpin;
    double money; // typed and pasted alike, in currency units; Keeps: as it was
};

// Pasted text of which the money filter keeps nothing leaves a money field as it was.
constexpr double Keeps = -1.0;
// A spin edit's value beyond a double's range: its reading is not compared.
const double Beyond = std::nan("");

QList<Hostile> hostileStrings()
{
    const QString digits = QStringLiteral("1234567890").repeated(500);
    const QString decimals = QStringLiteral("3.") + QStringLiteral("1415926535").repeated(4);
    return {
        {"empty", QString(), 0, 0, Keeps},
        {"blanks", QStringLiteral("   "), 0, 0, Keeps},
        {"minus", QStringLiteral("-"), 0, 0, 0},
        {"double minus", QStringLiteral("--5"), 0, 0, -5},
        {"huge exponent", QStringLiteral("1e5000"), 0, 0, 15000}, // a money field drops the e
        {"tiny exponent", QStringLiteral("1e-5000"), 0, 0, 15000},
        // Hours or days beyond any date or amount, yet a number: the error box must say so.
        {"large exponent", QStringLiteral("1e4000"), Beyond, Beyond, 14000},
        {"NaN", QStringLiteral("NaN"), 0, 0, Keeps},
        {"inf", QStringLiteral("inf"), 0, 0, Keeps},
        {"5000 digits", digits, 0, 0, 0},           // beyond any number the fields hold: reads 0
        {"40 decimals", decimals, 3.1415926535, 3.1415926535, 3.1416},
        {"Arabic-Indic digits", QStringLiteral("\u0661\u0662"), 12, 12, 12},
        {"full-width digits", QStringLiteral("\uFF11\uFF10"), 10, 10, 10},
        {"control characters", QStringLiteral("4\t\x01\x7f" "5"), 45, 0, 45},
        {"lone separator", QStringLiteral("."), 0, 0, 0},
        {"both separators", QStringLiteral("1,234.5"), 1234.5, 1234.5, 1234.5},
        {"two decimal separators", QStringLiteral("1.2.3"), 1.23, 0, 1.23},
        {"emoji between digits", QString::fromUcs4(U"1\U0001F6002"), 12, 0, 12},
        {"10000 letters", QStringLiteral("x").repeated(10000), 0, 0, Keeps},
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
    void moneyPasteFromTheContextMenu();
    void moneyDropIsFiltered();
    void resultBoxesTakeNoPaste();
};

void TestHostileInput::hostileText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Way>("way");
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<double>("reads"); // NaN: not fixed (pickers, or a rate the field restores)

    const QStringList fields = SpinFields + MoneyFields + FloatFields + Pickers;
    const QList<QPair<Way, const char *>> ways{{Way::Typed, "typed"}, {Way::Pasted, "pasted"}};
    const QList<QPair<Leave, const char *>> leaves{
        {Leave::Tab, "Tab"}, {Leave::Enter, "Enter"}, {Leave::Click, "click"}};
    const double any = std::nan("");
    for (const Hostile &h : hostileStrings()) {
        for (const QString &field : fields) {
            for (const auto &[way, wayName] : ways) {
                for (const auto &[leave, leaveName] : leaves) {
                    double reads = any;
                    if (SpinFields.contains(field))
                        reads = way == Way::Typed ? h.typedSpin : h.pastedSpin;
                    else if (MoneyFields.contains(field) && h.money != Keeps)
                        reads = h.money;
                    else if (MoneyFields.contains(field)) // typed, it was cleared first
                        reads = way == Way::Typed ? 0 : field == QLatin1String("edSalRate") ? 10 : 20;
                    // Enter in the work hours takes the hours from the times again.
                    if (field == QLatin1String("spMain") && leave == Leave::Enter)
                        reads = 8;
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 into %3, %4")
                                                 .arg(QLatin1String(h.name), QLatin1String(wayName), field,
                                                      QLatin1String(leaveName))))
                        << field << h.text << way << leave << reads;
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
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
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
    QCOMPARE(f.figures(), expected.figures);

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
    const Character characters[] = {
        {"emoji U+1F600", QString::fromUcs4(U"\U0001F600"), 1, 1},
        {"double-struck one U+1D7D9", QString::fromUcs4(U"\U0001D7D9"), 11, 1}, // a digit, outside the 16-bit range
        {"Adlam digit two U+1E952", QString::fromUcs4(U"\U0001E952"), 12, 1},
        {"full-width one U+FF11", QStringLiteral("\uFF11"), 11, 11},
        {"Arabic-Indic one U+0661", QStringLiteral("\u0661"), 11, 11},
        {"zero-width joiner U+200D", QStringLiteral("\u200D"), 1, 1},
        {"private use U+E000", QStringLiteral("\uE000"), 1, 1},
    };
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
    const Text texts[] = {
        {"digits", QStringLiteral("23"), 123, 123},
        {"an emoji refuses the digit with it", QString::fromUcs4(U"\U0001F600") + QStringLiteral("2"), 1, 1},
        {"digits from two planes", QString::fromUcs4(U"2\U0001D7D9"), 121, 121},
        {"Arabic-Indic digits", QStringLiteral("\u0662\u0663"), 123, 123},
        {"a point in its place", QStringLiteral("2.5"), 12.5, 12.5},
        {"a second point refuses the lot", QStringLiteral("2.5.5"), 1, 1},
        {"a letter refuses the lot", QStringLiteral("2x"), 1, 1},
    };
    const QList<QPair<Entry, const char *>> entries{{Entry::KeyEvent, "key text"}, {Entry::InputMethod, "input method"}};
    for (const char *field : {"spMain", "spOverMain", "spWork", "edSalRate", "edOverRate"}) {
        const bool money = MoneyFields.contains(QLatin1String(field));
        for (const Text &t : texts) {
            for (const auto &[entry, entryName] : entries) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(field), QLatin1String(t.name),
                                                                          QLatin1String(entryName))))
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

void TestHostileInput::moneyPasteFromTheContextMenu()
{
    Fixture f;
    MainWindowDriver &d = f.d;
    d.focus(d.edSalRate);
    QTest::keyClick(d.edSalRate, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("$1,234.50 an hour ") + QString::fromUcs4(U"\U0001F600"));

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
    QCOMPARE(d.edSalRate->text(), QStringLiteral("1234.50"));
    d.tab();
    QCOMPARE(d.edSalRate->value(), qint64(12345000));
    f.checkFigures();
}

void TestHostileInput::moneyDropIsFiltered()
{
    Fixture f;
    MainWindowDriver &d = f.d;
    d.type(d.edOverRate, QString());
    QMimeData dragged;
    dragged.setText(QStringLiteral("$12.50") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("/h"));
    const QPointF at(d.edOverRate->width() / 2.0, d.edOverRate->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.edOverRate, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.edOverRate, &drop);

    QVERIFY(drop.isAccepted());
    QCOMPARE(d.edOverRate->text(), QStringLiteral("12.50"));
    d.tab();
    QCOMPARE(d.edOverRate->value(), qint64(125000));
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
