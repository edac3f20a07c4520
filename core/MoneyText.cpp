// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoneyText.h"

#include "DecimalParser.h"

#include <algorithm>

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

namespace {

// Reads a compact amount (an optional sign, digits, at most one `separator`) to ten-thousandths:
// a fifth decimal rounds half to even, unless `exact`, where any decimal beyond the fourth
// that is not zero makes it no amount. Nothing where it is no amount or beyond the range.
std::optional<qint64> readCompact(const QString &compact, const QString &separator, bool exact)
{
    bool negative = false;
    qsizetype i = 0;
    if (i < compact.size() && (compact[i] == u'-' || compact[i] == u'+')) {
        negative = compact[i] == u'-';
        ++i;
    }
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
                    return std::nullopt;
            } else if (fractionDigits < 5) {
                fraction = fraction * 10 + quint64(d);
                ++fractionDigits;
            } else if (d != 0) {
                sticky = true;
            }
        } else if (!inFraction && !separator.isEmpty() && QStringView(compact).mid(i).startsWith(separator)) {
            inFraction = true;
            width = separator.size();
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    while (fractionDigits < 5) {
        fraction *= 10;
        ++fractionDigits;
    }
    if (exact && (sticky || fraction % 10 != 0))
        return std::nullopt;
    quint64 units = whole * Scale + fraction / 10;
    const quint64 fifth = fraction % 10;
    if (fifth > 5 || (fifth == 5 && (sticky || units % 2 != 0)))
        ++units;
    const quint64 maxMagnitude = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (units > maxMagnitude)
        return std::nullopt;
    return negative ? qint64(quint64(0) - units) : qint64(units);
}

} // namespace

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
    // A sign inside the brackets turns the amount once more.
    if (negative && !compact.isEmpty() && (compact.front() == u'-' || compact.front() == u'+'))
        compact[0] = compact.front() == u'-' ? u'+' : u'-';
    else if (negative)
        compact.prepend(u'-');
    return readCompact(compact, locale.decimalPoint(), false).value_or(0);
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

namespace {

// The blanks that group digits: a space, and the no-break, narrow no-break, figure and thin
// spaces that locales and word processors write between groups.
bool isBlankMark(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2007) || c == QChar(0x2009);
}

// Marks that may stand between the digits of an amount: the grouping blanks, apostrophes (Swiss
// grouping), "." and ",", and the locale's own separators (the Arabic ones, say).
bool isMark(QChar c, const QLocale &locale)
{
    return isBlankMark(c) || c == u'\'' || c == QChar(0x2019) || c == u'.' || c == u','
        || QString(c) == locale.decimalPoint() || QString(c) == locale.groupSeparator();
}

// A mark that can separate decimals: "." and ",", and the locale's decimal separator.
bool canBeDecimal(QChar c, const QLocale &locale)
{
    return c == u'.' || c == u',' || QString(c) == locale.decimalPoint();
}

// Marks of one kind: the grouping blanks count as one.
QChar markKind(QChar c)
{
    return isBlankMark(c) ? QChar(u' ') : c;
}

// Digit runs that grouping separates: the first of one to three digits, the others of three, or
// (as Indian amounts are grouped) of two before a last group of three. Where the grouping cannot
// be taken for anything else (blanks, or beside a decimal mark of another kind), the first group
// may be longer: some locales leave four digits ungrouped.
bool isGrouping(const QList<QString> &runs, bool unambiguous = false)
{
    // Digits, not UTF-16 units: some scripts' digits lie beyond 16 bits.
    const auto digits = [](const QString &run) {
        return std::count_if(run.cbegin(), run.cend(), [](QChar c) { return !c.isLowSurrogate(); });
    };
    const qsizetype firstMost = unambiguous ? 4 : 3;
    const qsizetype first = digits(runs.front());
    if (runs.size() < 2 || first == 0 || first > firstMost || digits(runs.back()) != 3)
        return false;
    // A first group of a lone zero groups nothing.
    qsizetype units = 1;
    if (first == 1 && DecimalParser::digitOf(DecimalParser::codePointAt(runs.front(), 0, &units)) == 0)
        return false;
    bool threes = true;
    bool twos = first <= 2;
    for (qsizetype i = 1; i + 1 < runs.size(); ++i) {
        threes = threes && digits(runs[i]) == 3;
        twos = twos && digits(runs[i]) == 2;
    }
    return threes || twos;
}

// Whether the locale writes a seven-digit number with four digits before its first separator,
// as Qt's data has it for some locales: their own amounts then group so.
bool leavesFourUngrouped(const QLocale &locale)
{
    const QString own = locale.toString(qlonglong(1234567));
    const qsizetype at = own.indexOf(locale.groupSeparator());
    return at > 0 && std::count_if(own.cbegin(), own.cbegin() + at, [](QChar c) { return !c.isLowSurrogate(); }) == 4;
}

