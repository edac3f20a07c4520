// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which locale money, numbers and times follow, from the environment the program starts in: by
// the POSIX order of LC_ALL, the category's own variable and LANG, whatever the language of the
// texts; C, POSIX and names without locale data leave the category to the system locale.
#include "FormatLocales.h"

#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// What would reach the terminal while alive: Qt's messages of every kind, which the test
// framework would otherwise log, and anything written straight to the standard error.
class TerminalCapture
{
public:
    TerminalCapture()
    {
        if (!m_file.open())
            qFatal("no temporary file for the standard error");
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            s_messages += message.toUtf8() + '\n';
        });
    }
    ~TerminalCapture() { restore(); }

    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return s_messages + m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        qInstallMessageHandler(m_previous);
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    static inline QByteArray s_messages;
    QTemporaryFile m_file;
    int m_saved = -1;
    QtMessageHandler m_previous = nullptr;
};

QProcessEnvironment environment(const QStringList &settings)
{
    QProcessEnvironment env;
    for (const QString &setting : settings) {
        const qsizetype at = setting.indexOf(u'=');
        env.insert(setting.left(at), setting.mid(at + 1));
    }
    return env;
}

// The locale's name, or "system" where the category is left to the system locale.
QString nameOf(const std::optional<QLocale> &locale)
{
    return locale ? locale->name() : QStringLiteral("system");
}

} // namespace

class TestFormatLocales : public QObject
{
    Q_OBJECT

private slots:
    void categories_data();
    void categories();
};

void TestFormatLocales::categories_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("monetary");
    QTest::addColumn<QString>("numeric");
    QTest::addColumn<QString>("time");

    const QString de = QStringLiteral("de_DE");
    const QString system = QStringLiteral("system");

    // clang-format off
    QTest::newRow("LANG alone") << QStringList{"LANG=de_DE.UTF-8"} << de << de << de;
    QTest::newRow("English texts, German formats")
        << QStringList{"LANG=en_US.UTF-8", "LC_MONETARY=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8", "LC_TIME=de_DE.UTF-8"}
        << de << de << de;
    QTest::newRow("LC_ALL over LANGUAGE")
        << QStringList{"LC_ALL=de_DE.UTF-8", "LANGUAGE=en"} << de << de << de;
    QTest::newRow("LC_ALL over the categories and LANG")
        << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MONETARY=en_GB.UTF-8", "LC_TIME=en_US.UTF-8", "LANG=fr_FR.UTF-8"}
        << de << de << de;
    QTest::newRow("LC_MESSAGES plays no part")
        << QStringList{"LANG=en_GB.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << "en_GB" << "en_GB" << "en_GB";
    QTest::newRow("LANGUAGE plays no part")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr"} << de << de << de;
    QTest::newRow("each category its own")
        << QStringList{"LANG=fr_FR.UTF-8", "LC_MONETARY=en_GB.UTF-8", "LC_NUMERIC=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"}
        << "en_GB" << de << "en_US";
    QTest::newRow("an unset category follows LANG")
        << QStringList{"LANG=fr_FR.UTF-8", "LC_TIME=en_US.UTF-8"} << "fr_FR" << "fr_FR" << "en_US";
    QTest::newRow("set but empty counts as unset")
        << QStringList{"LC_ALL=", "LC_MONETARY=", "LC_NUMERIC=ja_JP.UTF-8", "LANG=de_DE.UTF-8"}
        << de << "ja_JP" << de;
    QTest::newRow("nothing set") << QStringList{} << system << system << system;
    QTest::newRow("language settings only")
        << QStringList{"LANGUAGE=de", "LC_MESSAGES=de_DE.UTF-8"} << system << system << system;
    QTest::newRow("C") << QStringList{"LANG=C"} << system << system << system;
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << system << system << system;
    QTest::newRow("POSIX in LC_ALL wins over LANG")
        << QStringList{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << system << system << system;
    QTest::newRow("C in one category")
        << QStringList{"LANG=de_DE.UTF-8", "LC_NUMERIC=C"} << de << system << de;
    QTest::newRow("a German category under C")
        << QStringList{"LANG=C.UTF-8", "LC_MONETARY=de_DE.UTF-8"} << de << system << system;
    QTest::newRow("modifier") << QStringList{"LANG=de_DE@euro"} << de << de << de;
    QTest::newRow("codeset and modifier") << QStringList{"LANG=de_DE.ISO-8859-15@euro"} << de << de << de;
    QTest::newRow("language alone") << QStringList{"LANG=de"} << de << de << de;
    QTest::newRow("codeset alone") << QStringList{"LANG=.UTF-8"} << system << system << system;
    QTest::newRow("modifier alone") << QStringList{"LC_MONETARY=@euro", "LANG=en_GB.UTF-8"} << system << "en_GB" << "en_GB";
    QTest::newRow("unknown name") << QStringList{"LANG=xx_YY.UTF-8"} << system << system << system;
    QTest::newRow("unknown territory: the language's own")
        << QStringList{"LC_TIME=de_XX.UTF-8"} << system << system << de;
    QTest::newRow("leading blank") << QStringList{"LANG= de_DE.UTF-8"} << system << system << system;
    QTest::newRow("10,000 characters")
        << QStringList{"LC_ALL=" + QString(10000, u'x')} << system << system << system;
    QTest::newRow("10,000 characters of codeset")
        << QStringList{"LANG=de_DE." + QString(9994, u'U')} << de << de << de;
    QTest::newRow("letters outside ASCII")
        << QStringList{QString::fromUtf8("LANG=\u00e9\u00e9_\u00dc\u00dc.UTF-8")} << system << system << system;
    QTest::newRow("outside the 16-bit range")
        << QStringList{QString::fromUtf8("LC_TIME=\U0001F600_\U0001F600"), "LANG=de_DE.UTF-8"} << de << de << system;
    QTest::newRow("control characters")
        << QStringList{QStringLiteral("LC_NUMERIC=\u0001\u001b[31m\n"), "LANG=en_GB.UTF-8"} << "en_GB" << system << "en_GB";
    // clang-format on
}

void TestFormatLocales::categories()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, monetary);
    QFETCH(QString, numeric);
    QFETCH(QString, time);

    TerminalCapture capture;
    const FormatLocales locales = FormatLocales::fromEnvironment(environment(settings));
    const QByteArray printed = capture.text();

    QCOMPARE(nameOf(locales.monetary), monetary);
    QCOMPARE(nameOf(locales.numeric), numeric);
    QCOMPARE(nameOf(locales.time), time);
    QCOMPARE(printed, QByteArray());
}

QTEST_APPLESS_MAIN(TestFormatLocales)
#include "tst_formatlocales.moc"
