// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times typed into the pickers of the real window on the clocks of seven regions: the hour of a
// 12-hour clock with the AM/PM on show, and the AM/PM picked by its letter. Each typed time is a
// change of the focused picker that the range rules see at once.
#include "MainWindowDriver.h"
#include "RangeWarnings.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTime>

namespace {

using namespace RangeWarnings;

// A region's clock as its users read it.
struct Clock
{
    const char *locale;
    const char *format; // the pickers' display format, as Qt writes it
    const char *am;     // the key that picks AM, the one that picks PM; none on a 24-hour clock
    const char *pm;
    bool amPmFirst; // AM/PM stands before the hour
};

// clang-format off
const Clock Clocks[] = {
    {"en_US", "h:mm:ss Ap", "a", "p", false},
    {"hi_IN", "h:mm:ss Ap", "A", "P", false},
    {"ar_EG", "h:mm:ss Ap", "\u0635", "\u0645", false}, // ص, م
    {"ko_KR", "Ap h\uc2dc m\ubd84 s\ucd08", "\uc804", "\ud6c4", true}, // 오전 and 오후 differ in 전 and 후
    {"zh_TW", "Aph:mm:ss", "\u4e0a", "\u4e0b", true}, // 上午, 下午
    {"ja_JP", "H\u6642mm\u5206ss\u79d2", nullptr, nullptr, false},
    {"es_MX", "HH:mm:ss", nullptr, nullptr, false},
};
// clang-format on

// Keys as the user presses them: a named key, text an input method commits ("commit:" and the
// text), or text typed character by character.
void press(QWidget *picker, const QStringList &keys)
{
    const QString commit = QStringLiteral("commit:");
    static const QHash<QString, Qt::Key> named{{"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},
                                               {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
                                               {"Tab", Qt::Key_Tab},     {"Enter", Qt::Key_Return}};
    for (const QString &key : keys) {
        if (named.contains(key)) {
            QTest::keyClick(picker, named.value(key));
        } else if (key.startsWith(commit)) {
            QInputMethodEvent event;
            event.setCommitString(key.mid(commit.size()));
            QApplication::sendEvent(picker, &event);
        } else {
            TestInput::typeText(picker, key);
        }
    }
}

QStringList repeat(const QString &key, int times)
{
    QStringList keys;
    for (int i = 0; i < times; ++i)
        keys << key;
    return keys;
}

} // namespace

class TestLocalTimes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_systemLocale = QLocale(); }
    void cleanup() { QLocale::setDefault(m_systemLocale); }

    void typedEndOfWork_data();
    void typedEndOfWork();
    void letterThatPicksNeitherHalf_data();
    void letterThatPicksNeitherHalf();

private:
    QLocale m_systemLocale;
};

