// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorEngine.h"

#include <QLocale>
#include <QTest>

#include <cstdlib>

// Key sequences are written as text: digits and "." as on the keypad, + - * / = %, "@" square
// root, "r" 1/x, "n" change sign, "B" backspace, "E" clear entry, "C" clear, and the memory keys
// "L" MC, "R" MR, "M" MS, "P" M+. Blanks are ignored.
class TestCalculatorEngine : public QObject
{
    Q_OBJECT

private:
    // The locales are spelled out so that the expected separators do not depend on the settings of
    // the machine running the tests.
    static QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }
    static QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }

    // Runs the keys; returns how many of them were refused (the dialog beeps for each).
    static int type(CalculatorEngine &engine, const QString &keys)
    {
        using Key = CalculatorEngine::Key;
        // A key that brings on the error state is itself accepted: "1/0=" counts 0 refusals, and
        // an operator pressed after it counts 1.
        int refused = 0;
        for (QChar ch : keys) {
            Key key;
            if (ch.isDigit()) {
                key = CalculatorEngine::digitKey(ch.digitValue());
            } else {
                // clang-format off
                switch (ch.unicode()) {
                case u'.': key = Key::Point; break;
                case u'+': key = Key::Add; break;
                case u'-': key = Key::Subtract; break;
                case u'*': key = Key::Multiply; break;
                case u'/': key = Key::Divide; break;
                case u'=': key = Key::Equals; break;
                case u'%': key = Key::Percent; break;
                case u'@': key = Key::SquareRoot; break;
                case u'r': key = Key::Reciprocal; break;
                case u'n': key = Key::ChangeSign; break;
                case u'B': key = Key::Backspace; break;
                case u'E': key = Key::ClearEntry; break;
                case u'C': key = Key::Clear; break;
                case u'L': key = Key::MemoryClear; break;
                case u'R': key = Key::MemoryRecall; break;
                case u'M': key = Key::MemoryStore; break;
                case u'P': key = Key::MemoryAdd; break;
                // This continue belongs to the for loop, not to the switch, so a blank skips
                // press() below, where key would still be unset.
                case u' ': continue;
                default:
                    // qFatal ends the program, so a mistyped row cannot go on to press() with an
                    // unset key or pass by accident.
                    qFatal("unknown key '%c' in a test sequence", ch.toLatin1());
                }
                // clang-format on
            }
            if (!engine.press(key))
                ++refused;
        }
        return refused;
    }

