// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoneySymbols.h"

#include "DecimalParser.h"

#include <utility>

namespace {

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

// How many digits each group of `grouped` has, from the right, and how many the leftmost run
// has; the separator is `group`. Digits, not UTF-16 units: Chakma's lie beyond 16 bits.
QList<int> runLengths(const QString &grouped, const QString &group)
{
    QList<int> runs;
    for (const QString &run : grouped.split(group))
        runs.prepend(int(run.toUcs4().size()));
    return runs;
}

} // namespace

MoneySymbols MoneySymbols::fromLocale(const QLocale &locale)
{
    MoneySymbols s;
    s.decimal = locale.decimalPoint();
    s.group = locale.groupSeparator();
    s.symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    s.zeroDigit = char32_t(locale.zeroDigit().toUcs4().value(0, U'0'));

    // The grouping, as the locale's own numbers show it.
    s.groupSizes.clear();
    s.leastGrouped = 1;
    if (!s.group.isEmpty()) {
        const QList<int> runs = runLengths(locale.toString(qulonglong(1234567890123456789ULL)), s.group);
        if (runs.size() > 1) {
            s.groupSizes.append(runs.at(0));
            if (runs.size() > 2 && runs.at(1) != runs.at(0))
                s.groupSizes.append(runs.at(1));
            s.repeatLastGroup = true;
            // The fewest digits beyond the first group at which the locale groups at all.
            for (int extra = 1; extra <= 3; ++extra) {
                qulonglong sample = 1;
                for (int i = 1; i < s.groupSizes.at(0) + extra; ++i)
                    sample *= 10;
                if (locale.toString(sample).contains(s.group)) {
                    s.leastGrouped = extra;
                    break;
                }
            }
        }
    }

    // The locale's currency format shows its decimals; count the digits after the separator in
    // the number (a symbol such as "Rs." may hold the separator too).
    const QString sample = locale.toCurrencyString(1.5);
    const auto [start, length] = numberSpan(sample);
    const qsizetype at = sample.indexOf(s.decimal, start);
    int count = 0;
    if (at >= 0 && at < start + length) {
        for (qsizetype i = at + s.decimal.size(); i < sample.size(); ++i) {
            if (DecimalParser::digitOf(sample[i]) < 0)
                break;
            ++count;
        }
    }
    s.decimals = qMin(count, 4);

    s.setPattern(locale.toCurrencyString(1.0, QString(), 0), locale.toCurrencyString(-1.0, QString(), 0));
    return s;
}

void MoneySymbols::setGrouping(const QString &windowsGrouping)
{
    groupSizes.clear();
    repeatLastGroup = false;
    leastGrouped = 1;
    const QStringList parts = windowsGrouping.split(u';');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int size = parts.at(i).trimmed().toInt(&ok);
        if (!ok || size < 0 || size > 9)
            break;
        if (size == 0) {
            // A closing 0 repeats the group before it; a leading one means no grouping.
            repeatLastGroup = !groupSizes.isEmpty() && i == parts.size() - 1;
            break;
        }
        groupSizes.append(size);
    }
}

void MoneySymbols::setPattern(const QString &positiveOne, const QString &negativeOne)
{
    const auto split = [](const QString &rendering, QString *prefix, QString *suffix) {
        const auto [at, length] = numberSpan(rendering);
        if (length == 0)
            return false;
        *prefix = rendering.left(at);
        *suffix = rendering.mid(at + length);
        return true;
    };
    if (!split(positiveOne, &positivePrefix, &positiveSuffix)) {
        positivePrefix.clear();
        positiveSuffix.clear();
    }
    if (!split(negativeOne, &negativePrefix, &negativeSuffix)) {
        negativePrefix = QStringLiteral("-") + positivePrefix;
        negativeSuffix = positiveSuffix;
    }
}

bool operator==(const MoneySymbols &a, const MoneySymbols &b)
{
    return a.decimal == b.decimal && a.group == b.group && a.groupSizes == b.groupSizes
        && a.repeatLastGroup == b.repeatLastGroup && a.leastGrouped == b.leastGrouped && a.decimals == b.decimals
        && a.symbol == b.symbol && a.positivePrefix == b.positivePrefix && a.positiveSuffix == b.positiveSuffix
        && a.negativePrefix == b.negativePrefix && a.negativeSuffix == b.negativeSuffix && a.zeroDigit == b.zeroDigit;
}
