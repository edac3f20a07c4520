// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeFormat.h"

#include "DecimalParser.h"

#include <QList>
#include <QTime>

namespace TimeFormat {

namespace {

// Qt's AM/PM field that shows the texts as they are written.
const QString OwnAmPm = QStringLiteral("Ap");

enum class Kind {
    Field,   // an hour, minute, second or AM/PM field
    Quoted,  // quoted text, quotes included
    Literal, // unquoted text other than ASCII letters
    Dropped, // any other pattern letter
};

struct Item
{
    Kind kind;
    QString text;
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAmPmLetter(QChar c)
{
    return c == u'a' || c == u'A';
}

// Every unquoted ASCII letter is a pattern letter in the locale data; Qt shows the ones it does
// not know as they are, so they must not reach the picker.
QList<Item> tokenize(const QString &format)
{
    QList<Item> items;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            qsizetype j = i + 1;
            if (j < n && format.at(j) == u'\'') {
                ++j; // '' is a quote of its own
            } else {
                while (j < n) {
                    if (format.at(j) == u'\'') {
                        if (j + 1 < n && format.at(j + 1) == u'\'') {
                            j += 2;
                            continue;
                        }
                        ++j;
                        break;
                    }
                    ++j;
                }
            }
            items.append({Kind::Quoted, format.mid(i, j - i)});
            i = j;
        } else if (isAsciiLetter(c)) {
            qsizetype j = i + 1;
            if (isAmPmLetter(c) && j < n && (format.at(j) == u'p' || format.at(j) == u'P')) {
                ++j;
            } else {
                while (j < n && format.at(j) == c)
                    ++j;
            }
            const bool kept = c == u'h' || c == u'H' || c == u'm' || c == u's' || isAmPmLetter(c);
            items.append({kept ? Kind::Field : Kind::Dropped, format.mid(i, j - i)});
            i = j;
        } else {
            if (items.isEmpty() || items.last().kind != Kind::Literal)
                items.append({Kind::Literal, QString()});
            items.last().text += c;
            ++i;
        }
    }
    return items;
}

bool isKept(const Item &item)
{
    return item.kind == Kind::Field || item.kind == Kind::Quoted;
}

bool hasField(const QList<Item> &items, bool (*test)(const QString &))
{
    for (const Item &item : items) {
        if (item.kind == Kind::Field && test(item.text))
            return true;
    }
    return false;
}

bool isTwelveHour(const QString &field)
{
    return field.at(0) == u'h';
}

bool isAmPm(const QString &field)
{
    return isAmPmLetter(field.at(0));
}

QList<char32_t> codePoints(const QString &text)
{
    QList<char32_t> out;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype units = 1;
        out.append(DecimalParser::codePointAt(text, at, &units));
        at += units;
    }
    return out;
}

QString fromCodePoints(const QList<char32_t> &points, qsizetype from, qsizetype to)
{
    QString out;
    for (qsizetype i = from; i < to; ++i)
        out += QString::fromUcs4(&points.at(i), 1);
    return out;
}

bool isSpace(char32_t c)
{
    return QChar::isSpace(c);
}

// The part of the text between a kept item and a dropped one that belongs to the kept item: a
// word up to its last letter, with the marks and punctuation that follow it without a space
// ("秒", "ч."). Plain separators ("," or " (") belonged to the dropped item.
QString partAfterKept(const QString &run, bool afterWord)
{
    const QList<char32_t> points = codePoints(run);
    qsizetype end = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (QChar::isLetter(points.at(i)))
            end = i + 1;
    }
    if (end == 0 && !afterWord)
        return QString();
    while (end < points.size() && !isSpace(points.at(end))
           && QChar::category(points.at(end)) != QChar::Punctuation_Open)
        ++end;
    return fromCodePoints(points, 0, end);
}

// The same for the text between a dropped item and the kept one after it.
QString partBeforeKept(const QString &run, bool beforeWord)
{
    const QList<char32_t> points = codePoints(run);
    qsizetype start = points.size();
    for (qsizetype i = points.size() - 1; i >= 0; --i) {
        if (QChar::isLetter(points.at(i)))
            start = i;
    }
    if (start == points.size() && !beforeWord)
        return QString();
    while (start > 0 && !isSpace(points.at(start - 1))
           && QChar::category(points.at(start - 1)) != QChar::Punctuation_Close)
        --start;
    return fromCodePoints(points, start, points.size());
}

QString withoutCategory(const QString &text, QChar::Category category)
{
    const QList<char32_t> points = codePoints(text);
    QString out;
    for (char32_t point : points) {
        if (QChar::category(point) != category)
            out += QString::fromUcs4(&point, 1);
    }
    return out;
}

// One separator stays between two kept items where a dropped one stood between them: the one
// before it or else the one after it, without the brackets that enclosed the dropped item, or a
// space where that leaves only spaces ("h:mm:ss (z) AP", "HH:mm z:ss").
QString separatorBetween(const QString &leading, const QString &trailing)
{
    const QString before = withoutCategory(leading, QChar::Punctuation_Open);
    if (!before.trimmed().isEmpty())
        return before;
    const QString after = withoutCategory(trailing, QChar::Punctuation_Close);
    if (!after.trimmed().isEmpty())
        return after;
    return leading.isEmpty() && trailing.isEmpty() ? QString() : QStringLiteral(" ");
}

