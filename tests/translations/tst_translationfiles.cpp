// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translations are complete and in step with the sources: every message of every .ts file
// is finished and still in use, keeps the place markers of its source (%1, the access key's &,
// in Chinese, Japanese, Korean and Hindi as "(&X)" after the caption, a trailing colon, the
// spaces around a group header's caption), and running lupdate over the sources would add
// nothing. The desktop entry and the software-centre metadata carry their texts in every
// language too.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty when finished
};

struct TsFile
{
    QString language;
    QList<Message> messages;
    QString error;
};

TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = path + QStringLiteral(" cannot be read");
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            ts.messages << message;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    return ts;
}

QString describe(const Message &m)
{
    return m.context + QStringLiteral(" \"") + m.source + u'"';
}

QStringList argMarkers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?[1-9][0-9]?"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// A trailing colon, as the language writes it: Chinese writes the full-width one.
bool endsWithColon(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(u':') || trimmed.endsWith(u'\uff1a');
}

int accessKeyMarks(QString text)
{
    text.remove(QLatin1String("&&"));
    return int(text.count(u'&'));
}

// The letter after a caption's one "&", or nothing.
QChar accessKeyLetter(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&' && text.at(i + 1) == u'&')
            ++i;
        else if (text.at(i) == u'&')
            return text.at(i + 1);
    }
    return {};
}

// Languages whose captions have no letter to mark as the access key: their desktops write the
// key after the caption in brackets, the English caption's letter, as "计算器(&C)". A caption
// they write in Latin letters ("OK") marks its own.
bool keyAfterCaption(const QString &language)
{
    static const QStringList languages = {QStringLiteral("hi"), QStringLiteral("ja"), QStringLiteral("ko"),
                                          QStringLiteral("zh_CN"), QStringLiteral("zh_TW")};
    return languages.contains(language);
}

// What differs between a source and its translation in the marks a program relies on.
QStringList markerProblems(const Message &m, const QString &language)
{
    QStringList problems;
    const QString &s = m.source;
    const QString &t = m.translation;
    if (argMarkers(s) != argMarkers(t))
        problems << QStringLiteral("place markers %1 in the source, %2 in the translation")
                        .arg(argMarkers(s).join(u' '), argMarkers(t).join(u' '));
    if (accessKeyMarks(s) != accessKeyMarks(t))
        problems << QStringLiteral("%1 access keys in the source, %2 in the translation")
                        .arg(accessKeyMarks(s))
                        .arg(accessKeyMarks(t));
    static const QRegularExpression latinCaption(QStringLiteral("^[A-Za-z&]+$"));
    if (keyAfterCaption(language) && accessKeyMarks(s) == 1 && !latinCaption.match(t).hasMatch()) {
        const QString bracketed = QStringLiteral("(&%1)").arg(accessKeyLetter(s).toUpper());
        if (!t.endsWith(bracketed))
            problems << QStringLiteral("the access key is not %1 after the caption").arg(bracketed);
    }
    if (endsWithColon(s) != endsWithColon(t))
        problems << QStringLiteral("a trailing colon in only one of source and translation");
    if (!s.isEmpty() && !t.isEmpty()
        && (s.front().isSpace() != t.front().isSpace() || s.back().isSpace() != t.back().isSpace()))
        problems << QStringLiteral("spaces around the text differ");
    return problems;
}

QString tsPath(const QString &language)
{
    return QStringLiteral(HOURWISE_TRANSLATIONS_DIR "/hourwise_") + language + QStringLiteral(".ts");
}

QString failures(const QStringList &problems)
{
    return problems.join(QLatin1Char('\n'));
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasItsFile();
    void messagesFinishedAndMarked_data();
    void messagesFinishedAndMarked();
    void lupdateWouldAddNothing_data();
    void lupdateWouldAddNothing();
    void desktopEntryTranslated_data();
    void desktopEntryTranslated();
    void metainfoTranslated_data();
    void metainfoTranslated();

private:
    static void languages();
};

