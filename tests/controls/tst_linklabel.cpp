// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"
#include "LinkLabel.h"

#include "Fonts.h"
#include "ModalDialogWatcher.h"
#include "ShownLinkLabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QTest>
#include <QUrl>
#include <memory>

// Checks a clickable link label on a visible host widget: its font as the mouse comes and goes,
// its colour against the window behind it, and which clicks open its url. init() puts the link up
// and cleanup() takes it down around each row, so a test finds m_host, m_link and m_catcher from
// the second base ready for use. The font tests send mouse moves or bare events and read isHot()
// and font(), the colour tests read pixels from a grab of the host, and the click tests count the
// urls that reach m_catcher. QObject has to stay the first base, as moc requires.
class TestLinkLabel : public QObject, public ShownLinkLabel
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hotTrackingFollowsTheMouse_data();
    void hotTrackingFollowsTheMouse();
    void repeatedEnterOrLeaveKeepsTheNormalFont();
    void drawsBlueTextOnItsParentsBackground();
    void takesAColourThatReads_data();
    void takesAColourThatReads();
    void clickOpensItsOwnUrl_data();
    void clickOpensItsOwnUrl();
    void failedOpenReportsNothing();
};

void TestLinkLabel::init()
{
    // If this fails, Qt Test does not run the test function for that row, so the tests need not
    // check that the link exists.
    QVERIFY(showLink());
}

void TestLinkLabel::cleanup()
{
    hideLink();
}

void TestLinkLabel::hotTrackingFollowsTheMouse_data()
{
    QTest::addColumn<bool>("ownHotFont");
    QTest::newRow("default hot-track font") << false;
    QTest::newRow("hot-track font of its own") << true;
}

void TestLinkLabel::hotTrackingFollowsTheMouse()
{
    QFETCH(bool, ownHotFont);
    // The font the link must take under the mouse when none was set: the same Verdana 11,
    // underlined.
    QFont expectedHot = Fonts::verdana(11);
    expectedHot.setUnderline(true);
    if (ownHotFont) {
        expectedHot = Fonts::verdana(12, true);
        expectedHot.setUnderline(true);
        m_link->setHotTrackFont(expectedHot);
    }
    // Read after setHotTrackFont(), so this also shows that setting the hot font leaves the
    // resting font without an underline.
    const QFont normal = m_link->font();
    QVERIFY(!normal.underline());

    // Starts with the mouse on the host and off the link, so that the next move really enters the
    // link.
    QTest::mouseMove(m_host.get(), QPoint(5, 5));
    QVERIFY(!m_link->isHot());

    QTest::mouseMove(m_link, m_link->rect().center());
    // The enter event may arrive later through the event loop, hence the polling.
    QTRY_VERIFY(m_link->isHot());
    QCOMPARE(m_link->font(), expectedHot);
    QVERIFY(m_link->font().underline());
    QCOMPARE(m_link->cursor().shape(), Qt::PointingHandCursor);

    // Moving about on the link changes nothing.
    QTest::mouseMove(m_link, QPoint(1, 1));
    QCOMPARE(m_link->font(), expectedHot);

    QTest::mouseMove(m_host.get(), QPoint(5, 5));
    QTRY_VERIFY(!m_link->isHot());
    QCOMPARE(m_link->font(), normal);
    QVERIFY(!m_link->font().underline());

    // And again: the second visit behaves like the first.
    QTest::mouseMove(m_link, m_link->rect().center());
    QTRY_VERIFY(m_link->isHot());
    QCOMPARE(m_link->font(), expectedHot);
    // Leaves towards another part of the host than the first time.
    QTest::mouseMove(m_host.get(), QPoint(290, 90));
    QTRY_VERIFY(!m_link->isHot());
    QCOMPARE(m_link->font(), normal);
}

void TestLinkLabel::repeatedEnterOrLeaveKeepsTheNormalFont()
{
    const QFont normal = m_link->font();
    const QPointF at(m_link->rect().center());
    // QEnterEvent wants a local, a window and a global position. The local one serves for the
    // first two below.
    const QPointF global(m_link->mapToGlobal(at.toPoint()));

    // A leave without an enter first leaves the font alone.
    QEvent leave(QEvent::Leave);
    // The events are sent straight to the link, without moving the mouse, because a real mouse
    // would not produce two enters or a lone leave.
    QCoreApplication::sendEvent(m_link, &leave);
    QCOMPARE(m_link->font(), normal);
    QVERIFY(!m_link->isHot());

    // A second enter must not save the hot font as the one to come back to.
    QEnterEvent enter(at, at, global);
    QCoreApplication::sendEvent(m_link, &enter);
    QEnterEvent enterAgain(at, at, global);
    QCoreApplication::sendEvent(m_link, &enterAgain);
    QVERIFY(m_link->font().underline());

    QEvent leaveAgain(QEvent::Leave);
    // One leave is enough after two enters: they are not counted against each other.
    QCoreApplication::sendEvent(m_link, &leaveAgain);
    QCOMPARE(m_link->font(), normal);
    QVERIFY(!m_link->font().underline());
}

