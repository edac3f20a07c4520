// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontconfigLanguage.h"

#include <QList>
#include <QtGlobal>

namespace FontconfigLanguage {

QByteArray valueRead(const QByteArray &fcLang, const QByteArray &lcAll, const QByteArray &lcCtype,
                     const QByteArray &lang)
{
    if (!fcLang.isEmpty())
        return fcLang;
    if (!lcAll.isEmpty())
        return lcAll;
    if (!lcCtype.isEmpty() && lcCtype.compare("UTF-8", Qt::CaseInsensitive) != 0)
        return lcCtype;
    return lang;
}

bool readable(const QByteArray &name)
{
    if (name.isEmpty())
        return true; // passed over without a word
    for (const char *plain : {"C", "C.UTF-8", "C.utf8", "POSIX"}) {
        if (name.compare(plain, Qt::CaseInsensitive) == 0)
            return true;
    }
    QByteArray rest = name;
    rest.truncate(rest.indexOf('@') < 0 ? rest.size() : rest.indexOf('@'));
    rest.truncate(rest.indexOf('.') < 0 ? rest.size() : rest.indexOf('.'));
    qsizetype split = rest.indexOf('_');
    if (split < 0)
        split = rest.indexOf('-');
    const QByteArray language = split < 0 ? rest : rest.left(split);
    if (language.size() < 2 || language.size() > 3)
        return false;
    if (split < 0)
        return true;
    const QByteArray territory = rest.mid(split + 1);
    return (territory.size() >= 2 && territory.size() <= 3) || (territory.startsWith('z') && territory.size() < 5);
}

QByteArray quietReplacement(const QByteArray &value)
{
    const QList<QByteArray> names = value.split(':');
    QList<QByteArray> kept;
    bool complaint = false;
    for (const QByteArray &name : names) {
        if (!readable(name))
            complaint = true;
        else if (!name.isEmpty())
            kept << name;
    }
    if (!complaint)
        return {};
    return kept.isEmpty() ? QByteArray("en") : kept.join(':');
}

void settle()
{
    const QByteArray value = valueRead(qgetenv("FC_LANG"), qgetenv("LC_ALL"), qgetenv("LC_CTYPE"), qgetenv("LANG"));
    const QByteArray replacement = quietReplacement(value);
    if (!replacement.isEmpty())
        qputenv("FC_LANG", replacement);
}

} // namespace FontconfigLanguage