void TestLocalTimes::typedEndOfWork_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("times"); // start and end of work afterwards
    QTest::addColumn<double>("hours");      // the work hours the pickers leave

    // The default day, 09:00 to 17:00; the picker entered as Tab enters it, on its first section.
    for (const Clock &c : Clocks) {
        const QString locale = QString::fromLatin1(c.locale);
        const auto row = [&](const char *name, const char *picker, const QStringList &keys, const QStringList &warnings,
                             const QStringList &times, double hours) {
            QTest::newRow(qPrintable(locale + QStringLiteral(": ") + QLatin1String(name)))
                << locale << QString::fromUtf8(c.format) << QString::fromLatin1(picker) << keys << warnings << times
                << hours;
        };
        if (!c.am) {
            row("hour refused", "tpTo", {"08"}, {EndWork}, {"09:00", "17:00"}, 8.0);
            row("hour taken", "tpTo", {"20"}, {}, {"09:00", "20:00"}, 11.0);
            row("a letter is no hour", "tpTo", {"a", "p", "Tab"}, {}, {"09:00", "17:00"}, 8.0);
            continue;
        }
        const QString am = QString::fromUtf8(c.am);
        const QString pm = QString::fromUtf8(c.pm);
        // From the first section to the hour, and from the hour to AM/PM.
        const QStringList toHour = c.amPmFirst ? QStringList{"Right"} : QStringList{};
        const QStringList toAmPm = c.amPmFirst ? repeat("Left", 3) : repeat("Right", 3);
        const QStringList fromAmPmToHour = c.amPmFirst ? QStringList{"Right"} : repeat("Left", 3);
        const QStringList firstToAmPm = c.amPmFirst ? QStringList{} : repeat("Right", 3);

        // The hour keeps the PM of 17:00; a first digit of 2 to 9 completes it.
        row("hour taken, PM kept", "tpTo", toHour + QStringList{"8", "Tab"}, {}, {"09:00", "20:00"}, 11.0);
        row("12 with PM is noon", "tpTo", toHour + QStringList{"12"}, {}, {"09:00", "12:00"}, 3.0);
        row("01 is 1", "tpTo", toHour + QStringList{"01"}, {}, {"09:00", "13:00"}, 4.0);
        row("1 left by Enter", "tpTo", toHour + QStringList{"1", "Enter"}, {}, {"09:00", "13:00"}, 4.0);
        // The start keeps its AM: 12 is midnight.
        row("12 with AM is midnight", "tpFrom", toHour + QStringList{"12"}, {}, {"00:00", "17:00"}, 17.0);
        // AM by its letter: 8 PM becomes 8 AM, before the start: the warning, and 17:00 back.
        row("AM refused", "tpTo", toHour + QStringList{"8"} + toAmPm + QStringList{am}, {EndWork}, {"09:00", "17:00"},
            8.0);
        row("AM taken", "tpTo", toHour + QStringList{"11"} + toAmPm + QStringList{am, "Tab"}, {}, {"09:00", "11:00"},
            2.0);
        // With AM on show, a typed hour before the start is refused.
        row("hour refused with AM kept", "tpTo",
            toHour + QStringList{"11"} + toAmPm + QStringList{am} + fromAmPmToHour + QStringList{"8"}, {EndWork},
            {"09:00", "17:00"}, 8.0);
        // PM by its letter, typed into the start: 9 PM is after the end of work.
        row("PM refused", "tpFrom", firstToAmPm + QStringList{pm}, {StartWork}, {"09:00", "17:00"}, 8.0);
        row("PM taken", "tpFrom", toHour + QStringList{"1"} + toAmPm + QStringList{pm, "Tab"}, {}, {"13:00", "17:00"},
            4.0);
        // The letter of the half on show changes nothing.
        row("PM again", "tpTo", firstToAmPm + QStringList{pm, "Tab"}, {}, {"09:00", "17:00"}, 8.0);
        // As an input method commits it: the letter, or the whole text.
        row("AM committed", "tpTo", firstToAmPm + QStringList{"commit:" + am}, {EndWork}, {"09:00", "17:00"}, 8.0);
        row("PM committed whole", "tpFrom", firstToAmPm + QStringList{"commit:" + QLocale(locale).pmText()},
            {StartWork}, {"09:00", "17:00"}, 8.0);
        // Down still steps PM to AM.
        row("Down on AM/PM", "tpTo", firstToAmPm + QStringList{"Down"}, {EndWork}, {"09:00", "17:00"}, 8.0);
    }
    // The AM/PM letters of Arabic with the digits of Arabic keyboards.
    // clang-format off
    QTest::newRow("ar_EG: Arabic-Indic 8, then AM refused")
        << "ar_EG" << "h:mm:ss Ap" << "tpTo"
        << QStringList{QString::fromUtf8("\u0668"), "Right", "Right", "Right", QString::fromUtf8("\u0635")}
        << QStringList{EndWork} << QStringList{"09:00", "17:00"} << 8.0;
    QTest::newRow("ar_EG: Arabic-Indic 11, then AM taken")
        << "ar_EG" << "h:mm:ss Ap" << "tpTo"
        << QStringList{QString::fromUtf8("\u0661\u0661"), "Right", "Right", "Right", QString::fromUtf8("\u0635"),
                       "Tab"}
        << QStringList{} << QStringList{"09:00", "11:00"} << 2.0;
    // clang-format on
}

