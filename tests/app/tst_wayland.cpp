// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program native on Wayland: wayland-session.sh runs this inside a headless weston with
// QT_QPA_PLATFORM=wayland. The main window shows whole on the compositor's screen at 492 x 442,
// typed keys reach the focused field, a maximise changes nothing, and Exit ends the event loop
// with 0. Any warning fails the test; the script checks that nothing else reaches stderr.
#include "AppIcon.h"
#include "MainWindowDriver.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <memory>

namespace {

// Where `part` appears pixel for pixel in `whole`; (-1, -1) when it does not.
QPoint findIn(const QImage &whole, const QImage &part)
{
    const int rowBytes = part.width() * 4;
    for (int y = 0; y + part.height() <= whole.height(); ++y) {
        for (int x = 0; x + part.width() <= whole.width(); ++x) {
            bool same = true;
            for (int row = 0; row < part.height() && same; ++row)
                same = std::memcmp(whole.constScanLine(y + row) + x * 4, part.constScanLine(row), rowBytes) == 0;
            if (same)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

// The compositor's whole screen, taken with weston's own screenshot client.
QImage screenshot()
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QImage();
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return QImage();
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    if (shots.size() != 1)
        return QImage();
    return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsNatively();
    void windowShowsWholeOnTheScreen();
    void typedKeysReachTheFocusedField();
    void maximisingChangesNothing();
    void exitEndsWithZero();

private:
    void showAndWait();
    void activate();

    std::unique_ptr<MainWindowDriver> m_main;
};

void TestWayland::initTestCase()
{
    // Set up as the program's entry does.
    QApplication::setWindowIcon(AppIcon::icon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Hourwise"));
}

void TestWayland::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_main = std::make_unique<MainWindowDriver>(MainWindowDriver::Start::Built);
}

void TestWayland::cleanup()
{
    m_main.reset();
}

void TestWayland::showAndWait()
{
    m_main->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main->window.get()));
}

// A headless compositor has no seat, so it never activates a window (and Qt's own wait for
// that warns); the window is made active as a click on it would.
void TestWayland::activate()
{
    QApplication::setActiveWindow(m_main->window.get());
    QTRY_VERIFY(m_main->window->isActiveWindow());
}

void TestWayland::runsNatively()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TestWayland::windowShowsWholeOnTheScreen()
{
    showAndWait();
    QCOMPARE(m_main->window->size(), QSize(492, 442));
    QCOMPARE(m_main->window->windowHandle()->size(), QSize(492, 442));

    // The compositor places the window; wherever that is, the whole client area is on its
    // screen as the window draws it. Without a seat nothing is active, so no cursor blinks.
    const QImage drawn = m_main->window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPoint at(-1, -1);
    QImage screen;
    for (int attempt = 0; attempt < 20 && at.x() < 0; ++attempt) {
        QTest::qWait(100);
        screen = screenshot();
        QVERIFY2(!screen.isNull(), "weston-screenshooter took no picture");
        at = findIn(screen, drawn);
    }
    QVERIFY2(at.x() >= 0,
             qPrintable(QStringLiteral("the window's 492 x 442 pixels are not on the %1 x %2 screen")
                            .arg(screen.width())
                            .arg(screen.height())));
    qInfo("client area at %d, %d of the %d x %d screen", at.x(), at.y(), screen.width(), screen.height());
}

void TestWayland::typedKeysReachTheFocusedField()
{
    showAndWait();
    // Nor does it send keys: they come from the test.
    activate();
    QCOMPARE(QApplication::focusWidget(), m_main->tpFrom);
    m_main->type(m_main->edSalRate, QStringLiteral("20"));
    m_main->tab();
    QCOMPARE(m_main->edGross->value(), qint64(160 * 10000));
    QCOMPARE(m_main->edNetWork->value(), qint64(800 * 10000));
}

void TestWayland::maximisingChangesNothing()
{
    showAndWait();
    // What the maximise button of Qt's own title bar does.
    m_main->window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTest::qWait(500);
    QTRY_VERIFY(!(m_main->window->windowHandle()->windowStates() & Qt::WindowMaximized));
    QTRY_COMPARE(m_main->window->windowHandle()->size(), QSize(492, 442));
    QCOMPARE(m_main->window->size(), QSize(492, 442));
}

void TestWayland::exitEndsWithZero()
{
    showAndWait();
    activate();
    QTimer failsafe;
    failsafe.setSingleShot(true);
    connect(&failsafe, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    failsafe.start(10000);
    QTimer::singleShot(0, m_main->window.get(), [this] { QTest::mouseClick(m_main->Button6, Qt::LeftButton); });
    const int exitCode = QApplication::exec();
    failsafe.stop();
    QCOMPARE(exitCode, 0);
    QVERIFY(!m_main->window->isVisible());
    QCOMPARE(frmMain, nullptr);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
