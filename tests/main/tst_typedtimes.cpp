// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times typed into the pickers of the real window, a section left half-typed by Tab, Enter or a
// click elsewhere: the range rules see each typed time as a change of the focused picker before
// the focus moves, and no refused range reaches the hour counts or the figures.
#include "MainWindowDriver.h"
#include "RangeWarnings.h"

#include <QClipboard>
#include <QMessageBox>
#include <QWindow>

namespace {

using namespace RangeWarnings;

constexpr double Hour = 1.0 / 24.0;

enum class Leave { Tab, Enter, Click, ClickThroughWindow };

// The window as a user sets it up: overtime counted, work paid 10.00 an hour and overtime
// 20.00; then the four times (hours of the day) and the hour counts between them, written as
// stored values so that no rule runs for them.
struct TypingFixture
{
    MainWindowDriver d;
    TimePicker *tpFrom = d.tpFrom;
    TimePicker *tpTo = d.tpTo;
    TimePicker *tpOverFrom = d.tpOverFrom;
    TimePicker *tpOverTo = d.tpOverTo;
    SpinEdit *spMain = d.spMain;
    SpinEdit *spOverMain = d.spOverMain;
    CurrencyEdit *edSalRate = d.edSalRate;
    CurrencyEdit *edOverRate = d.edOverRate;
    CurrencyEdit *edGross = d.edGross;

    explicit TypingFixture(const QList<double> &hours)
    {
        d.click(d.cbMain);
        d.type(edSalRate, QStringLiteral("10"));
        d.type(edOverRate, QStringLiteral("20"));
        d.focus(edSalRate);
        tpFrom->setTimeValue(hours.at(0) * Hour);
        tpTo->setTimeValue(hours.at(1) * Hour);
        tpOverFrom->setTimeValue(hours.at(2) * Hour);
        tpOverTo->setTimeValue(hours.at(3) * Hour);
        spMain->setValue(hours.at(1) - hours.at(0));
        spOverMain->setValue(hours.at(3) - hours.at(2));
    }

    QStringList times() const
    {
        return {MainWindowDriver::shown(tpFrom), MainWindowDriver::shown(tpTo), MainWindowDriver::shown(tpOverFrom),
                MainWindowDriver::shown(tpOverTo)};
    }

    void leave(QWidget *picker, Leave how)
    {
        switch (how) {
        case Leave::Tab:
            QTest::keyClick(picker, Qt::Key_Tab);
            break;
        case Leave::Enter:
            QTest::keyClick(picker, Qt::Key_Return);
            break;
        case Leave::Click:
            QTest::mouseClick(edSalRate, Qt::LeftButton, {}, QPoint(6, edSalRate->height() / 2));
            break;
        case Leave::ClickThroughWindow: {
            // As a window system delivers it: to the window first, which hands it on.
            QWindow *window = d.window->windowHandle();
            const QPoint at = edSalRate->mapTo(d.window.get(), QPoint(6, edSalRate->height() / 2));
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            break;
        }
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Leave)

class TestTypedTimes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void halfTypedTimeIsCheckedBeforeLeaving_data();
    void halfTypedTimeIsCheckedBeforeLeaving();
    void completeSectionIsTakenAtOnce_data();
    void completeSectionIsTakenAtOnce();
    void digitsAfterLeftOrRightReplaceTheSection_data();
    void digitsAfterLeftOrRightReplaceTheSection();
    void digitsAfterAClickEditTheSectionClicked_data();
    void digitsAfterAClickEditTheSectionClicked();
    void escapeDropsTheTypedSection();
    void pastedOrForeignTextIsCheckedToo();
};

void TestTypedTimes::halfTypedTimeIsCheckedBeforeLeaving_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<double>>("fixture"); // from, to, overtime from, overtime to (hours)
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("typed"); // one digit into the hour, which could take a second one
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("workHours");
    QTest::addColumn<QString>("overtimeHours");
    QTest::addColumn<qint64>("gross"); // 10.00 a work hour, 20.00 an overtime hour

