// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started where no desktop can be reached, as over SSH: one line on standard
// error naming the cause and exit status 1, with no abort and no core dump. Where the platform
// was chosen on purpose, Qt's diagnostics were asked for, or a desktop is there that Qt cannot
// use, Qt's own report stays.
#include <QDir>
#include <QLocalServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

constexpr char Program[] = HOURWISE_PROGRAM;

// The variables that decide where a Qt program shows its windows, or how it reports; each run
// starts with none of them.
const QStringList PlatformVariables = {QStringLiteral("DISPLAY"),
                                       QStringLiteral("WAYLAND_DISPLAY"),
                                       QStringLiteral("WAYLAND_SOCKET"),
                                       QStringLiteral("XDG_SESSION_TYPE"),
                                       QStringLiteral("XDG_RUNTIME_DIR"),
                                       QStringLiteral("QT_QPA_PLATFORM"),
                                       QStringLiteral("QT_DEBUG_PLUGINS"),
                                       QStringLiteral("QT_FATAL_WARNINGS"),
                                       QStringLiteral("QT_FATAL_CRITICALS"),
                                       QStringLiteral("QT_LOGGING_RULES"),
                                       QStringLiteral("QT_MESSAGE_PATTERN"),
                                       QStringLiteral("QT_PLUGIN_PATH"),
                                       QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH")};

// The part of Qt's report that names the platform plug-in.
const QByteArray QtReport = "Qt platform plugin";
const QByteArray OurLine = "cannot open a display";

struct Outcome
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;
    QStringList coreFiles;
};

struct Start
{
    QStringList arguments;
    QStringList settings; // "NAME=value"
    bool allowCore = true;
    // A copy of the program whose qt.conf points at a folder with no plug-ins: an installation
    // that has lost Qt's platform plug-ins.
    bool withoutPlugins = false;
};

// Runs the program in a fresh folder of its own, with the start's settings on top of an
// environment without the platform variables. XDG_RUNTIME_DIR is always a private folder,
// `runtimeDir`, as a login over SSH has one.
Outcome run(const Start &start, const QString &runtimeDir)
{
    Outcome outcome;
    QTemporaryDir workDir;
    if (!workDir.isValid()) {
        outcome.err = "(no working folder for the program)";
        return outcome;
    }
    QString program = QString::fromLocal8Bit(Program);
    if (start.withoutPlugins) {
        const QString copy = workDir.filePath(QStringLiteral("hourwise"));
        QFile conf(workDir.filePath(QStringLiteral("qt.conf")));
        if (!QFile::copy(program, copy) || !conf.open(QIODevice::WriteOnly)) {
            outcome.err = "(cannot copy the program with a qt.conf)";
            return outcome;
        }
        conf.write("[Paths]\nPlugins=" + workDir.filePath(QStringLiteral("no-plugins")).toUtf8() + "\n");
        conf.close();
        program = copy;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : PlatformVariables)
        environment.remove(name);
    // The line is in the user's language: English unless a start asks for another.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    for (const QString &setting : start.settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir.path());
    process.setChildProcessModifier([allowCore = start.allowCore] {
        // As `ulimit -c unlimited` does, as far as the hard limit lets it: a crash would leave
        // its core in the working folder.
        rlimit limit{};
        getrlimit(RLIMIT_CORE, &limit);
        limit.rlim_cur = allowCore ? limit.rlim_max : 0;
        setrlimit(RLIMIT_CORE, &limit);
    });
    process.start(program, start.arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        outcome.err = "(the program did not end within a minute) " + process.readAllStandardError();
        return outcome;
    }
    outcome.status = process.exitStatus();
    outcome.code = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    outcome.coreFiles = QDir(workDir.path()).entryList({QStringLiteral("core*")}, QDir::Files);
    return outcome;
}

} // namespace

class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noDesktop_data();
    void noDesktop();
    void noDesktopInTheUserLanguage_data();
    void noDesktopInTheUserLanguage();
    void leftToQt_data();
    void leftToQt();
    void unknownOptionWithADesktop();

private:
    QTemporaryDir m_runtimeDir;
    // A real X server for the rows where a desktop is in reach, and its DISPLAY.
    QProcess m_xvfb;
    QString m_display;
};

void TestNoDisplay::initTestCase()
{
    QVERIFY2(QFileInfo(QString::fromLocal8Bit(Program)).isExecutable(), Program);
    QVERIFY(m_runtimeDir.isValid());
    // The rows take display :999 to have no server; one there would make them meaningless.
    QVERIFY2(!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X999")), "an X server runs on :999");

    // -displayfd: Xvfb picks a free display and writes its number once it accepts connections.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("640x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY2(m_xvfb.waitForStarted(), "Xvfb did not start (scripts/install-deps.sh test installs it)");
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 20000);
    m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
}

void TestNoDisplay::cleanupTestCase()
{
    m_xvfb.terminate();
    m_xvfb.waitForFinished();
}

