// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoneyText.h"

#include "DecimalParser.h"

#include <limits>
#include <utility>

namespace MoneyText {

namespace {

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Digits of `value`, zero-padded to `width`, in the locale's own digit characters.
QString localDigits(quint64 value, int width, const QLocale &locale)
{
    QString ascii = QString::number(value).rightJustified(width, u'0');
    QString out;
    for (QChar c : ascii)
        out += locale.toString(c.digitValue());
    return out;
}

QString numberPart(quint64 magnitudeUnits, int decimals, const QLocale &locale)
{
    const quint64 divisor = quint64(pow10(decimals));
    QString text = locale.toString(qulonglong(magnitudeUnits / divisor));
    if (decimals > 0)
        text += locale.decimalPoint() + localDigits(magnitudeUnits % divisor, decimals, locale);
    return text;
}

// Where the number stands in a rendering of an amount: from its first digit to the end of its
// last (a digit beyond 16 bits takes two code units). Empty when there is no digit.
std::pair<qsizetype, qsizetype> numberSpan(const QString &rendering)
{
    qsizetype first = -1;
    qsizetype end = -1;
    for (qsizetype i = 0; i < rendering.size();) {
        qsizetype units = 1;
        const char32_t codePoint = DecimalParser::codePointAt(rendering, i, &units);
        if (DecimalParser::digitOf(codePoint) >= 0) {
            if (first < 0)
                first = i;
            end = i + units;
        }
        i += units;
    }
    return first < 0 ? std::pair<qsizetype, qsizetype>(0, 0) : std::pair(first, end - first);
}

} // namespace

int currencyDecimals(const QLocale &locale)
{
    // The locale's own currency format shows its decimals; count the digits after the separator
    // in the number (a symbol such as "Rs." may hold the separator too).
    const QString sample = locale.toCurrencyString(1.5);
    const auto [start, length] = numberSpan(sample);
    const qsizetype at = sample.indexOf(locale.decimalPoint(), start);
    if (at < 0 || at >= start + length)
        return 0;
    int count = 0;
    for (qsizetype i = at + locale.decimalPoint().size(); i < sample.size(); ++i) {
        if (DecimalParser::digitOf(sample[i]) < 0)
            break;
        ++count;
    }
    return qMin(count, 4);
}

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

QString format(qint64 tenThousandths, const QLocale &locale)
{
    const int decimals = currencyDecimals(locale);
    const qint64 units = roundToDecimals(tenThousandths, decimals);
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);

    // The locale's pattern, taken from its own rendering of one unit, with our number in place of
    // the rendering's. Qt's locale data writes the unit as asked, without decimals ("$1"); the
    // Windows Region settings write it with the currency's decimals whatever is asked ("1,00 €").
    QString text = locale.toCurrencyString(negative ? -1.0 : 1.0, QString(), 0);
    const auto [at, length] = numberSpan(text);
    if (length > 0)
        text.replace(at, length, numberPart(magnitude, decimals, locale));
    return text;
}

QString bareNumber(qint64 tenThousandths, const QLocale &locale)
{
    const int decimals = currencyDecimals(locale);
    const qint64 units = roundToDecimals(tenThousandths, decimals);
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 divisor = quint64(pow10(decimals));
    QString text = negative ? QStringLiteral("-") : QString();
    text += localDigits(magnitude / divisor, 1, locale);
    if (decimals > 0)
        text += locale.decimalPoint() + localDigits(magnitude % divisor, decimals, locale);
    return text;
}

qint64 parse(const QString &text, const QLocale &locale)
{
    QString s = text;
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (!symbol.isEmpty())
        s.remove(symbol, Qt::CaseInsensitive);
    const QString group = locale.groupSeparator();
    if (!group.isEmpty() && group != locale.decimalPoint())
        s.remove(group);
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

    const QString separator = locale.decimalPoint();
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

bool acceptsTyped(char32_t typed, int position, const QLocale &locale)
{
    if (DecimalParser::digitOf(typed) >= 0 || typed == U'+')
        return true;
    if (typed == U'-')
        return position == 0;
    return QString::fromUcs4(&typed, 1) == locale.decimalPoint();
}

namespace {

// Runs the typing filter over `typed` code point by code point, from `position` of `text`;
// `take` is told for each code point whether it goes in.
template <typename Take>
void filterCodePoints(const QString &typed, const QString &text, int position, const QLocale &locale, Take take)
{
    const QString separator = locale.decimalPoint();
    bool hasSeparator = text.contains(separator);
    int landsAt = position;
    qsizetype units = 1;
    for (qsizetype i = 0; i < typed.size(); i += units) {
        const char32_t codePoint = DecimalParser::codePointAt(typed, i, &units);
        const bool isSeparator = QString::fromUcs4(&codePoint, 1) == separator;
        const bool accepted = acceptsTyped(codePoint, landsAt, locale) && !(isSeparator && hasSeparator);
        if (accepted) {
            hasSeparator = hasSeparator || isSeparator;
            landsAt += int(units);
        }
        if (!take(i, units, accepted))
            return;
    }
}

} // namespace

bool acceptsTypedText(const QString &typed, const QString &text, int position, const QLocale &locale)
{
    bool all = true;
    filterCodePoints(typed, text, position, locale, [&](qsizetype, qsizetype, bool accepted) {
        all = accepted;
        return accepted;
    });
    return all;
}

QString filterPasted(const QString &pasted, const QString &text, int position, const QLocale &locale)
{
    QString kept;
    filterCodePoints(pasted, text, position, locale, [&](qsizetype at, qsizetype units, bool accepted) {
        if (accepted)
            kept += pasted.mid(at, units);
        return true;
    });
    return kept;
}

} // namespace MoneyText
