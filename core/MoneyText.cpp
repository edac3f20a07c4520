// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoneyText.h"

#include "DecimalParser.h"
#include "Digits.h"

#include <limits>

namespace MoneyText {

namespace {

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

QString shownDigits(const QString &ascii, char32_t zero)
{
    return zero == U'0' ? ascii : Digits::shown(ascii, zero);
}

// The whole units grouped as the money symbols group them.
QString groupedWhole(quint64 whole, const MoneySymbols &symbols)
{
    const QString digits = QString::number(whole);
    const QList<int> &sizes = symbols.groupSizes;
    if (sizes.isEmpty() || symbols.group.isEmpty() || digits.size() < sizes.at(0) + symbols.leastGrouped)
        return shownDigits(digits, symbols.zeroDigit);
    QStringList groups;
    qsizetype end = digits.size();
    for (qsizetype i = 0; end > 0; ++i) {
        int size = 0;
        if (i < sizes.size())
            size = sizes.at(i);
        else if (symbols.repeatLastGroup)
            size = sizes.last();
        const qsizetype start = size > 0 ? qMax<qsizetype>(0, end - size) : 0;
        groups.prepend(shownDigits(digits.mid(start, end - start), symbols.zeroDigit));
        end = start;
    }
    return groups.join(symbols.group);
}

QString fractionDigits(quint64 fraction, int decimals, const MoneySymbols &symbols)
{
    return shownDigits(QString::number(fraction).rightJustified(decimals, u'0'), symbols.zeroDigit);
}

} // namespace

qint64 roundToDecimals(qint64 tenThousandths, int decimals)
{
    const qint64 step = pow10(4 - decimals);
    if (step == 1)
        return tenThousandths;
    qint64 quotient = tenThousandths / step; // truncates toward zero
    const qint64 remainder = tenThousandths % step;
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > step || (twice == step && (quotient % 2 != 0)))
        quotient += tenThousandths < 0 ? -1 : 1;
    return quotient;
}

QString format(qint64 tenThousandths, const MoneySymbols &symbols)
{
    const int decimals = symbols.decimals;
    const qint64 units = roundToDecimals(tenThousandths, decimals);
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 divisor = quint64(pow10(decimals));
    QString number = groupedWhole(magnitude / divisor, symbols);
    if (decimals > 0)
        number += symbols.decimal + fractionDigits(magnitude % divisor, decimals, symbols);
    return negative ? symbols.negativePrefix + number + symbols.negativeSuffix
                    : symbols.positivePrefix + number + symbols.positiveSuffix;
}

QString bareNumber(qint64 tenThousandths, const MoneySymbols &symbols)
{
    const int decimals = symbols.decimals;
    const qint64 units = roundToDecimals(tenThousandths, decimals);
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 divisor = quint64(pow10(decimals));
    QString text = negative ? QStringLiteral("-") : QString();
    text += shownDigits(QString::number(magnitude / divisor), symbols.zeroDigit);
    if (decimals > 0)
        text += symbols.decimal + fractionDigits(magnitude % divisor, decimals, symbols);
    return text;
}

qint64 parse(const QString &text, const MoneySymbols &symbols)
{
    QString s = text;
    if (!symbols.symbol.isEmpty())
        s.remove(symbols.symbol, Qt::CaseInsensitive);
    if (!symbols.group.isEmpty() && symbols.group != symbols.decimal)
        s.remove(symbols.group);
    QString compact;
    for (QChar c : s) {
        if (!c.isSpace() && c.category() != QChar::Other_Format)
            compact += c;
    }

    bool negative = false;
    if (compact.size() >= 2 && compact.front() == u'(' && compact.back() == u')') {
        negative = true;
        compact = compact.mid(1, compact.size() - 2);
    }
    qsizetype i = 0;
    if (i < compact.size() && (compact[i] == u'-' || compact[i] == u'+')) {
        negative = negative != (compact[i] == u'-');
        ++i;
    }

    const QString &separator = symbols.decimal;
    // Accumulate in units of 10^-5 so that a fifth decimal can round half to even.
    quint64 whole = 0;
    quint64 fraction = 0;
    int fractionDigits = 0;
    bool anyDigit = false;
    bool inFraction = false;
    bool sticky = false; // non-zero digits beyond the fifth decimal
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max()) / Scale + 1;
    qsizetype width = 1; // UTF-16 units of the code point read
    for (; i < compact.size(); i += width) {
        const int d = DecimalParser::digitOf(DecimalParser::codePointAt(compact, i, &width));
        if (d >= 0) {
            anyDigit = true;
            if (!inFraction) {
                whole = whole * 10 + quint64(d);
                if (whole > limit)
                    return 0;
            } else if (fractionDigits < 5) {
                fraction = fraction * 10 + quint64(d);
                ++fractionDigits;
            } else if (d != 0) {
                sticky = true;
            }
        } else if (!inFraction && compact.mid(i).startsWith(separator)) {
            inFraction = true;
            width = separator.size();
        } else {
            return 0;
        }
    }
    if (!anyDigit)
        return 0;
    while (fractionDigits < 5) {
        fraction *= 10;
        ++fractionDigits;
    }
    quint64 units = whole * Scale + fraction / 10;
    const quint64 fifth = fraction % 10;
    if (fifth > 5 || (fifth == 5 && (sticky || units % 2 != 0)))
        ++units;
    const quint64 maxMagnitude = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (units > maxMagnitude)
        return 0;
    return negative ? qint64(quint64(0) - units) : qint64(units);
}

bool acceptsTyped(char32_t typed, int position, const MoneySymbols &symbols)
{
    if (DecimalParser::digitOf(typed) >= 0 || typed == U'+')
        return true;
    if (typed == U'-')
        return position == 0;
    return QString::fromUcs4(&typed, 1) == symbols.decimal;
}

namespace {

// Runs the typing filter over `typed` code point by code point, from `position` of `text`;
// `take` is told for each code point whether it goes in.
template <typename Take>
void filterCodePoints(const QString &typed, const QString &text, int position, const MoneySymbols &symbols, Take take)
{
    const QString &separator = symbols.decimal;
    bool hasSeparator = text.contains(separator);
    int landsAt = position;
    qsizetype units = 1;
    for (qsizetype i = 0; i < typed.size(); i += units) {
        const char32_t codePoint = DecimalParser::codePointAt(typed, i, &units);
        const bool isSeparator = QString::fromUcs4(&codePoint, 1) == separator;
        const bool accepted = acceptsTyped(codePoint, landsAt, symbols) && !(isSeparator && hasSeparator);
        if (accepted) {
            hasSeparator = hasSeparator || isSeparator;
            landsAt += int(units);
        }
        if (!take(i, units, accepted))
            return;
    }
}

} // namespace

bool acceptsTypedText(const QString &typed, const QString &text, int position, const MoneySymbols &symbols)
{
    bool all = true;
    filterCodePoints(typed, text, position, symbols, [&](qsizetype, qsizetype, bool accepted) {
        all = accepted;
        return accepted;
    });
    return all;
}

QString filterPasted(const QString &pasted, const QString &text, int position, const MoneySymbols &symbols)
{
    QString kept;
    filterCodePoints(pasted, text, position, symbols, [&](qsizetype at, qsizetype units, bool accepted) {
        if (accepted)
            kept += pasted.mid(at, units);
        return true;
    });
    return kept;
}

} // namespace MoneyText