    struct Case
    {
        const char *name;
        QList<double> fixture;
        const char *picker;
        const char *typed;
        Leave leave;
        QStringList warnings;
        QStringList times;
        const char *workHours;
        const char *overtimeHours;
        qint64 gross;
    };
    const QList<double> work{0, 2, 2, 4};     // work 00:00 to 02:00, overtime 02:00 to 04:00
    const QList<double> overtime{0, 1, 1, 3}; // work 00:00 to 01:00, overtime 01:00 to 03:00
    const QString S = StartWork;
    const QString E = EndWork;
    // clang-format off
    const Case cases[] = {
        // Start of work. Tab goes on to the end of work, whose own rule then runs.
        {"start refused, Tab", work, "tpFrom", "2", Leave::Tab, {S, E}, {"09:00", "17:00", "17:00", "19:00"}, "8.0",
         "2.0", 1200000},
        {"start refused, Enter", work, "tpFrom", "2", Leave::Enter, {S, S}, {"09:00", "02:00", "02:00", "04:00"},
         "-7.0", "2.0", -300000},
        {"start refused, click", work, "tpFrom", "2", Leave::Click, {S}, {"09:00", "02:00", "02:00", "04:00"}, "-7.0",
         "2.0", -300000},
        {"start refused, click through the window", work, "tpFrom", "2", Leave::ClickThroughWindow, {S},
         {"09:00", "02:00", "02:00", "04:00"}, "-7.0", "2.0", -300000},
        {"start taken, Tab", work, "tpFrom", "1", Leave::Tab, {}, {"01:00", "02:00", "02:00", "04:00"}, "1.0", "2.0",
         500000},
        {"start taken, Enter", work, "tpFrom", "1", Leave::Enter, {}, {"01:00", "02:00", "02:00", "04:00"}, "1.0",
         "2.0", 500000},
        {"start taken, click", work, "tpFrom", "1", Leave::Click, {}, {"01:00", "02:00", "02:00", "04:00"}, "1.0",
         "2.0", 500000},
        // End of work: refused or taken, the overtime moves to the new end; its hours stay.
        {"end refused, Tab", work, "tpTo", "0", Leave::Tab, {E}, {"00:00", "17:00", "17:00", "19:00"}, "17.0", "2.0",
         2100000},
        {"end refused, Enter", work, "tpTo", "0", Leave::Enter, {E}, {"00:00", "17:00", "17:00", "19:00"}, "17.0",
         "2.0", 2100000},
        {"end refused, click", work, "tpTo", "0", Leave::Click, {E}, {"00:00", "17:00", "17:00", "19:00"}, "17.0",
         "2.0", 2100000},
        {"end refused, click through the window", work, "tpTo", "0", Leave::ClickThroughWindow, {E},
         {"00:00", "17:00", "17:00", "19:00"}, "17.0", "2.0", 2100000},
        {"end taken, Tab", work, "tpTo", "1", Leave::Tab, {}, {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0",
         500000},
        {"end taken, Enter", work, "tpTo", "1", Leave::Enter, {}, {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0",
         500000},
        {"end taken, click", work, "tpTo", "1", Leave::Click, {}, {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0",
         500000},
        // Start of overtime, against the end of work (01:00) and its own end (03:00).
        {"overtime start refused, Tab", overtime, "tpOverFrom", "0", Leave::Tab, {OverEarly},
         {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0", 500000},
        {"overtime start refused, Enter", overtime, "tpOverFrom", "0", Leave::Enter, {OverEarly},
         {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0", 500000},
        {"overtime start refused, click", overtime, "tpOverFrom", "0", Leave::Click, {OverEarly},
         {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0", 500000},
        {"overtime start taken, Tab", overtime, "tpOverFrom", "2", Leave::Tab, {}, {"00:00", "01:00", "02:00", "03:00"},
         "1.0", "1.0", 300000},
        {"overtime start taken, Enter", overtime, "tpOverFrom", "2", Leave::Enter, {},
         {"00:00", "01:00", "02:00", "03:00"}, "1.0", "1.0", 300000},
        {"overtime start taken, click", overtime, "tpOverFrom", "2", Leave::Click, {},
         {"00:00", "01:00", "02:00", "03:00"}, "1.0", "1.0", 300000},
        // End of overtime, against its own start (01:00).
        {"overtime end refused, Tab", overtime, "tpOverTo", "1", Leave::Tab, {OverEnd},
         {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0", 500000},
        {"overtime end refused, Enter", overtime, "tpOverTo", "1", Leave::Enter, {OverEnd},
         {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0", 500000},
        {"overtime end refused, click", overtime, "tpOverTo", "1", Leave::Click, {OverEnd},
         {"00:00", "01:00", "01:00", "03:00"}, "1.0", "2.0", 500000},
        {"overtime end taken, Tab", overtime, "tpOverTo", "2", Leave::Tab, {}, {"00:00", "01:00", "01:00", "02:00"},
         "1.0", "1.0", 300000},
        {"overtime end taken, Enter", overtime, "tpOverTo", "2", Leave::Enter, {}, {"00:00", "01:00", "01:00", "02:00"},
         "1.0", "1.0", 300000},
        {"overtime end taken, click", overtime, "tpOverTo", "2", Leave::Click, {}, {"00:00", "01:00", "01:00", "02:00"},
         "1.0", "1.0", 300000},
    };
    // clang-format on

    // 24-hour formats take a lone 0, 1 or 2 as a half-typed hour. In the 12-hour format only a
    // lone 1 is half-typed (10 to 12 may follow); it keeps the AM of the times above.
    for (const char *locale : {"en_GB", "de_DE", "en_US"}) {
        const bool twelveHour = QLatin1String(locale) == QLatin1String("en_US");
        for (const Case &c : cases) {
            if (twelveHour && QLatin1String(c.typed) != QLatin1String("1"))
                continue;
            QTest::newRow(qPrintable(QLatin1String(locale) + QStringLiteral(": ") + QLatin1String(c.name)))
                << QString::fromLatin1(locale) << c.fixture << QString::fromLatin1(c.picker)
                << QString::fromLatin1(c.typed) << c.leave << c.warnings << c.times << QString::fromLatin1(c.workHours)
                << QString::fromLatin1(c.overtimeHours) << c.gross;
        }
    }
}

void TestTypedTimes::halfTypedTimeIsCheckedBeforeLeaving()
{
    QFETCH(QString, locale);
    QFETCH(QList<double>, fixture);
    QFETCH(QString, picker);
    QFETCH(QString, typed);
    QFETCH(Leave, leave);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, times);
    QFETCH(QString, workHours);
    QFETCH(QString, overtimeHours);
    QFETCH(qint64, gross);

    QLocale::setDefault(QLocale(locale));
    TypingFixture f(fixture);
    auto *target = f.d.control<TimePicker>(picker);
    f.d.focus(target); // as Tab enters it: the hour is selected
    ModalDialogWatcher watcher;
    QTest::keyClicks(target, typed);
    QVERIFY2(watcher.seen.isEmpty(), "a half-typed hour is no change yet");

    f.leave(target, leave);

    QCOMPARE(texts(watcher), warnings);
    QCOMPARE(f.times(), times);
    QCOMPARE(f.spMain->text(), QLocale().toString(workHours.toDouble(), 'f', 1));
    QCOMPARE(double(f.spOverMain->value()), overtimeHours.toDouble());
    QCOMPARE(f.edGross->value(), gross);
}

void TestTypedTimes::completeSectionIsTakenAtOnce_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("end");

    // Into the end of work of the default day (09:00 to 17:00), hour selected.
    // clang-format off
    QTest::newRow("en_GB: 17 after a 09:00 start, no warning between the digits")
        << "en_GB" << "17" << QStringList{} << "17:00";
    QTest::newRow("de_DE: 3 can take no second digit") << "de_DE" << "3" << QStringList{EndWork} << "17:00";
    QTest::newRow("en_GB: 08 is refused once complete") << "en_GB" << "08" << QStringList{EndWork} << "17:00";
    QTest::newRow("en_US: 5 with PM kept") << "en_US" << "5" << QStringList{} << "17:00";
    QTest::newRow("en_US: 11 with PM kept") << "en_US" << "11" << QStringList{} << "23:00";
    // Quoted text is no AM/PM, whatever letters it holds: the hour runs to 23.
    QTest::newRow("eo: 20 beside a quoted a") << "eo" << "20" << QStringList{} << "20:00";
    QTest::newRow("en_US: 0 then 9 is 9, PM kept") << "en_US" << "09" << QStringList{} << "21:00";
    // clang-format on
}

void TestTypedTimes::completeSectionIsTakenAtOnce()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QStringList, warnings);
    QFETCH(QString, end);

    QLocale::setDefault(QLocale(locale));
    MainWindowDriver d;
    auto *tpTo = d.tpTo;
    auto *tpOverFrom = d.tpOverFrom;
    d.focus(tpTo);
    ModalDialogWatcher watcher;

    QTest::keyClicks(tpTo, typed);

    // Taken while the picker still has the focus: the rules ran for it, the overtime followed.
    QCOMPARE(QApplication::focusWidget(), tpTo);
    QCOMPARE(texts(watcher), warnings);
    QCOMPARE(MainWindowDriver::shown(tpTo), end);
    QCOMPARE(MainWindowDriver::shown(tpOverFrom), end);
}

void TestTypedTimes::digitsAfterLeftOrRightReplaceTheSection_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<int>>("keys"); // Qt::Key values, typed into the start of work
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("workHours");

    const QList<int> rightThen45{Qt::Key_Right, Qt::Key_4, Qt::Key_5};
    // clang-format off
    QTest::newRow("en_GB: Right, 45") << "en_GB" << rightThen45 << "09:45" << "7.3";
    QTest::newRow("en_US: Right, 45") << "en_US" << rightThen45 << "09:45" << "7.3";
    QTest::newRow("de_DE: Right, Right, Left, 30")
        << "de_DE" << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_3, Qt::Key_0} << "09:30" << "7.5";
    QTest::newRow("en_GB: half-typed minutes taken by Right")
        << "en_GB" << QList<int>{Qt::Key_Right, Qt::Key_2, Qt::Key_Right} << "09:02" << "8.0";
    // clang-format on
}

void TestTypedTimes::digitsAfterLeftOrRightReplaceTheSection()
{
    QFETCH(QString, locale);
    QFETCH(QList<int>, keys);
    QFETCH(QString, start);
    QFETCH(QString, workHours);

    QLocale::setDefault(QLocale(locale));
    MainWindowDriver d;
    auto *tpFrom = d.tpFrom;
    auto *spMain = d.spMain;
    d.focus(tpFrom);
    for (int key : keys)
        QTest::keyClick(tpFrom, Qt::Key(key));

    QCOMPARE(MainWindowDriver::shown(tpFrom), start);
    QCOMPARE(spMain->text(), QLocale().toString(workHours.toDouble(), 'f', 1));
}

void TestTypedTimes::digitsAfterAClickEditTheSectionClicked_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("sectionIndex"); // the section clicked: 0 hours, 1 minutes
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("workHours");

    // A click puts the user in the section clicked, from another field or within the picker.
    // clang-format off
    QTest::newRow("hours of the end, from another field") << "en_GB" << "tpTo" << 0 << "18" << "18:00" << "9.0";
    QTest::newRow("minutes of the end, from another field") << "en_GB" << "tpTo" << 1 << "30" << "17:30" << "8.5";
    QTest::newRow("en_US hours of the end") << "en_US" << "tpTo" << 0 << "6" << "18:00" << "9.0";
    QTest::newRow("minutes of the end, within the picker") << "en_GB" << "tpTo*" << 1 << "45" << "17:45" << "8.8";
    // clang-format on
}

void TestTypedTimes::digitsAfterAClickEditTheSectionClicked()
{
    QFETCH(QString, locale);
    QFETCH(QString, picker);
    QFETCH(int, sectionIndex);
    QFETCH(QString, typed);
    QFETCH(QString, end);
    QFETCH(QString, workHours);

    QLocale::setDefault(QLocale(locale));
    MainWindowDriver d;
    const bool within = picker.endsWith(u'*');
    auto *tpTo = d.tpTo;
    d.focus(within ? static_cast<QWidget *>(tpTo) : d.edSalRate);
    ModalDialogWatcher watcher;

    // Clicked in the middle of the section's text, as a user aims.
    QLineEdit *editor = tpTo->findChild<QLineEdit *>();
    QVERIFY(editor);
    const QString shown = editor->text();
    const int first = sectionIndex == 0 ? 0 : shown.indexOf(QLocale().timeFormat().contains(u'.') ? u'.' : u':') + 1;
    const QFontMetrics metrics(editor->font());
    const QRect text = editor->contentsRect();
    const int x = text.left() + 2 + metrics.horizontalAdvance(shown.left(first))
        + metrics.horizontalAdvance(shown.mid(first, 2)) / 2;
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(x, editor->height() / 2));
    QTRY_COMPARE(QApplication::focusWidget(), tpTo);
    for (QChar c : typed)
        QTest::keyClick(tpTo, c.toLatin1());
    QTest::keyClick(tpTo, Qt::Key_Tab);

    QVERIFY(watcher.seen.isEmpty());
    QCOMPARE(MainWindowDriver::shown(tpTo), end);
    QCOMPARE(d.spMain->text(), QLocale().toString(workHours.toDouble(), 'f', 1));
}

void TestTypedTimes::escapeDropsTheTypedSection()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    MainWindowDriver d;
    auto *tpTo = d.tpTo;
    auto *spMain = d.spMain;
    d.focus(tpTo);
    ModalDialogWatcher watcher;

    QTest::keyClick(tpTo, Qt::Key_1);
    QTest::keyClick(tpTo, Qt::Key_Escape);
    QTest::keyClick(tpTo, Qt::Key_Tab);

    QVERIFY(watcher.seen.isEmpty());
    QCOMPARE(tpTo->text(), QStringLiteral("17:00:00"));
    QCOMPARE(spMain->text(), QStringLiteral("8.0"));
}

void TestTypedTimes::pastedOrForeignTextIsCheckedToo()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    MainWindowDriver d;
    auto *tpTo = d.tpTo;
    auto *spMain = d.spMain;
    d.focus(tpTo);
    ModalDialogWatcher watcher;

    // Characters that make no time, one outside the 16-bit range among them, change nothing.
    TestInput::typeText(tpTo, QStringLiteral("x\u0663\uFF11") + QString::fromUcs4(U"\U0001F600"));
    QCOMPARE(tpTo->text(), QStringLiteral("17:00:00"));

    // A half hour pasted over the selected hour is open until the field is left, then refused.
    QApplication::clipboard()->setText(QStringLiteral("0"));
    tpTo->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClick(tpTo, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(watcher.seen.isEmpty());
    QTest::keyClick(tpTo, Qt::Key_Tab);

    QCOMPARE(texts(watcher), QStringList{EndWork});
    QCOMPARE(tpTo->text(), QStringLiteral("17:00:00"));
    QCOMPARE(spMain->text(), QStringLiteral("8.0"));
}

QTEST_MAIN(TestTypedTimes)
#include "tst_typedtimes.moc"
