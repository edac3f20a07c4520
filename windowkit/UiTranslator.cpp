// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTranslator.h"

#include "Fonts.h"
#include "Platform.h"
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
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

// The windows read in the direction of the texts they show, and of nothing else: not of the
// regional formats, nor of Qt's own translation, which turns an application that has not set a
// direction to right to left as soon as its Arabic or Hebrew texts are installed.
void readInDirectionOf(const QString &language)
{
    QGuiApplication::setLayoutDirection(UiLanguage::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
}

// Whether the texts are for windows, and fonts can be asked for: not before the application object
// that shows them exists, nor for the terminal's texts.
bool forWindows()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// The windows' fonts follow the texts too: a language the window fonts cannot write has a face of
// its own.
void writeInFacesOf(const QString &language)
{
    if (forWindows())
        Fonts::setLanguageFaces(Platform::languageFaces(language));
}

} // namespace

QStringList UiTranslator::languages()
{
    // Matched by hand: a name filter would build a regular expression, the costliest part of
    // listing the folder at start-up.
    QStringList names;
    const QStringList files = QDir(resourceFolder).entryList(QDir::Files, QDir::NoSort);
    for (const QString &file : files) {
        if (file.startsWith(programPrefix) && file.endsWith(QLatin1String(".qm")))
            names << file.mid(programPrefix.size()).chopped(3);
    }
    names.sort();
    return names;
}

QString UiTranslator::installForUser()
{
    const QStringList wanted = Platform::uiLanguages();
    // Listing the translations built in is most of the cost here, and English needs none.
    // A translation whose letters the fonts lack would show empty boxes in the windows: the next
    // language is chosen instead. Texts for the terminal (--help, the line for a start without a
    // desktop) are drawn by the terminal, perhaps on another machine, in fonts of its own.
    // English needs neither the list nor the fonts.
    const UiLanguage::Shown shown = forWindows() ? UiLanguage::Shown(Platform::fontsCover) : UiLanguage::Shown();
    const QString language = UiLanguage::mayTranslate(wanted) ? UiLanguage::choose(wanted, languages(), shown)
                                                              : QString();
    return install(language) ? language : QString();
}

bool UiTranslator::install(const QString &language)
{
    remove(programTranslator());
    remove(qtTranslator());
    readInDirectionOf(QString());
    writeInFacesOf(QString());
    if (language.isEmpty())
        return true;
    // The file of that very name: QTranslator would take "hourwise_de.qm" for "de_AT" too.
    const QString file = programPrefix + language;
    if (!QFile::exists(resourceFolder + u'/' + file + QLatin1String(".qm")))
        return false;
    programTranslator() = installed(file, resourceFolder);
    if (!programTranslator())
        return false;
    readInDirectionOf(language);
    writeInFacesOf(language);
    // Qt translates some languages for one region only: Portuguese for Brazil. Its texts for the
    // usual region of the language are nearer than English.
    const QString folder = Platform::qtTranslationsFolder();
    qtTranslator() = installed(QStringLiteral("qtbase_") + language, folder);
    const QString usualRegion = QLocale(language).name();
    if (!qtTranslator() && usualRegion != language)
        qtTranslator() = installed(QStringLiteral("qtbase_") + usualRegion, folder);
    return true;
}