// Replaces each stretch of dropped letters and the text around them by what the kept items on
// either side still need.
QList<Item> dropUnknown(const QList<Item> &items)
{
    QList<Item> out;
    qsizetype i = 0;
    while (i < items.size()) {
        if (isKept(items.at(i))) {
            out.append(items.at(i));
            ++i;
            continue;
        }
        qsizetype end = i;
        bool dropped = false;
        while (end < items.size() && !isKept(items.at(end))) {
            dropped = dropped || items.at(end).kind == Kind::Dropped;
            ++end;
        }
        if (!dropped) {
            out.append(items.mid(i, end - i));
            i = end;
            continue;
        }
        const Item *before = i > 0 ? &items.at(i - 1) : nullptr;
        const Item *after = end < items.size() ? &items.at(end) : nullptr;
        const QString leading = items.at(i).kind == Kind::Literal ? items.at(i).text : QString();
        const QString trailing = items.at(end - 1).kind == Kind::Literal ? items.at(end - 1).text : QString();
        QString kept;
        if (before && after)
            kept = separatorBetween(leading, trailing);
        else if (before)
            kept = partAfterKept(leading, before->kind == Kind::Quoted);
        else if (after)
            kept = partBeforeKept(trailing, after->kind == Kind::Quoted);
        if (!kept.isEmpty())
            out.append({Kind::Literal, kept});
        i = end;
    }
    return out;
}

QString joined(const QList<Item> &items)
{
    QString out;
    for (const Item &item : items)
        out += item.text;
    return out.trimmed();
}

// Puts the AM/PM field `token` after the time, a space apart.
void appendAmPm(QList<Item> &items, const QString &token)
{
    if (!items.isEmpty() && items.last().kind == Kind::Literal) {
        items.last().text = items.last().text.trimmed();
        if (items.last().text.isEmpty())
            items.removeLast();
    }
    items.append({Kind::Literal, QStringLiteral(" ")});
    items.append({Kind::Field, token});
}

// Marks the AM/PM field dropped and takes the separators that only stood beside it.
QList<Item> withoutAmPm(QList<Item> items)
{
    for (Item &item : items) {
        if (item.kind == Kind::Field && isAmPm(item.text))
            item.kind = Kind::Dropped;
    }
    return dropUnknown(items);
}

} // namespace

QString forPicker(const QLocale &locale)
{
    return forPicker(locale, locale.timeFormat(QLocale::LongFormat));
}

QString forPicker(const QLocale &locale, const QString &longTimeFormat)
{
    QList<Item> items = tokenize(longTimeFormat);
    // The day halves as the locale or the user wrote them ("vorm.", "am"): "AP" and "ap" would
    // force them into capitals or small letters.
    for (Item &item : items) {
        if (item.kind == Kind::Field && isAmPm(item.text))
            item.text = OwnAmPm;
    }
    // A 12-hour hour needs its AM/PM. Where the locale put a day period Qt cannot show, that is
    // the place for it; otherwise it follows the time.
    const bool needsAmPm = hasField(items, isTwelveHour) && !hasField(items, isAmPm);
    bool amPmPlaced = false;
    if (needsAmPm) {
        for (Item &item : items) {
            if (item.kind == Kind::Dropped && (item.text.at(0) == u'B' || item.text.at(0) == u'b')) {
                item = {Kind::Field, OwnAmPm};
                amPmPlaced = true;
                break;
            }
        }
    }
    items = dropUnknown(items);
    if (needsAmPm && !amPmPlaced)
        appendAmPm(items, OwnAmPm);

    qsizetype amPm = -1;
    qsizetype lastField = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).kind != Kind::Field)
            continue;
        lastField = i;
        if (isAmPm(items.at(i).text))
            amPm = i;
    }
    if (amPm < 0)
        return joined(items);
    const QString token = items.at(amPm).text;
    const QString amShown = locale.toString(QTime(1, 0), token);
    const QString pmShown = locale.toString(QTime(13, 0), token);
    if (amShown == pmShown) {
        // AM/PM that cannot tell the halves apart: the 24-hour clock says the time without it.
        items = withoutAmPm(items);
        for (Item &item : items) {
            if (item.kind == Kind::Field && isTwelveHour(item.text))
                item.text.fill(u'H');
        }
    } else if (amPm != lastField && amShown.size() != pmShown.size()) {
        // Qt reads an AM/PM that stands before other fields only where both texts are equally
        // long; it reads past the shorter one. After the time it reads either.
        items = withoutAmPm(items);
        appendAmPm(items, token);
    }
    return joined(items);
}

DayHalf dayHalfForTyped(const QLocale &locale, const QString &typed)
{
    const QList<char32_t> am = codePoints(locale.amText().toCaseFolded());
    const QList<char32_t> pm = codePoints(locale.pmText().toCaseFolded());
    const QList<char32_t> text = codePoints(typed.toCaseFolded());
    if (text.isEmpty())
        return DayHalf::None;
    qsizetype differ = 0;
    while (differ < am.size() && differ < pm.size() && am.at(differ) == pm.at(differ))
        ++differ;
    const auto picks = [&](const QList<char32_t> &half) {
        if (differ >= half.size())
            return false;
        if (text.size() == 1)
            return text.at(0) == half.at(differ);
        return text.size() > differ && text.mid(0, differ + 1) == half.mid(0, differ + 1);
    };
    const bool isAm = picks(am);
    const bool isPm = picks(pm);
    if (isAm == isPm)
        return DayHalf::None;
    return isAm ? DayHalf::Am : DayHalf::Pm;
}

} // namespace TimeFormat