void TestLinkLabel::drawsBlueTextOnItsParentsBackground()
{
    const QColor background = m_host->palette().color(QPalette::Window);
    // The host is grabbed and cut to the link's place, so the picture has the parent's background
    // wherever the link paints nothing.
    const QImage image = m_host->grab(m_link->geometry()).toImage();
    QCOMPARE(image.pixelColor(0, 0), background);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), background);

    // Every pixel is the background, pure blue, or an anti-aliased blend of the two.
    int blue = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The share of blue in the pixel, read from red because pure blue has none: 0 is
            // background, 1 is full blue. With a background of 239, red 120 gives about 0.5, so
            // green should be near 120 and blue near 247. The background needs some red, or the
            // division has no meaning.
            const double ink = 1.0 - double(c.red()) / background.red();
            const auto blend = [ink](int from, int to) { return from + ink * (to - from); };
            // Three steps per channel allow for rounding in the blend.
            const bool onTheLine = qAbs(c.green() - blend(background.green(), 0)) <= 3
                && qAbs(c.blue() - blend(background.blue(), 255)) <= 3;
            if (!onTheLine)
                ++other;
            else if (ink > 0.9)
                ++blue;
        }
    }
    QVERIFY2(blue > 10, qPrintable(QStringLiteral("%1 blue pixels").arg(blue)));
    // A single pixel off the line fails the test, such as the coloured fringe of sub-pixel text
    // smoothing.
    QCOMPARE(other, 0);
}

void TestLinkLabel::takesAColourThatReads_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("expected"); // invalid: a colour between link and window text

    // The palette's own link colour is passed over here: pure blue has about 7.5:1 on this grey,
    // above the 7:1 that the test asks for below.
    QTest::newRow("blue reads on light grey")
        << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::blue);
    // Blue has only about 2.4:1 on black, while yellow has more than 19:1, so the palette's link
    // colour is taken as it is.
    QTest::newRow("black window: the palette's yellow link")
        << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::yellow) << QColor(Qt::yellow);
    // The link colour has about 3.5:1 on this window, too little, so a lighter colour must come
    // out. Its exact value is left open, marked by the invalid QColor.
    QTest::newRow("dark grey window, pale blue link: brightened")
        << QColor(0x32, 0x32, 0x32) << QColor(0xf0, 0xf0, 0xf0) << QColor(0x30, 0x8c, 0xc6) << QColor();
}

void TestLinkLabel::takesAColourThatReads()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, link);
    QFETCH(QColor, expected);

    // The window's colours change while the link is shown, as when the desktop theme changes.
    QPalette palette = m_host->palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Link, link);
    // Set on the host only; the link has to pick the change up from its parent.
    m_host->setPalette(palette);

    const QColor shown = m_link->palette().color(QPalette::WindowText);
    if (expected.isValid()) {
        QCOMPARE(shown, expected);
    } else {
        // For the open case the colour must reach 7:1 and still differ from plain text, so falling
        // back to the window text does not pass.
        QVERIFY2(Contrast::ratio(shown.rgb(), window.rgb()) >= 7.0, qPrintable(shown.name()));
        QVERIFY(shown != windowText);
    }
    // What is drawn is that colour.
    const QImage image = m_host->grab(m_link->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    bool found = false;
    // Stops at the first exact match. Blended edge pixels don't match, so at least one pixel must
    // have the full colour.
    for (int y = 0; y < image.height() && !found; ++y) {
        for (int x = 0; x < image.width() && !found; ++x)
            found = image.pixel(x, y) == shown.rgb();
    }
    QVERIFY(found);
}

void TestLinkLabel::clickOpensItsOwnUrl_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releaseOnLink");
    QTest::addColumn<int>("opened");

    QTest::newRow("left click") << Qt::LeftButton << true << 1;
    QTest::newRow("right click") << Qt::RightButton << true << 0;
    QTest::newRow("middle click") << Qt::MiddleButton << true << 0;
    // Dragging off before letting go cancels the click, as it does on a button.
    QTest::newRow("press on the link, release off it") << Qt::LeftButton << false << 0;
}

void TestLinkLabel::clickOpensItsOwnUrl()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releaseOnLink);
    QFETCH(int, opened);

    // The caption is only what the user reads; the url alone is what gets opened.
    const QString url = QStringLiteral("hourwise-test:someone@example.org?subject=Hi%20there");
    m_link->setUrl(url);
    QCOMPARE(m_link->url(), url);

    QTest::mousePress(m_link, button, {}, m_link->rect().center());
    // Negative coordinates lie above and to the left of the link. The release is still sent to the
    // link, as it would be while the button is held.
    const QPoint releaseAt = releaseOnLink ? m_link->rect().center() : QPoint(-20, -20);
    QTest::mouseRelease(m_link, button, {}, releaseAt);

    QCOMPARE(m_catcher.urls.size(), opened);
    // FullyEncoded keeps the %20; the default form of toString() would turn it into a space and
    // the comparison would fail.
    if (opened)
        QCOMPARE(m_catcher.urls.first().toString(QUrl::FullyEncoded), url);

    // Clicking again opens again.
    if (opened) {
        // Close to the corner, so the whole label takes clicks and not just its middle.
        QTest::mouseClick(m_link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(m_catcher.urls.size(), 2);
    }
    QVERIFY(m_link->isVisible());
}

void TestLinkLabel::failedOpenReportsNothing()
{
    // A scheme that m_catcher does not receive, so the request goes on to the platform, which has
    // nothing to open it with.
    m_link->setUrl(QStringLiteral("hourwise-nowhere:nothing-handles-this"));
    const QString textBefore = m_link->text();
    // Without a desktop session the platform can only warn on its own log; that warning is the
    // evidence that the open was attempted and failed.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::ignoreMessage(QtWarningMsg,
                             "This plugin does not support QPlatformServices::openUrl() for "
                             "'hourwise-nowhere:nothing-handles-this'.");

    ModalDialogWatcher watcher;
    QTest::mouseClick(m_link, Qt::LeftButton, {}, m_link->rect().center());
    // Leaves time for a message box that would come up late, before the watcher is asked whether
    // it saw one.
    QTest::qWait(200);

    QVERIFY(watcher.seen.isEmpty());
    QVERIFY(m_catcher.urls.isEmpty());
    QVERIFY(m_link->isVisible());
    QCOMPARE(m_link->text(), textBefore);
}

QTEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
