// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The line for a start with no desktop, and when it stands in for Qt's own report.
#include "NoDisplayNotice.h"

#include <QTest>

namespace {

// "NAME=value" pairs as an environment; nothing of the test's own environment leaks in.
QProcessEnvironment environmentOf(const QStringList &assignments)
{
    QProcessEnvironment environment;
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        environment.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return environment;
}

} // namespace

class TestNoDisplayNotice : public QObject
{
    Q_OBJECT

private slots:
    void line_data();
    void line();
    void applies_data();
    void applies();
};

void TestNoDisplayNotice::line_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("line");

    const QString start = QStringLiteral("hourwise: cannot open a display: no X11 or Wayland desktop is reachable");
    QTest::newRow("neither variable") << QStringLiteral("hourwise") << QStringList()
                                      << start + QStringLiteral(" (DISPLAY and WAYLAND_DISPLAY are not set)");
    QTest::newRow("both empty count as not set")
        << QStringLiteral("hourwise") << QStringList{QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY=")}
        << start + QStringLiteral(" (DISPLAY and WAYLAND_DISPLAY are not set)");
    QTest::newRow("DISPLAY") << QStringLiteral("hourwise") << QStringList{QStringLiteral("DISPLAY=:999")}
                             << start + QStringLiteral(" (DISPLAY=:999 does not answer)");
    QTest::newRow("DISPLAY, WAYLAND_DISPLAY empty")
        << QStringLiteral("hourwise")
        << QStringList{QStringLiteral("DISPLAY=localhost:10.0"), QStringLiteral("WAYLAND_DISPLAY=")}
        << start + QStringLiteral(" (DISPLAY=localhost:10.0 does not answer)");
    QTest::newRow("WAYLAND_DISPLAY") << QStringLiteral("hourwise")
                                     << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-9")}
                                     << start + QStringLiteral(" (WAYLAND_DISPLAY=wayland-9 does not answer)");
    QTest::newRow("both") << QStringLiteral("hourwise")
                          << QStringList{QStringLiteral("DISPLAY=:999"), QStringLiteral("WAYLAND_DISPLAY=wayland-9")}
                          << start + QStringLiteral(" (DISPLAY=:999 and WAYLAND_DISPLAY=wayland-9 do not answer)");
    QTest::newRow("the program as it was called")
        << QStringLiteral("hourwise-1.0") << QStringList()
        << QStringLiteral("hourwise-1.0: cannot open a display: no X11 or Wayland desktop is reachable"
                          " (DISPLAY and WAYLAND_DISPLAY are not set)");
    // Values are shown as they are, however they are written.
    QTest::newRow("beyond ASCII and the 16-bit range")
        << QStringLiteral("hourwise") << QStringList{QStringLiteral("WAYLAND_DISPLAY=wäyland-\U0001D11E")}
        << start + QStringLiteral(" (WAYLAND_DISPLAY=wäyland-\U0001D11E does not answer)");
    QTest::newRow("place markers in the values stay as typed")
        << QStringLiteral("hourwise") << QStringList{QStringLiteral("DISPLAY=%2"), QStringLiteral("WAYLAND_DISPLAY=%1")}
        << start + QStringLiteral(" (DISPLAY=%2 and WAYLAND_DISPLAY=%1 do not answer)");
    // One line, whatever the variables hold, and no terminal escapes let through.
    QTest::newRow("line break and escape in a value")
        << QStringLiteral("hourwise") << QStringList{QStringLiteral("DISPLAY=:1\nx\x1b[2J")}
        << start + QStringLiteral(" (DISPLAY=:1?x?[2J does not answer)");
}

void TestNoDisplayNotice::line()
{
    QFETCH(QString, program);
    QFETCH(QStringList, environment);
    QFETCH(QString, line);
    QCOMPARE(NoDisplayNotice::line(program, environmentOf(environment)), line);
}

void TestNoDisplayNotice::applies_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("applies");

    const QString program = QStringLiteral("hourwise");
    QTest::newRow("plain start") << QStringList{program} << QStringList() << true;
    QTest::newRow("display variables do not matter")
        << QStringList{program}
        << QStringList{QStringLiteral("DISPLAY=:0"), QStringLiteral("WAYLAND_DISPLAY=wayland-0")} << true;
    QTest::newRow("QT_QPA_PLATFORM") << QStringList{program} << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
                                     << false;
    QTest::newRow("QT_QPA_PLATFORM empty")
        << QStringList{program} << QStringList{QStringLiteral("QT_QPA_PLATFORM=")} << true;
    QTest::newRow("-platform") << QStringList{program, QStringLiteral("-platform"), QStringLiteral("wayland")}
                               << QStringList() << false;
    QTest::newRow("--platform") << QStringList{program, QStringLiteral("--platform"), QStringLiteral("xcb")}
                                << QStringList() << false;
    QTest::newRow("-display") << QStringList{program, QStringLiteral("-display"), QStringLiteral(":1")} << QStringList()
                              << false;
    QTest::newRow("-platform among other options")
        << QStringList{program, QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("-platform"),
                       QStringLiteral("offscreen")}
        << QStringList() << false;
    // Qt ignores -platform with no value after it, and -platformtheme names no platform.
    QTest::newRow("-platform last, with no value")
        << QStringList{program, QStringLiteral("-platform")} << QStringList() << true;
    QTest::newRow("-platformtheme") << QStringList{program, QStringLiteral("-platformtheme"), QStringLiteral("gtk3")}
                                    << QStringList() << true;
    QTest::newRow("QT_DEBUG_PLUGINS=1") << QStringList{program} << QStringList{QStringLiteral("QT_DEBUG_PLUGINS=1")}
                                        << false;
    QTest::newRow("QT_DEBUG_PLUGINS=0") << QStringList{program} << QStringList{QStringLiteral("QT_DEBUG_PLUGINS=0")}
                                        << true;
    QTest::newRow("QT_DEBUG_PLUGINS empty")
        << QStringList{program} << QStringList{QStringLiteral("QT_DEBUG_PLUGINS=")} << true;
    QTest::newRow("QT_FATAL_WARNINGS=1") << QStringList{program} << QStringList{QStringLiteral("QT_FATAL_WARNINGS=1")}
                                         << false;
    QTest::newRow("QT_FATAL_CRITICALS=1")
        << QStringList{program} << QStringList{QStringLiteral("QT_FATAL_CRITICALS=1")} << false;
}

void TestNoDisplayNotice::applies()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, applies);
    QCOMPARE(NoDisplayNotice::applies(arguments, environmentOf(environment)), applies);
}

QTEST_APPLESS_MAIN(TestNoDisplayNotice)
#include "tst_nodisplaynotice.moc"