void TestTranslationFiles::languages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(HOURWISE_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslationFiles::everyLanguageHasItsFile()
{
    QStringList built = QStringLiteral(HOURWISE_LANGUAGES).split(u',');
    QStringList onDisk = QDir(QStringLiteral(HOURWISE_TRANSLATIONS_DIR)).entryList({QStringLiteral("*.ts")});
    for (QString &file : onDisk)
        file = file.mid(int(qstrlen("hourwise_"))).chopped(3);
    built.sort();
    onDisk.sort();
    QCOMPARE(onDisk, built);
    QCOMPARE(built, (QStringList{"ar", "de", "es", "fr",    "he", "hi", "id", "it", "ja",    "ko",
                                 "nl", "pl", "pt", "pt_BR", "ru", "tr", "uk", "vi", "zh_CN", "zh_TW"}));
}

void TestTranslationFiles::messagesFinishedAndMarked_data()
{
    languages();
}

void TestTranslationFiles::messagesFinishedAndMarked()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(tsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    // The file says which language it is in: lupdate writes "de_DE" into a new hourwise_de.ts.
    const QLocale said(ts.language);
    const QLocale named(language);
    QVERIFY2(said.language() == named.language() && (!language.contains(u'_') || said.territory() == named.territory()),
             qPrintable(ts.language));
    QVERIFY(ts.messages.size() > 100);

    QStringList problems;
    for (const Message &m : ts.messages) {
        if (!m.type.isEmpty())
            problems << QStringLiteral("%1 is %2").arg(describe(m), m.type);
        else if (m.translation.isEmpty())
            problems << describe(m) + QStringLiteral(" has an empty translation");
        else
            for (const QString &problem : markerProblems(m, language))
                problems << describe(m) + QStringLiteral(": ") + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(failures(problems)));
}

void TestTranslationFiles::lupdateWouldAddNothing_data()
{
    languages();
}

void TestTranslationFiles::lupdateWouldAddNothing()
{
    QFETCH(QString, language);
    // lupdate brings a copy of the file up to date with the sources, keeping whatever the
    // sources no longer have as vanished.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(tsPath(language)).fileName());
    QVERIFY(QFile::copy(tsPath(language), copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(HOURWISE_LUPDATE),
                  {QStringLiteral("@" HOURWISE_LUPDATE_SOURCES), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    const TsFile updated = readTs(copy);
    QVERIFY2(updated.error.isEmpty(), qPrintable(updated.error));
    QStringList problems;
    for (const Message &m : updated.messages) {
        if (m.type == QLatin1String("unfinished"))
            problems << QStringLiteral("lupdate would add ") + describe(m);
        else if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            problems << describe(m) + QStringLiteral(" is no longer in the sources");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(failures(problems)));
    QCOMPARE(updated.messages.size(), readTs(tsPath(language)).messages.size());
}

void TestTranslationFiles::desktopEntryTranslated_data()
{
    languages();
}

void TestTranslationFiles::desktopEntryTranslated()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(HOURWISE_DESKTOP_ENTRY));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> entry;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const int equals = int(line.indexOf(u'='));
        if (equals > 0 && !line.startsWith(u'#'))
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString english = entry.value(QString::fromLatin1(key));
        const QString translated = entry.value(QStringLiteral("%1[%2]").arg(QLatin1String(key), language));
        QVERIFY2(!translated.isEmpty(), key);
        // The name is the program's own in every language; the rest is written for it.
        QVERIFY2((translated == english) == (qstrcmp(key, "Name") == 0), key);
    }
    QVERIFY(entry.value(QStringLiteral("Keywords[%1]").arg(language)).endsWith(u';'));
}

void TestTranslationFiles::metainfoTranslated_data()
{
    languages();
}

void TestTranslationFiles::metainfoTranslated()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(HOURWISE_METAINFO));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Counts each element by its path and language: "component/name", "component/name@de".
    QMap<QString, int> counts;
    QXmlStreamReader xml(&file);
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
            counts[path.join(u'/') + (lang.isEmpty() ? QString() : u'@' + lang)]++;
        } else if (xml.isEndElement()) {
            path.removeLast();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (const char *element :
         {"component/name", "component/summary", "component/description/p", "component/screenshots/screenshot/caption",
          "component/releases/release/description/p", "component/keywords/keyword"}) {
        const QString english = QString::fromLatin1(element);
        QVERIFY2(counts.value(english) > 0, element);
        QVERIFY2(counts.value(english + u'@' + language) == counts.value(english), element);
    }
}

QTEST_APPLESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
