// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorEngine.h"

#include "DecimalParser.h"
#include "LongDoubleChars.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

// Guard digits kept beyond the display's precision, so that the display's rounding hides the
// binary representation error of decimal fractions.
constexpr int guardDigits = 2;

long double parseAscii(QString text)
{
    if (text.endsWith(u'.'))
        text.chop(1);
    return DecimalParser::parse(text, QStringLiteral(".")).value_or(0.0L);
}

// Below the smallest normal double the component could not hand the number on either: such a
// number, computed or given, is 0.
long double zeroBelowDoubles(long double value)
{
    return std::fabs(value) < DBL_MIN ? 0 : value;
}

} // namespace

CalculatorEngine::CalculatorEngine(int precision, const QLocale &locale)
    : m_precision(qBound(1, precision, LDBL_DIG - guardDigits))
    , m_locale(locale)
{
}

bool CalculatorEngine::press(Key key)
{
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return pressDigit(int(key) - int(Key::Digit0));

    switch (key) {
    case Key::Point:
        return pressPoint();
    case Key::Clear:
        clearAll();
        return true;
    case Key::ClearEntry:
        clearEntry();
        return true;
    default:
        break;
    }

    // After an error only a fresh start is possible.
    if (m_error)
        return false;

    switch (key) {
    case Key::Add:
        pressOperation(Operation::Add);
        return true;
    case Key::Subtract:
        pressOperation(Operation::Subtract);
        return true;
    case Key::Multiply:
        pressOperation(Operation::Multiply);
        return true;
    case Key::Divide:
        pressOperation(Operation::Divide);
        return true;
    case Key::Equals:
        pressEquals();
        return true;
    case Key::Percent:
        pressPercent();
        return true;
    case Key::SquareRoot:
        commitEntry();
        m_haveOperand = true;
        if (m_value < 0)
            setError();
        else
            showResult(std::sqrt(m_value));
        return true;
    case Key::Reciprocal:
        commitEntry();
        m_haveOperand = true;
        if (m_value == 0)
            setError();
        else
            showResult(1.0L / m_value);
        return true;
    case Key::ChangeSign:
        return pressChangeSign();
    case Key::Backspace:
        return pressBackspace();
    case Key::MemoryClear:
        m_memory = 0;
        return true;
    case Key::MemoryRecall:
        m_typing = false;
        m_value = m_memory;
        m_haveOperand = true;
        return true;
    case Key::MemoryStore:
        commitEntry();
        m_memory = m_value;
        return true;
    case Key::MemoryAdd: {
        commitEntry();
        const long double sum = roundTo(zeroBelowDoubles(m_memory + m_value), m_precision + guardDigits);
        if (!std::isfinite(sum) || std::fabs(sum) > DBL_MAX)
            setError();
        else
            m_memory = sum;
        return true;
    }
    default:
        return false;
    }
}

bool CalculatorEngine::pressDigit(int digit)
{
    if (m_error)
        clearAll();
    if (!m_typing) {
        m_typing = true;
        m_entry = QStringLiteral("0");
        m_haveOperand = true;
    }
    const QChar d(u'0' + digit);
    if (m_entry == QLatin1String("0")) {
        m_entry = d;
    } else if (m_entry == QLatin1String("-0")) {
        m_entry = QStringLiteral("-") + d;
    } else {
        if (entryDigits() >= m_precision)
            return false;
        m_entry += d;
    }
    return true;
}

bool CalculatorEngine::pressPoint()
{
    if (m_error)
        clearAll();
    if (!m_typing) {
        m_typing = true;
        m_entry = QStringLiteral("0.");
        m_haveOperand = true;
        return true;
    }
    if (m_entry.contains(u'.'))
        return false;
    m_entry += u'.';
    return true;
}

void CalculatorEngine::pressOperation(Operation op)
{
    commitEntry();
    if (m_pending == Operation::None) {
        m_accumulator = m_value;
    } else if (m_haveOperand) {
        // Chains run left to right: 2 + 3 × shows 5 before the 4 is typed.
        long double result = 0;
        if (!apply(m_accumulator, m_pending, m_value, &result)) {
            setError();
            return;
        }
        m_accumulator = result;
        m_value = result;
    }
    // A second operator in a row only replaces the first.
    m_pending = op;
    m_haveOperand = false;
}

void CalculatorEngine::pressEquals()
{
    commitEntry();
    long double result = 0;
    if (m_pending != Operation::None) {
        // "5 + =" takes the first operand again: 10.
        const long double operand = m_haveOperand ? m_value : m_accumulator;
        m_lastOperation = m_pending;
        m_lastOperand = operand;
        m_pending = Operation::None;
        if (!apply(m_accumulator, m_lastOperation, operand, &result)) {
            setError();
            return;
        }
    } else if (m_lastOperation != Operation::None) {
        // A repeated "=" repeats the last operation on the number shown.
        if (!apply(m_value, m_lastOperation, m_lastOperand, &result)) {
            setError();
            return;
        }
    } else {
        return;
    }
    m_value = result;
    m_haveOperand = false;
}

void CalculatorEngine::pressPercent()
{
    commitEntry();
    long double result = m_value / 100;
    if (m_pending == Operation::Add || m_pending == Operation::Subtract)
        result = m_accumulator * m_value / 100; // 200 + 10 % adds 20
    m_haveOperand = true;
    showResult(result);
}

