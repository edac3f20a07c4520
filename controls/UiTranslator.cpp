// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTranslator.h"

#include "Platform.h"
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

const QString resourceFolder = QStringLiteral(":/i18n");
const QString programPrefix = QStringLiteral("hourwise_");

// The translators in use, owned by the application object so that none outlives it.
QPointer<QTranslator> &programTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator> &qtTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

void remove(QPointer<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Loads `file` from `folder` and installs it; a file that is missing or unreadable installs
// nothing.
QTranslator *installed(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator.release();
}

} // namespace

QStringList UiTranslator::languages()
{
    QStringList names;
    const QStringList files = QDir(resourceFolder).entryList({programPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        names << file.mid(programPrefix.size()).chopped(3);
    return names;
}

QString UiTranslator::installForUser()
{
    const QStringList wanted = Platform::uiLanguages();
    // Listing the translations built in is most of the cost here, and English needs none.
    const QString language = UiLanguage::mayTranslate(wanted) ? UiLanguage::choose(wanted, languages()) : QString();
    return install(language) ? language : QString();
}

bool UiTranslator::install(const QString &language)
{
    remove(programTranslator());
    remove(qtTranslator());
    if (language.isEmpty())
        return true;
    if (!languages().contains(language))
        return false;
    programTranslator() = installed(programPrefix + language, resourceFolder);
    if (!programTranslator())
        return false;
    qtTranslator() = installed(QStringLiteral("qtbase_") + language,
                               Platform::qtTranslationsFolder());
    return true;
}