void TestLocalTimes::typedEndOfWork()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QString, picker);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, times);
    QFETCH(double, hours);

    QLocale::setDefault(QLocale(locale));
    MainWindowDriver d;
    auto *target = d.control<TimePicker>(picker);
    d.focus(target);
    ModalDialogWatcher watcher;

    press(target, keys);

    QCOMPARE(texts(watcher), warnings);
    // A typed time is taken while the picker has the focus, and keeps it after a warning. (Tab
    // leaves; after a step by Down the offscreen platform leaves the window inactive, where a
    // window manager gives the activation back.)
    if (keys.last() != QLatin1String("Tab") && keys.last() != QLatin1String("Down"))
        QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(QStringList({MainWindowDriver::shown(d.tpFrom), MainWindowDriver::shown(d.tpTo)}), times);
    // In the locale's format, with the ASCII digits every field of the window shows.
    QString expected = QLocale().toString(target->time(), format);
    for (QChar &c : expected) {
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QChar(u'0' + (c.unicode() - 0x0660));
    }
    QCOMPARE(target->text(), expected);
    QCOMPARE(double(d.spMain->value()), hours);
    // The overtime follows every end of work the picker takes.
    QCOMPARE(MainWindowDriver::shown(d.tpOverFrom), times.at(1));
}

void TestLocalTimes::letterThatPicksNeitherHalf_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("keys"); // from the first section to AM/PM
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amPm"); // the AM/PM the picker shows, selected
    QTest::addColumn<QString>("amKey");

    // clang-format off
    QTest::newRow("en_US: x") << "en_US" << repeat("Right", 3) << "x" << "PM" << "a";
    QTest::newRow("en_US: m, in both") << "en_US" << repeat("Right", 3) << "m" << "PM" << "a";
    QTest::newRow("en_US: a digit") << "en_US" << repeat("Right", 3) << "7" << "PM" << "a";
    QTest::newRow("en_US: outside the 16-bit range")
        << "en_US" << repeat("Right", 3) << QString::fromUcs4(U"\U0001F600") << "PM" << "a";
    QTest::newRow("ar_EG: a Latin a") << "ar_EG" << repeat("Right", 3) << "a" << QString::fromUtf8("\u0645")
                                      << QString::fromUtf8("\u0635");
    QTest::newRow("ko_KR: \uc624 starts both") << "ko_KR" << QStringList{} << QString::fromUtf8("\uc624")
                                               << QString::fromUtf8("\uc624\ud6c4") << QString::fromUtf8("\uc804");
    // clang-format on
}

void TestLocalTimes::letterThatPicksNeitherHalf()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    QFETCH(QString, amPm);
    QFETCH(QString, amKey);

    QLocale::setDefault(QLocale(locale));
    MainWindowDriver d;
    d.focus(d.tpTo);
    press(d.tpTo, keys);
    ModalDialogWatcher watcher;
    QSignalSpy beeps(d.tpTo, &SectionedDateTimeEdit::beeped);

    press(d.tpTo, {typed});

    QCOMPARE(beeps.count(), 1);
    QVERIFY(watcher.seen.isEmpty());
    QCOMPARE(d.tpTo->currentSection(), QDateTimeEdit::AmPmSection);
    QCOMPARE(d.tpTo->findChild<QLineEdit *>()->selectedText(), amPm);
    QCOMPARE(MainWindowDriver::shown(d.tpTo), QStringLiteral("17:00"));

    // The section is still the one that takes a letter; after the refused AM and its fallback
    // it is selected again for the next one.
    press(d.tpTo, {amKey});
    QCOMPARE(texts(watcher), QStringList{EndWork});
    QCOMPARE(d.tpTo->currentSection(), QDateTimeEdit::AmPmSection);
    QCOMPARE(d.tpTo->findChild<QLineEdit *>()->selectedText(), amPm);
}

QTEST_MAIN(TestLocalTimes)
#include "tst_localtimes.moc"