// The number part of pasted text (the symbol and sign gone) as digits and at most one decimal
// separator in the locale's form, or nothing where it cannot be read one way only.
std::optional<QString> readNumberPart(const QString &body, const QLocale &locale)
{
    // Digit runs and the single marks between them.
    QList<QString> runs{QString()};
    QString marks;
    qsizetype units = 1;
    for (qsizetype i = 0; i < body.size(); i += units) {
        const char32_t codePoint = DecimalParser::codePointAt(body, i, &units);
        if (DecimalParser::digitOf(codePoint) >= 0) {
            runs.back() += body.mid(i, units);
        } else if (units == 1 && isMark(body[i], locale)) {
            if (runs.back().isEmpty() && !(runs.size() == 1 && marks.isEmpty()))
                return std::nullopt; // two marks together
            marks += body[i];
            runs.append(QString());
        } else {
            return std::nullopt; // a letter, an exponent, a second sign, a control character
        }
    }
    QString digits;
    for (const QString &run : runs)
        digits += run;
    if (digits.isEmpty())
        return std::nullopt;
    if (marks.isEmpty())
        return digits;

    // The decimal mark, if there is one, is the last mark.
    const QChar last = marks.back();
    const bool twoKinds = markKind(marks.front()) != markKind(last);
    for (qsizetype i = 0; twoKinds && i + 1 < marks.size(); ++i) {
        if (markKind(marks[i]) != markKind(marks.front()))
            return std::nullopt; // three kinds, or the last kind twice
    }
    // Grouping that nothing else could be taken for may leave four digits in front; so may the
    // user's own, where the locale writes its numbers so.
    const bool ownGroup = QString(last) == locale.groupSeparator() && locale.groupSeparator() != locale.decimalPoint();
    const bool longFirstGroup = !canBeDecimal(last, locale) || (ownGroup && leavesFourUngrouped(locale));
    bool lastIsDecimal = false;
    if (twoKinds)
        lastIsDecimal = true; // the last, once and last, separates decimals; the others group
    else if (marks.size() > 1 || !canBeDecimal(last, locale))
        lastIsDecimal = false; // a mark found twice, a blank or an apostrophe only groups
    else if (!isGrouping(runs, longFirstGroup))
        lastIsDecimal = true; // no group of three after it: it can only be a decimal mark
    else if (ownGroup)
        lastIsDecimal = false; // the user's own grouping
    else if (QString(last) == locale.decimalPoint())
        lastIsDecimal = true;
    else
        return std::nullopt; // "1.234" where "." is neither: either reading may be meant
    if (lastIsDecimal) {
        if (!canBeDecimal(last, locale))
            return std::nullopt;
        QList<QString> wholeRuns = runs.mid(0, runs.size() - 1);
        if (wholeRuns.size() > 1 && !isGrouping(wholeRuns, true))
            return std::nullopt;
        QString whole;
        for (const QString &run : wholeRuns)
            whole += run;
        return whole + locale.decimalPoint() + runs.back();
    }
    if (!isGrouping(runs, longFirstGroup))
        return std::nullopt;
    return digits;
}

} // namespace

std::optional<QString> readPasted(const QString &pasted, const QString &text, int position, const QLocale &locale)
{
    // Marks of the writing direction (and other invisible format characters) that right-to-left
    // money texts carry around their sign and symbol.
    QString s = pasted;
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    for (QString symbol : {locale.currencySymbol(QLocale::CurrencySymbol),
                           locale.currencySymbol(QLocale::CurrencyIsoCode)}) {
        symbol.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        if (!symbol.isEmpty())
            s.remove(symbol, Qt::CaseInsensitive);
    }
    s = s.trimmed();
    bool negative = false;
    if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == QChar(0x2212) || s.front() == u'+')) {
        negative = negative != (s.front() != u'+');
        s = s.mid(1).trimmed();
    }
    const std::optional<QString> number = readNumberPart(s, locale);
    if (!number)
        return std::nullopt;
    const QString inserted = (negative ? QStringLiteral("-") : QString()) + *number;

    // Where it lands, the field must still hold one amount, as typing it would have made it.
    const QString result = text.left(position) + inserted + text.mid(position);
    const qsizetype signs = result.count(u'-') + result.count(u'+');
    if (signs > 1 || (signs == 1 && result.front() != u'-' && result.front() != u'+'))
        return std::nullopt;
    if (!readCompact(result, locale.decimalPoint(), true))
        return std::nullopt;
    return inserted;
}

} // namespace MoneyText