void TestNoDisplay::noDesktop_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("withoutPlugins");

    QTest::newRow("no display variables")
        << QStringList() << QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set") << false;
    QTest::newRow("DISPLAY does not answer")
        << QStringList{QStringLiteral("DISPLAY=:999")} << QStringLiteral("DISPLAY=:999 does not answer") << false;
    QTest::newRow("DISPLAY set but empty") << QStringList{QStringLiteral("DISPLAY=")}
                                           << QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set") << false;
    // In a Wayland session Qt tries its Wayland plug-in first, where it is installed.
    QTest::newRow("WAYLAND_DISPLAY socket does not exist")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=hourwise-absent"), QStringLiteral("XDG_SESSION_TYPE=wayland")}
        << QStringLiteral("WAYLAND_DISPLAY=hourwise-absent does not answer") << false;
    QTest::newRow("WAYLAND_DISPLAY socket does not exist, outside a Wayland session")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=hourwise-absent")}
        << QStringLiteral("WAYLAND_DISPLAY=hourwise-absent does not answer") << false;
    QTest::newRow("neither DISPLAY nor WAYLAND_DISPLAY answers")
        << QStringList{QStringLiteral("DISPLAY=:999"), QStringLiteral("WAYLAND_DISPLAY=hourwise-absent"),
                       QStringLiteral("XDG_SESSION_TYPE=wayland")}
        << QStringLiteral("DISPLAY=:999 and WAYLAND_DISPLAY=hourwise-absent do not answer") << false;
    // Without a desktop nothing else matters, a lost plug-in included.
    QTest::newRow("no plug-ins and no desktop")
        << QStringList{QStringLiteral("DISPLAY=:999")} << QStringLiteral("DISPLAY=:999 does not answer") << true;
}

void TestNoDisplay::noDesktop()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, cause);
    QFETCH(bool, withoutPlugins);

    Start start;
    start.settings = settings;
    start.withoutPlugins = withoutPlugins;
    const Outcome outcome = run(start, m_runtimeDir.path());
    const QByteArray expected = "hourwise: cannot open a display: no X11 or Wayland desktop is reachable ("
        + cause.toUtf8() + ")\n";
    QCOMPARE(outcome.err, expected);
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.coreFiles, QStringList());
    QCOMPARE(outcome.out, QByteArray());
}

void TestNoDisplay::noDesktopInTheUserLanguage_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("line");

    QTest::newRow("German") << QStringList{QStringLiteral("LANGUAGE=de")}
                            << QStringLiteral("hourwise: Anzeige kann nicht geöffnet werden: keine X11- oder "
                                              "Wayland-Arbeitsumgebung erreichbar (DISPLAY und WAYLAND_DISPLAY "
                                              "sind nicht gesetzt)");
    QTest::newRow("Russian, a display that does not answer")
        << QStringList{QStringLiteral("LANGUAGE=ru"), QStringLiteral("DISPLAY=:999")}
        << QStringLiteral("hourwise: не удаётся открыть дисплей: нет доступного рабочего стола X11 или Wayland "
                          "(DISPLAY=:999 не отвечает)");
    QTest::newRow("a language with no translation stays English")
        << QStringList{QStringLiteral("LANGUAGE=xx")}
        << QStringLiteral("hourwise: cannot open a display: no X11 or Wayland desktop is reachable "
                          "(DISPLAY and WAYLAND_DISPLAY are not set)");
}

void TestNoDisplay::noDesktopInTheUserLanguage()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, line);

    Start start;
    start.settings = settings;
    const Outcome outcome = run(start, m_runtimeDir.path());
    QCOMPARE(QString::fromUtf8(outcome.err), line + QLatin1Char('\n'));
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.coreFiles, QStringList());
}

void TestNoDisplay::leftToQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("desktop"); // "", "x11" or "wayland": what is in reach
    QTest::addColumn<bool>("withoutPlugins");

    QTest::newRow("QT_DEBUG_PLUGINS=1") << QStringList() << QStringList{QStringLiteral("QT_DEBUG_PLUGINS=1")}
                                        << QString() << false;
    QTest::newRow("QT_QPA_PLATFORM=xcb") << QStringList() << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")}
                                         << QString() << false;
    QTest::newRow("-platform xcb") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << QStringList()
                                   << QString() << false;
    // A desktop answers but the installation has lost Qt's plug-ins: Qt's report, and its advice
    // to reinstall, are right there.
    QTest::newRow("no plug-ins, an X server in reach")
        << QStringList() << QStringList() << QStringLiteral("x11") << true;
    QTest::newRow("no plug-ins, a Wayland compositor in reach")
        << QStringList() << QStringList() << QStringLiteral("wayland") << true;
}

void TestNoDisplay::leftToQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, settings);
    QFETCH(QString, desktop);
    QFETCH(bool, withoutPlugins);

    Start start{arguments, settings, false, withoutPlugins};
    // Only the socket needs to be there: no plug-in is left to speak to it.
    QLocalServer compositor;
    if (desktop == QLatin1String("wayland")) {
        QVERIFY2(compositor.listen(m_runtimeDir.filePath(QStringLiteral("hourwise-listening"))),
                 qPrintable(compositor.errorString()));
        start.settings << QStringLiteral("WAYLAND_DISPLAY=hourwise-listening");
    } else if (desktop == QLatin1String("x11")) {
        start.settings << QStringLiteral("DISPLAY=") + m_display;
    }

    // Qt aborts here by its own choice; its core dump is of no interest.
    const Outcome outcome = run(start, m_runtimeDir.path());
    QVERIFY2(outcome.err.contains(QtReport), outcome.err.constData());
    QVERIFY2(!outcome.err.contains(OurLine), outcome.err.constData());
    QVERIFY(outcome.status != QProcess::NormalExit || outcome.code != 0);
}

// With a desktop in reach the start goes on as before: an unknown option gets Qt's message and
// status 1.
void TestNoDisplay::unknownOptionWithADesktop()
{
    Start start;
    start.arguments = QStringList{QStringLiteral("--bogus")};
    start.settings = QStringList{QStringLiteral("DISPLAY=") + m_display};
    const Outcome outcome = run(start, m_runtimeDir.path());
    QCOMPARE(outcome.err, QByteArray("Hourwise: Unknown option 'bogus'.\n"));
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.coreFiles, QStringList());
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