private slots:
    // Each row runs on a fresh engine, so its keys have to build up all the state it needs. A row
    // with refusals also shows that the refused key left the number alone: "1.2.3" goes on to
    // 1.23.
    void arithmetic_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("refused");

        // Typing
        // clang-format off
        QTest::newRow("starts at 0") << "" << "0" << 0;
        QTest::newRow("leading zeros dropped") << "007" << "7" << 0;
        QTest::newRow("point alone starts 0.") << "." << "0." << 0;
        QTest::newRow("point then digit") << ".5" << "0.5" << 0;
        QTest::newRow("second point refused") << "1.2.3" << "1.23" << 1;
        QTest::newRow("15 digits") << "123456789012345" << "123456789012345" << 0;
        QTest::newRow("16th digit refused") << "1234567890123456" << "123456789012345" << 1;
        // The zero before the point does not count toward the limit: 15 digits fit after it, and
        // the next one is refused.
        QTest::newRow("16th fraction digit refused")
            << "0.1234567890123456" << "0.123456789012345" << 1;
        // clang-format on

        // Chains and "="
        // clang-format off
        QTest::newRow("chain runs left to right") << "2+3*4=" << "20" << 0;
        // The second operator is what carries out the waiting addition, so 5 appears before any
        // "=".
        QTest::newRow("chain shows running result") << "2+3*" << "5" << 0;
        QTest::newRow("subtractions chain") << "9-3-2=" << "4" << 0;
        // With no number typed in between, the new operator only takes the place of the old one.
        // Nothing is computed until "=", which gives 2 * 3.
        QTest::newRow("second operator replaces first") << "2+*3=" << "6" << 0;
        QTest::newRow("division") << "7/2=" << "3.5" << 0;
        QTest::newRow("equals alone") << "5=" << "5" << 0;
        QTest::newRow("missing operand is the first") << "5+=" << "10" << 0;
        // The first "=" gives 5, and each further one applies the last operation and its operand
        // again: 5 + 3 is 8, then 8 + 3 is 11.
        QTest::newRow("repeated equals adds again") << "2+3===" << "11" << 0;
        QTest::newRow("repeated equals multiplies again") << "2*3==" << "18" << 0;
        QTest::newRow("repeated equals subtracts again") << "10-2==" << "6" << 0;
        // The remembered "+3" outlives the result it produced, so the newly typed 10 becomes the
        // left operand and gives 13.
        QTest::newRow("repeated equals on a new number") << "2+3=10=" << "13" << 0;
        QTest::newRow("new number after result") << "2+3=4" << "4" << 0;
        // clang-format on

        // Percent, root, reciprocal, sign
        // clang-format off
        QTest::newRow("percent of first operand") << "200+10%" << "20" << 0;
        QTest::newRow("percent added") << "200+10%=" << "220" << 0;
        QTest::newRow("percent subtracted") << "200-10%=" << "180" << 0;
        // After *, percent just divides by 100, so this is 200 * 0.1. Taking it of the first
        // operand would give 200 * 20.
        QTest::newRow("percent as factor") << "200*10%=" << "20" << 0;
        QTest::newRow("percent alone") << "50%" << "0.5" << 0;
        // With no second number typed, the shown 200 serves as the percentage: 200% of 200 is 400,
        // and 200 + 400 is 600.
        QTest::newRow("percent of the shown number added") << "200+%=" << "600" << 0;
        // The shown 5 becomes 0.05, and 5 * 0.05 is 0.25.
        QTest::newRow("percent of the shown number as factor") << "5*%=" << "0.25" << 0;
        QTest::newRow("square root") << "16@" << "4" << 0;
        // The root applies to the shown 16 alone and not to the waiting sum: 9 + 4 is 13.
        QTest::newRow("square root as second operand") << "9+16@=" << "13" << 0;
        QTest::newRow("square root of the shown number as second operand") << "9+@=" << "12" << 0;
        QTest::newRow("point starts the second operand") << "2+.5=" << "2.5" << 0;
        QTest::newRow("reciprocal") << "4r" << "0.25" << 0;
        QTest::newRow("reciprocal of result") << "2*4=r" << "0.125" << 0;
        QTest::newRow("sign of a result") << "2+3=n" << "-5" << 0;
        // Changing the sign of a typed number does not end typing, so the 3 is appended to -5.
        QTest::newRow("typing goes on after sign") << "5n3" << "-53" << 0;
        QTest::newRow("negative operand") << "5n+3=" << "-2" << 0;
        QTest::newRow("sign twice") << "5nn" << "5" << 0;
        QTest::newRow("zero has no sign") << "n" << "0" << 0;
        QTest::newRow("typed zero has no sign") << "0n" << "0" << 0;
        // The sign change on a plain 0 is dropped, not saved for the digits that follow.
        QTest::newRow("typing after a signless zero stays positive") << "0n5" << "5" << 0;
        QTest::newRow("sign of a result of 1") << "2-1=n" << "-1" << 0;
        // Once the point is typed the sign does stick, although the value is still 0. Compare
        // "0n5", which stays positive.
        QTest::newRow("negative fraction typed") << "0.n5" << "-0.5" << 0;
        // clang-format on

        // Correcting
        // clang-format off
        QTest::newRow("backspace") << "123B" << "12" << 0;
        QTest::newRow("backspace down to 0") << "12BBB" << "0" << 0;
        QTest::newRow("backspace removes point") << "1.B2" << "12" << 0;
        // A minus cannot stand without a digit, so removing the 5 removes the sign too.
        QTest::newRow("backspace to lone minus") << "5nB" << "0" << 0;
        QTest::newRow("backspace on a result refused") << "2+3=B" << "5" << 1;
        QTest::newRow("CE keeps pending operation") << "2+3E4=" << "6" << 0;
        // CE leaves a 0 that counts as the second operand. If it counted as missing, the first
        // operand would be used again and the result would be 4.
        QTest::newRow("CE after operator adds 0") << "2+E=" << "2" << 0;
        QTest::newRow("C forgets pending operation") << "2+3C4=" << "4" << 0;
        // Were "+3" still remembered after C, the last "=" would turn 5 into 8.
        QTest::newRow("C forgets last operation") << "2+3=C5=" << "5" << 0;
        QTest::newRow("C after a result shows 0") << "2+3=C" << "0" << 0;
        QTest::newRow("C while typing shows 0") << "2+3C" << "0" << 0;
        // The old result must not survive as the left operand, or the sum would be 6 instead of 1.
        QTest::newRow("C after a result: the next sum starts from 0") << "2+3=C+1=" << "1" << 0;
        // These three rows catch a C that only resets the display: a kept operation would give 2 *
        // 4 = 8, 2 - 4 = -2 and 2 / 4 = 0.5 instead of 4.
        QTest::newRow("C forgets a pending multiplication") << "2*3C4=" << "4" << 0;
        QTest::newRow("C forgets a pending subtraction") << "2-3C4=" << "4" << 0;
        QTest::newRow("C forgets a pending division") << "2/3C4=" << "4" << 0;
        // clang-format on

        // Fifteen significant digits
        // clang-format off
        QTest::newRow("rounded to 15 digits") << "2/3=" << "0.666666666666667" << 0;
        // Running values must carry more digits than the display. With 0.333333333333333 carried
        // on, the product would show as 0.999999999999999.
        QTest::newRow("guard digits hide rounding") << "1/3*3=" << "1" << 0;
        // In plain double arithmetic this sum leaves about 5.55E-17, which would show up as a
        // nonzero result.
        QTest::newRow("decimal fractions cancel") << ".1+.2-.3=" << "0" << 0;
        // The product needs 16 digits before the point, one more than the precision, so the
        // display changes to exponent form. The next row has exactly 15 and stays plain.
        QTest::newRow("large result in exponent form")
            << "123456789012345*10=" << "1.23456789012345E+15" << 0;
        QTest::newRow("largest plain result") << "99999999999999*10=" << "999999999999990" << 0;
        // Small numbers change form between these two rows: 0.000125 is still written out, while
        // 0.0000125 is not.
        QTest::newRow("small result in exponent form") << "1/80000=" << "1.25E-05" << 0;
        QTest::newRow("small result plain") << "1/8000=" << "0.000125" << 0;
        // clang-format on

        // Errors and recovery
        // clang-format off
        QTest::newRow("1/0") << "1/0=" << "Error" << 0;
        // The + carries out the waiting 5/0, so the error arises without "=", and the + itself is
        // not refused.
        QTest::newRow("x/0 inside a chain") << "5/0+" << "Error" << 0;
        QTest::newRow("reciprocal of 0") << "0r" << "Error" << 0;
        QTest::newRow("root of -4") << "4n@" << "Error" << 0;
        // With no second operand, each "=" multiplies by the first number again, about 1E+15.
        // After 19 of them the value is near 1E+300, and the 20th passes the largest double, about
        // 1.8E+308. One more "=" would be refused and break the count of 0.
        QTest::newRow("overflow")
            << QStringLiteral("999999999999999*") + QString(20, u'=') << "Error" << 0;
        // The "=" that causes the error is accepted; the four keys after it are each refused.
        QTest::newRow("error refuses operators") << "1/0=+=%*" << "Error" << 4;
        QTest::newRow("error refuses the rest") << "1/0=@rnBMRLP" << "Error" << 8;
        QTest::newRow("C recovers") << "1/0=C" << "0" << 0;
        QTest::newRow("CE recovers") << "1/0=E" << "0" << 0;
        // A digit leaves the error state without C, and nothing of the failed division remains: 5
        // + 1 is 6.
        QTest::newRow("digit starts anew") << "1/0=5+1=" << "6" << 0;
        QTest::newRow("point starts anew") << "1/0=.5" << "0.5" << 0;
        // If the division by 0 were still remembered, "7=" would repeat it and end in the error
        // again.
        QTest::newRow("no repeat after error") << "1/0=C7=" << "7" << 0;
        // clang-format on
    }

    void arithmetic()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(int, refused);

        CalculatorEngine engine(15, english());
        QCOMPARE(type(engine, keys), refused);
        QCOMPARE(engine.displayText(), display);
        // The error flag has to agree with the display in both directions, so ordinary rows also
        // check that it is off.
        QCOMPARE(engine.isError(), display == QLatin1String("Error"));
    }

    void memory_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("memory");

        // clang-format off
        QTest::newRow("store") << "5M" << "5" << 5.0;
        // Storing closes the entry, so the 2 starts a new number instead of making 52.
        QTest::newRow("store ends typing") << "5M2" << "2" << 5.0;
        QTest::newRow("add") << "5M2P" << "2" << 7.0;
        QTest::newRow("add to empty memory") << "4P" << "4" << 4.0;
        QTest::newRow("recall survives C") << "5MCR" << "5" << 5.0;
        QTest::newRow("clear memory") << "5MLR" << "0" << 0.0;
        // Recall fills in the second operand of the waiting addition: 4 + 3 is 7.
        QTest::newRow("recall as second operand") << "3M4+R=" << "7" << 3.0;
        QTest::newRow("store a result") << "2+3=M" << "5" << 5.0;
        // Storing the 3 ends its typing but leaves "5+" waiting, so "=" still gives 8.
        QTest::newRow("store mid-chain keeps the chain") << "5+3M=" << "8" << 3.0;
        QTest::newRow("store a fraction") << "2/3=M" << "0.666666666666667" << 2.0 / 3;
        QTest::newRow("memory survives an error") << "5M1/0=CR" << "5" << 5.0;
        // Both memory keys are refused here. Had MC worked, the memory would be 0 instead of 5.
        QTest::newRow("refused in the error state") << "5M1/0=LP" << "Error" << 5.0;
        // clang-format on
    }

    void memory()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(double, memory);

        CalculatorEngine engine(15, english());
        // The refusal count is ignored because one row presses memory keys in the error state on
        // purpose; the memory value shows the effect.
        type(engine, keys);
        QCOMPARE(engine.displayText(), display);
        QCOMPARE(double(engine.memory()), memory);
        // There is no separate "stored" mark to expect: a memory of 0 counts as empty.
        QCOMPARE(engine.hasMemory(), memory != 0);
    }

    // The keys in "after" reveal state that the display alone would hide, such as whether the
    // pasted number can still be extended or an operation is still waiting.
    void paste_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("displayAfter");

        // clang-format off
        QTest::newRow("number with blanks") << english() << "" << " 42.5 " << true << "42.5"
                                            << "+1=" << "43.5";
        // An accepted paste acts like typed digits, so the 3 extends 12 to 123.
        QTest::newRow("typing goes on") << english() << "" << "12" << true << "12" << "3"
                                        << "123";
        QTest::newRow("negative") << english() << "" << "-7" << true << "-7" << "n" << "7";
        QTest::newRow("exponent") << english() << "" << "1e3" << true << "1000" << "" << "1000";
        QTest::newRow("rounded to 15 digits") << english() << "" << "3.14159265358979323846"
                                              << true << "3.14159265358979" << "" << "3.14159265358979";
        QTest::newRow("second operand") << english() << "2+" << "3" << true << "3" << "="
                                        << "5";
        QTest::newRow("after an error") << english() << "1/0=" << "8" << true << "8" << "+1="
                                        << "9";
        QTest::newRow("German decimal comma") << german() << "" << "12,5" << true << "12,5"
                                              << "*2=" << "25";
        // 0 is also what an idle engine shows, so the sum afterwards proves the paste took effect:
        // 0 + 1 is 1, while a kept result would give 8 + 1.
        QTest::newRow("0 replaces a result") << english() << "5+3=" << "0" << true << "0" << "+1="
                                             << "1";
        QTest::newRow("exponent form replaces a result") << english() << "5+3=" << "1e20" << true
                                                         << "1E+20" << "/4=" << "2.5E+19";
        // The paste itself fits in a double, but the percent step needs about 1E+15 * 1E+300 /
        // 100, or 1E+313, which does not. The key is accepted and leads to the error.
        QTest::newRow("percent beyond the doubles is the error")
            << english() << "999999999999999+" << "1e300" << true << "1E+300" << "%" << "Error";
        // clang-format on

        // Refused: nothing changes, typing carries on where it was.
        // clang-format off
        QTest::newRow("letters") << english() << "7" << "abc" << false << "7" << "8" << "78";
        QTest::newRow("empty") << english() << "7" << "" << false << "7" << "" << "7";
        QTest::newRow("number and text") << english() << "7" << "12 apples" << false << "7"
                                         << "" << "7";
        // Group separators are refused, not skipped. The German row below refuses "12.5" likewise,
        // since the point is not the decimal sign there; dropping it would turn 12.5 into 125.
        QTest::newRow("grouping") << english() << "7" << "1,234.5" << false << "7" << "" << "7";
        QTest::newRow("point in German") << german() << "7" << "12.5" << false << "7" << ""
                                         << "7";
        QTest::newRow("beyond range") << english() << "7" << "1e400" << false << "7" << ""
                                      << "7";
        QTest::newRow("error stays") << english() << "1/0=" << "x" << false << "Error" << "C"
                                     << "0";
        // clang-format on
    }

    void paste()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, display);
        QFETCH(QString, after);
        QFETCH(QString, displayAfter);

        CalculatorEngine engine(15, locale);
        type(engine, before);
        QCOMPARE(engine.paste(text), accepted);
        QCOMPARE(engine.displayText(), display);
        // No row may have a refused key in "after", so a paste that left the engine in the error
        // state is caught here as well.
        QCOMPARE(type(engine, after), 0);
        QCOMPARE(engine.displayText(), displayAfter);
    }

    void decimalSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");

        // clang-format off
        QTest::newRow("English typing") << english() << "1.5" << "1.5";
        QTest::newRow("English result") << english() << "1.5+1=" << "2.5";
        // The key is "." in both locales; only the display follows the locale.
        QTest::newRow("German typing") << german() << "1.5" << "1,5";
        QTest::newRow("German point alone") << german() << "." << "0,";
        QTest::newRow("German result") << german() << "1.5+1=" << "2,5";
        QTest::newRow("German exponent") << german() << "1/80000=" << "1,25E-05";
        QTest::newRow("no grouping") << german() << "1234567*1000=" << "1234567000";
        // clang-format on
    }

    void decimalSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(QString, display);

        CalculatorEngine engine(15, locale);
        QCOMPARE(type(engine, keys), 0);
        QCOMPARE(engine.displayText(), display);
    }

    // A number given through setValue() behaves like a result, not like typed digits: a digit
    // replaces it, an operator takes it as the left operand, and backspace has no effect.
    void startValue_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");

        // clang-format off
        QTest::newRow("shown") << 12.5 << "" << "12.5";
        QTest::newRow("digit replaces it") << 12.5 << "7" << "7";
        QTest::newRow("first operand") << 12.5 << "+1=" << "13.5";
        QTest::newRow("cannot be edited") << 12.5 << "B" << "12.5";
        QTest::newRow("rounded on display") << 2.0 / 3 << "" << "0.666666666666667";
        QTest::newRow("negative") << -3.0 << "n" << "3";
        // clang-format on
    }

    void startValue()
    {
        QFETCH(double, start);
        QFETCH(QString, keys);
        QFETCH(QString, display);

        CalculatorEngine engine(15, english());
        engine.setValue(start);
        // The "cannot be edited" row relies on the display staying at 12.5; the refusal count is
        // not checked here.
        type(engine, keys);
        QCOMPARE(engine.displayText(), display);
    }

    // value() is what OK hands on: the number as the display shows it.
    void value_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");

        QTest::newRow("typed") << "12.5" << 12.5;
        QTest::newRow("typed with trailing point") << "3." << 3.0;
        QTest::newRow("negative typed") << "4n" << -4.0;
        QTest::newRow("rounded like the display") << "2/3=" << 0.666666666666667;
        // Callers get a plain 0 from a failed calculation, so only isError() tells it apart from a
        // real 0.
        QTest::newRow("error gives 0") << "1/0=" << 0.0;
    }

    void value()
    {
        QFETCH(QString, keys);
        QFETCH(double, value);

        CalculatorEngine engine(15, english());
        type(engine, keys);
        // QCOMPARE needs the same type on both sides, hence the cast. For doubles it allows a
        // relative difference of about 1 in 10^12, so the last digits are not compared exactly.
        QCOMPARE(double(engine.value()), value);
    }

    // Numbers below the smallest normal double, given rather than computed, are 0 as computed
    // ones are: extended precision holds far smaller ones, which the display could not read back.
    void belowDoubles_data()
    {
        QTest::addColumn<QString>("how"); // "value" setValue, "memory" setMemory and MR, "paste"
        QTest::addColumn<QString>("number");

        // clang-format off
        QTest::newRow("start value below extended precision's normal numbers") << "value" << "1e-4940";
        QTest::newRow("start value below the doubles") << "value" << "1e-400";
        // This value does fit in a double, but only as a subnormal one. The limit is the smallest
        // normal double, about 2.2E-308, so it becomes 0 too.
        QTest::newRow("start value, the smallest double") << "value" << "4.9406564584124654e-324";
        QTest::newRow("negative start value") << "value" << "-1e-4940";
        QTest::newRow("memory below the doubles") << "memory" << "1e-4940";
        QTest::newRow("pasted below the doubles") << "paste" << "1e-400";
        // clang-format on
    }

    void belowDoubles()
    {
        QFETCH(QString, how);
        QFETCH(QString, number);

        CalculatorEngine engine(15, english());
        // Going through text and strtold keeps values such as 1e-4940, which a double column would
        // already have turned into 0. The temporary byte array lives until the end of this
        // statement, long enough for the call.
        const long double tiny = std::strtold(number.toLatin1().constData(), nullptr);
        // This needs a long double with a wider range than double. If the number were read as 0,
        // the checks below would pass without testing anything.
        QVERIFY(tiny != 0);
        if (how == QLatin1String("value")) {
            engine.setValue(tiny);
        } else if (how == QLatin1String("memory")) {
            engine.setMemory(tiny);
            // The value has to become 0 when it is stored, not just when it is recalled, or the
            // memory would count as filled.
            QVERIFY(!engine.hasMemory());
            type(engine, QStringLiteral("7R"));
        } else {
            // The 7 comes first so that the 0 expected below must come from the paste and not from
            // the engine's starting display. The recall branch types a 7 for the same reason.
            type(engine, QStringLiteral("7"));
            // Too small is accepted as 0, unlike too large: "1e400" is refused in the paste rows.
            QVERIFY(engine.paste(number));
        }
        QCOMPARE(engine.displayText(), QStringLiteral("0"));
        // Against 0 the tolerance of QCOMPARE shrinks to nothing, so even a tiny leftover would
        // fail here.
        QCOMPARE(double(engine.value()), 0.0);
        // Calculating on shows that the 0 is an ordinary operand and that the engine is not in the
        // error state.
        QCOMPARE(type(engine, QStringLiteral("+2=")), 0);
        QCOMPARE(engine.displayText(), QStringLiteral("2"));
    }

    void precision_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("refused");

        // clang-format off
        QTest::newRow("6 digits rounding") << 6 << "2/3=" << "0.666667" << 0;
        // The same setting limits typing as well as results, so the seventh digit is refused.
        QTest::newRow("6 digits entry") << 6 << "1234567" << "123456" << 1;
        // 1234560 has seven digits before the point, one more than the precision, so it is shown
        // in exponent form.
        QTest::newRow("6 digits exponent") << 6 << "123456*10=" << "1.23456E+06" << 0;
        // clang-format on
    }

    void precision()
    {
        QFETCH(int, precision);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(int, refused);

        CalculatorEngine engine(precision, english());
        QCOMPARE(type(engine, keys), refused);
        QCOMPARE(engine.displayText(), display);
    }
};

// No application object is created, so the engine tests must not come to need a GUI or an event
// loop.
QTEST_APPLESS_MAIN(TestCalculatorEngine)
#include "tst_calculatorengine.moc"
