// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// The pocket calculator without its window: the number being typed, the pending operation, the
// last operation for a repeated "=", the memory register and the error state, and the text the
// display shows. Numbers carry `precision` significant digits on the display; the arithmetic keeps
// two guard digits beyond that, so 1 / 3 × 3 gives 1 and 0.1 + 0.2 − 0.3 gives 0.
class CalculatorEngine
{
    Q_DECLARE_TR_FUNCTIONS(CalculatorEngine)
public:
    // clang-format off
    enum class Key {
        Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
        Point,
        Add, Subtract, Multiply, Divide,
        Equals,
        Percent,     // with a pending + or −: that percentage of the first operand; else x / 100
        SquareRoot,
        Reciprocal,
        ChangeSign,
        Backspace,
        ClearEntry,  // the number on the display becomes 0; the pending operation stays
        Clear,       // everything but the memory
        MemoryClear, MemoryRecall, MemoryStore, MemoryAdd,
    };
    // clang-format on

    static Key digitKey(int digit) { return Key(int(Key::Digit0) + digit); }

    explicit CalculatorEngine(int precision = 15, const QLocale &locale = QLocale());

    // Runs one key. False when the key is not valid now (the caller beeps); the state is then
    // unchanged.
    bool press(Key key);

    // Puts a number given as text (the locale's decimal separator, blanks around allowed) on the
    // display as the number being typed. False, and nothing changes, when it is not a number.
    bool paste(const QString &text);

    // The number the display starts with.
    void setValue(long double value);

    QString displayText() const;
    // The number on the display, rounded to the display's precision; 0 in the error state.
    long double value() const;
    bool isError() const { return m_error; }

    long double memory() const { return m_memory; }
    void setMemory(long double value);
    bool hasMemory() const { return m_memory != 0; }

    int precision() const { return m_precision; }

private:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    bool pressDigit(int digit);
    bool pressPoint();
    void pressOperation(Operation op);
    void pressEquals();
    void pressPercent();
    bool pressChangeSign();
    bool pressBackspace();
    void clearAll();
    void clearEntry();

    // Ends the typing of a number: from here on the display shows m_value.
    void commitEntry();
    // The display's number: the one being typed, or the last one computed.
    long double current() const;
    // Shows a computed number, or the error when it is out of range.
    void showResult(long double value);
    void setError();
    bool apply(long double left, Operation op, long double right, long double *result) const;

    long double roundTo(long double value, int digits) const;
    QString format(long double value) const;
    int entryDigits() const;

    int m_precision;
    QLocale m_locale;

    long double m_value = 0; // shown while not typing
    QString m_entry;         // the number being typed: '-', digits, '.'
    bool m_typing = false;
    bool m_haveOperand = false; // the display holds a number given after the last operator
    Operation m_pending = Operation::None;
    long double m_accumulator = 0;
    Operation m_lastOperation = Operation::None;
    long double m_lastOperand = 0;
    long double m_memory = 0;
    bool m_error = false;
};
