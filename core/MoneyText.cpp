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

// The whole units grouped as the money symbols group them.
QString groupedWhole(quint64 whole, const MoneySymbols &symbols)
{
    const QString digits = QString::number(whole);
    const QList<int> &sizes = symbols.groupSizes;
    if (sizes.isEmpty() || symbols.group.isEmpty() || digits.size() < sizes.at(0) + symbols.leastGrouped)
        return Digits::shown(digits, symbols.zeroDigit);
    QStringList groups;
    qsizetype end = digits.size();
    for (qsizetype i = 0; end > 0; ++i) {
        int size = 0;
        if (i < sizes.size())
            size = sizes.at(i);
        else if (symbols.repeatLastGroup)
            size = sizes.last();
        const qsizetype start = size > 0 ? qMax<qsizetype>(0, end - size) : 0;
        groups.prepend(Digits::shown(digits.mid(start, end - start), symbols.zeroDigit));
        end = start;
    }
    return groups.join(symbols.group);
}

// The amount's number, rounded to the money's decimals: the whole units (grouped, or bare as
// while editing), then the decimal separator and the decimals. Whether it is negative is told
// apart.
QString number(qint64 tenThousandths, const MoneySymbols &symbols, bool grouped, bool *negative)
{
    const int decimals = symbols.decimals;
    const qint64 units = roundToDecimals(tenThousandths, decimals);
    *negative = units < 0;
    const quint64 magnitude = *negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 divisor = quint64(pow10(decimals));
    QString text = grouped ? groupedWhole(magnitude / divisor, symbols)
                           : Digits::shown(QString::number(magnitude / divisor), symbols.zeroDigit);
    if (decimals > 0) {
        const QString fraction = QString::number(magnitude % divisor).rightJustified(decimals, u'0');
        text += symbols.decimal + Digits::shown(fraction, symbols.zeroDigit);
    }
    return text;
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
    bool negative = false;
    const QString digits = number(tenThousandths, symbols, true, &negative);
    return negative ? symbols.negativePrefix + digits + symbols.negativeSuffix
                    : symbols.positivePrefix + digits + symbols.positiveSuffix;
}

