// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// While the guard watches the application's start, Qt's messages wait; once the start has
// succeeded they all come through, in order and as they were. (A start that fails is the
// program's own test, tests/app/tst_nodisplay.)
#include "NoDisplayGuard.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

Q_LOGGING_CATEGORY(lcStart, "hourwise.test.start")

struct Seen
{
    QtMsgType type;
    QByteArray category;
    QString text;
    int line;
};
QList<Seen> seen;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    seen.append({type, QByteArray(context.category), message, context.line});
}

} // namespace

class TestNoDisplayGuard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heldUntilReleased();
    void notHeldWhenThePlatformIsChosen();

private:
    QtMessageHandler m_previous = nullptr;
    QByteArray m_platform;
};

void TestNoDisplayGuard::init()
{
    seen.clear();
    m_previous = qInstallMessageHandler(&record);
    // The test itself runs on the offscreen platform, named on purpose; the guard reads the
    // environment only when it starts watching.
    m_platform = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_QPA_PLATFORM");
}

void TestNoDisplayGuard::cleanup()
{
    NoDisplayGuard::release();
    qInstallMessageHandler(m_previous);
    qputenv("QT_QPA_PLATFORM", m_platform);
}

void TestNoDisplayGuard::heldUntilReleased()
{
    char program[] = "hourwise";
    char *argv[] = {program, nullptr};
    NoDisplayGuard::watch(1, argv, nullptr);

    const int warningLine = __LINE__ + 1;
    qCWarning(lcStart, "first: %s", "a warning");
    qInfo("second: \u00e4 \U0001D11E");
    qCritical("third");
    QVERIFY2(seen.isEmpty(), qPrintable(seen.value(0).text));

    NoDisplayGuard::release();
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).type, QtWarningMsg);
    QCOMPARE(seen.at(0).category, QByteArray("hourwise.test.start"));
    QCOMPARE(seen.at(0).text, QStringLiteral("first: a warning"));
    QCOMPARE(seen.at(1).type, QtInfoMsg);
    QCOMPARE(seen.at(1).category, QByteArray("default"));
    QCOMPARE(seen.at(1).text, QStringLiteral("second: \u00e4 \U0001D11E"));
    QCOMPARE(seen.at(2).type, QtCriticalMsg);
    QCOMPARE(seen.at(2).text, QStringLiteral("third"));
    // Where a message came from survives the wait, for message patterns that show it.
#ifndef QT_NO_MESSAGELOGCONTEXT
    QCOMPARE(seen.at(0).line, warningLine);
#else
    Q_UNUSED(warningLine)
#endif

    // Released, the guard is out of the way.
    qWarning("after");
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.at(3).text, QStringLiteral("after"));
}

void TestNoDisplayGuard::notHeldWhenThePlatformIsChosen()
{
    char program[] = "hourwise";
    char option[] = "-platform";
    char platform[] = "offscreen";
    char *argv[] = {program, option, platform, nullptr};
    NoDisplayGuard::watch(3, argv, nullptr);

    qWarning("straight through");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).text, QStringLiteral("straight through"));
}

QTEST_MAIN(TestNoDisplayGuard)
#include "tst_nodisplayguard.moc"