bool CalculatorEngine::pressChangeSign()
{
    if (m_typing) {
        // While typing, the sign flips and the typing goes on: 5 ± 3 gives −53.
        if (m_entry == QLatin1String("0"))
            return true;
        if (m_entry.startsWith(u'-'))
            m_entry.remove(0, 1);
        else
            m_entry.prepend(u'-');
        return true;
    }
    m_haveOperand = true;
    m_value = m_value == 0 ? 0 : -m_value;
    return true;
}

bool CalculatorEngine::pressBackspace()
{
    if (!m_typing)
        return false; // a computed number cannot be edited
    if (m_entry != QLatin1String("0"))
        m_entry.chop(1);
    if (m_entry.isEmpty() || m_entry == QLatin1String("-") || m_entry == QLatin1String("-0"))
        m_entry = QStringLiteral("0");
    return true;
}

void CalculatorEngine::clearAll()
{
    m_value = 0;
    m_entry.clear();
    m_typing = false;
    m_haveOperand = false;
    m_pending = Operation::None;
    m_accumulator = 0;
    m_lastOperation = Operation::None;
    m_lastOperand = 0;
    m_error = false;
}

void CalculatorEngine::clearEntry()
{
    if (m_error) {
        clearAll();
        return;
    }
    m_typing = true;
    m_entry = QStringLiteral("0");
    m_haveOperand = true;
}

bool CalculatorEngine::paste(const QString &text)
{
    const std::optional<long double> parsed = DecimalParser::parse(text, m_locale.decimalPoint());
    if (!parsed || !std::isfinite(*parsed) || std::fabs(*parsed) > DBL_MAX)
        return false;
    if (m_error)
        clearAll();

    const long double shown = roundTo(zeroBelowDoubles(*parsed), m_precision);
    m_haveOperand = true;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, shown, std::chars_format::general, m_precision);
    const QString ascii = QString::fromLatin1(buf, res.ptr - buf);
    if (shown != 0 && !ascii.contains(u'e')) {
        // Typing may go on from the pasted number, as if it had been typed.
        m_typing = true;
        m_entry = ascii;
    } else {
        m_typing = false;
        m_value = shown;
    }
    return true;
}

void CalculatorEngine::setValue(long double value)
{
    clearAll();
    if (std::isfinite(value) && std::fabs(value) <= DBL_MAX)
        m_value = roundTo(zeroBelowDoubles(value), m_precision + guardDigits);
}

void CalculatorEngine::setMemory(long double value)
{
    m_memory = std::isfinite(value) && std::fabs(value) <= DBL_MAX ? zeroBelowDoubles(value) : 0;
}

QString CalculatorEngine::displayText() const
{
    if (m_error)
        return tr("Error");
    if (m_typing) {
        QString text = m_entry;
        text.replace(u'.', m_locale.decimalPoint());
        return text;
    }
    return format(m_value);
}

long double CalculatorEngine::value() const
{
    if (m_error)
        return 0;
    return roundTo(current(), m_precision);
}

void CalculatorEngine::commitEntry()
{
    if (!m_typing)
        return;
    m_value = parseAscii(m_entry);
    m_typing = false;
}

long double CalculatorEngine::current() const
{
    return m_typing ? parseAscii(m_entry) : m_value;
}

void CalculatorEngine::showResult(long double value)
{
    long double result = 0;
    if (!apply(value, Operation::None, 0, &result)) {
        setError();
        return;
    }
    m_value = result;
}

void CalculatorEngine::setError()
{
    const long double memory = m_memory;
    clearAll();
    m_memory = memory;
    m_error = true;
}

bool CalculatorEngine::apply(long double left, Operation op, long double right, long double *result) const
{
    long double r = left;
    switch (op) {
    case Operation::None:
        break;
    case Operation::Add:
        r = left + right;
        break;
    case Operation::Subtract:
        r = left - right;
        break;
    case Operation::Multiply:
        r = left * right;
        break;
    case Operation::Divide:
        if (right == 0)
            return false;
        r = left / right;
        break;
    }
    // Beyond the range of a double the component could not hand the number on.
    if (!std::isfinite(r) || std::fabs(r) > DBL_MAX)
        return false;
    *result = roundTo(zeroBelowDoubles(r), m_precision + guardDigits);
    return true;
}

long double CalculatorEngine::roundTo(long double value, int digits) const
{
    if (value == 0)
        return 0; // no -0 on the display
    if (!std::isfinite(value))
        return value;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    long double rounded = value;
    LongDoubleChars::read(buf, res.ptr, rounded);
    return rounded;
}

QString CalculatorEngine::format(long double value) const
{
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, m_precision);
    QString text = QString::fromLatin1(buf, res.ptr - buf);
    text.replace(u'e', u'E');
    text.replace(u'.', m_locale.decimalPoint());
    return text;
}

int CalculatorEngine::entryDigits() const
{
    int digits = 0;
    for (QChar ch : m_entry)
        if (ch.isDigit())
            ++digits;
    // A lone 0 before the point holds no place of its own: 0.5 has one digit.
    const QStringView unsignedEntry = QStringView(m_entry).mid(m_entry.startsWith(u'-') ? 1 : 0);
    if (unsignedEntry.startsWith(QLatin1String("0.")))
        --digits;
    return digits;
}