QString bareNumber(qint64 tenThousandths, const MoneySymbols &symbols)
{
    bool negative = false;
    const QString digits = number(tenThousandths, symbols, false, &negative);
    return negative ? QStringLiteral("-") + digits : digits;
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
    // A sign inside the brackets turns the amount once more.
    if (negative && !compact.isEmpty() && (compact.front() == u'-' || compact.front() == u'+'))
        compact[0] = compact.front() == u'-' ? u'+' : u'-';
    else if (negative)
        compact.prepend(u'-');
    return readCompact(compact, symbols.decimal, false).value_or(0);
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

namespace {

// The blanks that group digits: a space, and the no-break, narrow no-break, figure and thin
// spaces that locales and word processors write between groups.
bool isBlankMark(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2007) || c == QChar(0x2009);
}

// Marks that may stand between the digits of an amount: the grouping blanks, apostrophes (Swiss
// grouping), "." and ",", and the money's own separators (the Arabic ones, say).
bool isMark(QChar c, const MoneySymbols &symbols)
{
    return isBlankMark(c) || c == u'\'' || c == QChar(0x2019) || c == u'.' || c == u',' || QString(c) == symbols.decimal
        || QString(c) == symbols.group;
}

// A mark that can separate decimals: "." and ",", and the money's decimal separator.
bool canBeDecimal(QChar c, const MoneySymbols &symbols)
{
    return c == u'.' || c == u',' || QString(c) == symbols.decimal;
}

// Marks of one kind: the grouping blanks count as one.
QChar markKind(QChar c)
{
    return isBlankMark(c) ? QChar(u' ') : c;
}

// Digit runs that grouping separates: the first of one to three digits, the others of three, or
// (as Indian amounts are grouped) of two before a last group of three. Where the grouping cannot
// be taken for anything else (blanks, or beside a decimal mark of another kind), the first group
// may be longer: other programs may leave four digits ungrouped.
bool isGrouping(const QList<QString> &runs, bool unambiguous = false)
{
    // Digits, not UTF-16 units: some scripts' digits lie beyond 16 bits.
    const auto digits = [](const QString &run) { return run.toUcs4().size(); };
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

// The number part of pasted text (the symbol and sign gone) as digits and at most one decimal
// separator in the locale's form, or nothing where it cannot be read one way only.
std::optional<QString> readNumberPart(const QString &body, const MoneySymbols &symbols)
{
    // Digit runs and the single marks between them.
    QList<QString> runs{QString()};
    QString marks;
    qsizetype units = 1;
    for (qsizetype i = 0; i < body.size(); i += units) {
        const char32_t codePoint = DecimalParser::codePointAt(body, i, &units);
        if (DecimalParser::digitOf(codePoint) >= 0) {
            runs.back() += body.mid(i, units);
        } else if (units == 1 && isMark(body[i], symbols)) {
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
    // Grouping that nothing else could be taken for may leave four digits in front.
    const bool ownGroup = QString(last) == symbols.group && symbols.group != symbols.decimal;
    const bool longFirstGroup = !canBeDecimal(last, symbols);
    bool lastIsDecimal = false;
    if (twoKinds)
        lastIsDecimal = true; // the last, once and last, separates decimals; the others group
    else if (marks.size() > 1 || !canBeDecimal(last, symbols))
        lastIsDecimal = false; // a mark found twice, a blank or an apostrophe only groups
    else if (!isGrouping(runs, longFirstGroup))
        lastIsDecimal = true; // no group of three after it: it can only be a decimal mark
    else if (ownGroup)
        lastIsDecimal = false; // the user's own grouping
    else if (QString(last) == symbols.decimal)
        lastIsDecimal = true;
    else
        return std::nullopt; // "1.234" where "." is neither: either reading may be meant
    if (lastIsDecimal) {
        if (!canBeDecimal(last, symbols))
            return std::nullopt;
        QList<QString> wholeRuns = runs.mid(0, runs.size() - 1);
        if (wholeRuns.size() > 1 && !isGrouping(wholeRuns, true))
            return std::nullopt;
        QString whole;
        for (const QString &run : wholeRuns)
            whole += run;
        return whole + symbols.decimal + runs.back();
    }
    if (!isGrouping(runs, longFirstGroup))
        return std::nullopt;
    return digits;
}

} // namespace

std::optional<QString> readPasted(const QString &pasted, const QString &text, int position, const MoneySymbols &symbols)
{
    // Marks of the writing direction (and other invisible format characters) that right-to-left
    // money texts carry around their sign and symbol.
    QString s = pasted;
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    // The currency as the money format writes it: its symbol, or the code its pattern puts
    // around the number ("ETB 12.50"); signs and brackets stay, to be read.
    QStringList currency{symbols.symbol};
    for (QString affix :
         {symbols.positivePrefix, symbols.positiveSuffix, symbols.negativePrefix, symbols.negativeSuffix}) {
        affix.removeIf([](QChar c) { return c == u'-' || c == u'+' || c == u'(' || c == u')' || c == QChar(0x2212); });
        currency << affix.trimmed();
    }
    std::sort(currency.begin(), currency.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (QString written : currency) {
        written.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        if (!written.isEmpty())
            s.remove(written, Qt::CaseInsensitive);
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
    const std::optional<QString> number = readNumberPart(s, symbols);
    if (!number)
        return std::nullopt;
    // In the one set of digits the field shows, whatever script they were copied in.
    const QString inserted = Digits::shown((negative ? QStringLiteral("-") : QString()) + *number, symbols.zeroDigit);

    // Where it lands, the field must still hold one amount, as typing it would have made it.
    const QString result = text.left(position) + inserted + text.mid(position);
    const qsizetype signs = result.count(u'-') + result.count(u'+');
    if (signs > 1 || (signs == 1 && result.front() != u'-' && result.front() != u'+'))
        return std::nullopt;
    if (!readCompact(result, symbols.decimal, true))
        return std::nullopt;
    return inserted;
}

} // namespace MoneyText
