// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutWindowDriver.h"
#include "AccessibleFactory.h"
#include "AppIcon.h"
#include "Fonts.h"
#include "ModalDialogWatcher.h"
#include "UrlCatcher.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <memory>

class TestTfrmAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowSettings();
    void layout_data();
    void layout();
    void iconShowsTheWindowBackground();
    void onlyOkTakesTheFocus();
    void placedOverTheOwner_data();
    void placedOverTheOwner();
    void hoveringUnderlinesALink_data();
    void hoveringUnderlinesALink();
    void clickingALinkOpensItsAddress_data();
    void clickingALinkOpensItsAddress();
    void failedOpenReportsNothing();
    void escapeDoesNothing();
    void everyCloseFreesTheWindow_data();
    void everyCloseFreesTheWindow();

private:
    // Opens the window the way the main window does and runs `whileOpen` inside the modal
    // showing, once the window is active; `whileOpen` should close the window. Returns
    // exec()'s result.
    int openModal(const std::function<void(AboutWindowDriver &)> &whileOpen);

    std::unique_ptr<QWidget> m_owner;
    UrlCatcher m_catcher;
    QList<ModalDialogWatcher::Seen> m_seen;
    bool m_referenceCleared = false; // frmAbout was null when the opener's exec() returned
    QStringList m_handlers;          // the handlers the window announced, in order
};

void TestTfrmAbout::initTestCase()
{
    AccessibleFactory::install(); // as the program does at start-up
}

void TestTfrmAbout::init()
{
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral("Hourwise"));
    m_owner->setGeometry(150, 100, 492, 442);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_catcher.urls.clear();
    m_seen.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
}

void TestTfrmAbout::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    m_owner.reset();
}

int TestTfrmAbout::openModal(const std::function<void(AboutWindowDriver &)> &whileOpen)
{
    ModalDialogWatcher watcher;
    watcher.setAction([&](QWidget *modal) {
        auto *about = qobject_cast<TfrmAbout *>(modal);
        if (about && QTest::qWaitForWindowActive(about)) {
            AboutWindowDriver driver(about);
            whileOpen(driver);
        }
        // A failed check inside whileOpen returns early: close the window all the same.
        if (modal->isVisible())
            modal->close();
    });
    frmAbout = new TfrmAbout(m_owner.get());
    m_handlers.clear();
    connect(frmAbout, &TfrmAbout::handlerInvoked, this, [this](const QString &name) { m_handlers << name; });
    const int result = frmAbout->exec();
    m_referenceCleared = frmAbout == nullptr;
    // As the opener does: free whatever is still referenced (normally nothing).
    delete frmAbout;
    frmAbout = nullptr;
    m_seen = watcher.seen;
    return result;
}

void TestTfrmAbout::windowSettings()
{
    TfrmAbout window(m_owner.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("About"));
    QCOMPARE(window.size(), QSize(359, 169));
    QCOMPARE(window.minimumSize(), QSize(359, 169));
    QCOMPARE(window.maximumSize(), QSize(359, 169));
    QCOMPARE(window.font(), Fonts::verdana(11));

    const Qt::WindowFlags flags = window.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(window.parentWidget(), m_owner.get());
}

void TestTfrmAbout::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("fixedSize"); // invalid: sized to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");

    const QFont window = Fonts::verdana(11);
    const QSize toText;
    QTest::newRow("Label1") << "Label1" << QPoint(64, 14) << toText << "Hourwise" << Fonts::verdana(15, true);
    QTest::newRow("Image1") << "Image1" << QPoint(12, 20) << QSize(32, 32) << QString() << window;
    QTest::newRow("Label2") << "Label2" << QPoint(64, 32) << toText << "Version 1.0" << window;
    QTest::newRow("Label3") << "Label3" << QPoint(64, 46) << toText
                            << QStringLiteral("Copyright © 2026 The Hourwise developers") << window;
    QTest::newRow("Label4") << "Label4" << QPoint(64, 80) << toText << "Contact info:" << window;
    QTest::newRow("JvHotLink1") << "JvHotLink1" << QPoint(151, 80) << toText << "hourwise@example.org" << window;
    QTest::newRow("Label8") << "Label8" << QPoint(64, 98) << toText << "Website: " << window;
    QTest::newRow("JvHotLink2") << "JvHotLink2" << QPoint(151, 98) << toText << "https://hourwise.example.org/"
                                << window;
    QTest::newRow("Button1") << "Button1" << QPoint(142, 136) << QSize(75, 25) << "OK" << window;
}

void TestTfrmAbout::layout()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QSize, fixedSize);
    QFETCH(QString, text);
    QFETCH(QFont, font);

    TfrmAbout window(m_owner.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *control = TestInput::child<QWidget>(&window, name);
    QCOMPARE(control->parentWidget(), &window);
    QCOMPARE(control->pos(), position);
    QVERIFY(control->isVisible());
    QVERIFY(window.rect().contains(control->geometry()));

    QString shown;
    if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *button = qobject_cast<QPushButton *>(control))
        shown = button->text();
    QCOMPARE(shown, text);

    if (fixedSize.isValid()) {
        QCOMPARE(control->size(), fixedSize);
    } else {
        // Sized to its text, on one line, with nothing cut off.
        const QFontMetrics metrics(control->font());
        QCOMPARE(control->size(), control->sizeHint());
        QVERIFY(control->width() >= metrics.horizontalAdvance(text));
        QVERIFY(control->height() >= metrics.height());
        QVERIFY(control->height() < 2 * metrics.lineSpacing());
    }
    if (!text.isEmpty())
        QCOMPARE(control->font(), font);
}

void TestTfrmAbout::iconShowsTheWindowBackground()
{
    TfrmAbout window(m_owner.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPixmap icon = AboutWindowDriver(&window).Image1->pixmap();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.toImage(), AppIcon::pixmap(32).toImage());

    // The icon's corners are transparent, so the window's own background shows there; the
    // coins are gold.
    const QImage shot = window.grab().toImage();
    const QColor background = window.palette().color(QPalette::Window);
    QCOMPARE(shot.pixelColor(12, 20), background);
    QCOMPARE(shot.pixelColor(12 + 31, 20), background);
    int gold = 0;
    for (int y = 20; y < 52; ++y) {
        for (int x = 12; x < 44; ++x) {
            const QColor c = shot.pixelColor(x, y);
            gold += c.red() > 200 && c.green() > 150 && c.blue() < 120;
        }
    }
    QVERIFY2(gold > 100, qPrintable(QStringLiteral("%1 gold pixels").arg(gold)));

    // A screen reader says what it shows.
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(AboutWindowDriver(&window).Image1);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Hourwise icon: a pile of gold coins"));
}

void TestTfrmAbout::onlyOkTakesTheFocus()
{
    // Names, not pointers: the window is gone once the modal showing has ended.
    QString focusOnOpening;
    QStringList focusable;
    QString focusAfterTab;
    openModal([&](AboutWindowDriver &w) {
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        focusOnOpening = QApplication::focusWidget()->objectName();
        for (QWidget *child : w.window->findChildren<QWidget *>())
            if (child->focusPolicy() != Qt::NoFocus)
                focusable << child->objectName();
        // Tab finds nowhere else to go.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        w.Button1->click();
    });
    QCOMPARE(focusOnOpening, QStringLiteral("Button1"));
    QCOMPARE(focusable, QStringList{QStringLiteral("Button1")});
    QCOMPARE(focusAfterTab, QStringLiteral("Button1"));
}

void TestTfrmAbout::placedOverTheOwner_data()
{
    QTest::addColumn<QRect>("ownerGeometry");
    QTest::addColumn<bool>("clampedToZero");

    QTest::newRow("over a main window") << QRect(150, 100, 492, 442) << false;
    QTest::newRow("odd size difference") << QRect(201, 77, 493, 441) << false;
    QTest::newRow("owner smaller, at the corner") << QRect(10, 10, 200, 60) << true;
}

void TestTfrmAbout::placedOverTheOwner()
{
    QFETCH(QRect, ownerGeometry);
    QFETCH(bool, clampedToZero);
    m_owner->setGeometry(ownerGeometry);
    QTRY_COMPARE(m_owner->geometry(), ownerGeometry);

    QRect ownerFrame;
    QRect aboutFrame;
    openModal([&](AboutWindowDriver &w) {
        ownerFrame = m_owner->frameGeometry();
        aboutFrame = w.window->frameGeometry();
        w.window->close();
    });
    QCOMPARE(aboutFrame.topLeft(), WindowPlacement::centreOver(ownerFrame, aboutFrame.size()));
    if (clampedToZero)
        QCOMPARE(aboutFrame.topLeft(), QPoint(0, 0));
    else
        QVERIFY(ownerFrame.contains(aboutFrame));
}

void TestTfrmAbout::hoveringUnderlinesALink_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("e-mail link") << "JvHotLink1";
    QTest::newRow("web link") << "JvHotLink2";
}

void TestTfrmAbout::hoveringUnderlinesALink()
{
    QFETCH(QString, name);
    bool underlinedOver = false;
    bool underlinedAfter = true;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    QFont hotFont;
    openModal([&](AboutWindowDriver &w) {
        auto *link = TestInput::child<LinkLabel>(w.window, name);
        // Moves go to the About window itself: the owner lies underneath it, and the
        // offscreen cursor would hand a plain cursor move to the first window it finds.
        QWindow *window = w.window->windowHandle();
        // The pointer comes in over a bare corner of the window first, as a real one would.
        QTest::mouseMove(window, QPoint(2, 2));
        const QPoint off = w.Label2->geometry().center();
        QTest::mouseMove(window, off);
        QVERIFY(!link->isHot());
        QTest::mouseMove(window, link->geometry().center());
        QTRY_VERIFY(link->isHot());
        underlinedOver = link->font().underline();
        hotFont = link->font();
        cursor = link->cursor().shape();
        QTest::mouseMove(window, off);
        QTRY_VERIFY(!link->isHot());
        underlinedAfter = link->font().underline();
        w.window->close();
    });
    QVERIFY(underlinedOver);
    QVERIFY(!underlinedAfter);
    QCOMPARE(cursor, Qt::PointingHandCursor);
    QFont expected = Fonts::verdana(11);
    expected.setUnderline(true);
    QCOMPARE(hotFont, expected);
}

void TestTfrmAbout::clickingALinkOpensItsAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("screenReader"); // pressed as a screen reader presses it, not clicked
    QTest::addColumn<QString>("expectedUrl");
    QTest::newRow("e-mail link") << "JvHotLink1" << false << "mailto:hourwise@example.org";
    QTest::newRow("web link") << "JvHotLink2" << false << "https://hourwise.example.org/";
    QTest::newRow("e-mail link, screen reader") << "JvHotLink1" << true << "mailto:hourwise@example.org";
    QTest::newRow("web link, screen reader") << "JvHotLink2" << true << "https://hourwise.example.org/";
}

void TestTfrmAbout::clickingALinkOpensItsAddress()
{
    QFETCH(QString, name);
    QFETCH(bool, screenReader);
    QFETCH(QString, expectedUrl);
    QString shownText;
    bool stayedOpen = false;
    openModal([&](AboutWindowDriver &w) {
        auto *link = TestInput::child<LinkLabel>(w.window, name);
        shownText = link->text();
        if (screenReader) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(accessible->role(), QAccessible::Link);
            QCOMPARE(accessible->text(QAccessible::Name), shownText);
            QVERIFY(!accessible->state().focusable); // the tab chain stays OK alone
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        }
        QTest::qWait(50);
        stayedOpen = w.window->isVisible() && frmAbout == w.window;
        w.window->close();
    });
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.first().toString(QUrl::FullyEncoded), expectedUrl);
    // The address opened is the one shown (behind "mailto:" for the e-mail link).
    QVERIFY(expectedUrl.endsWith(shownText));
    QVERIFY(stayedOpen);
}

void TestTfrmAbout::failedOpenReportsNothing()
{
    // Without a URL handler the offscreen platform has no desktop to open anything with;
    // elsewhere a real mail program or browser would start.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("needs the offscreen platform, where opening a link fails");
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QTest::ignoreMessage(QtWarningMsg,
                         "This plugin does not support QPlatformServices::openUrl() for "
                         "'mailto:hourwise@example.org'.");
    QTest::ignoreMessage(QtWarningMsg,
                         "This plugin does not support QPlatformServices::openUrl() for "
                         "'https://hourwise.example.org/'.");

    bool stayedOpen = false;
    QStringList textsAfter;
    openModal([&](AboutWindowDriver &w) {
        QTest::mouseClick(w.JvHotLink1, Qt::LeftButton, {}, w.JvHotLink1->rect().center());
        QTest::mouseClick(w.JvHotLink2, Qt::LeftButton, {}, w.JvHotLink2->rect().center());
        QTest::qWait(200);
        stayedOpen = w.window->isVisible() && frmAbout == w.window && QApplication::activeModalWidget() == w.window;
        textsAfter << w.JvHotLink1->text() << w.JvHotLink2->text();
        w.window->close();
    });
    QVERIFY(stayedOpen);
    // The About window itself is the only modal window that appeared.
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen.first().className, QStringLiteral("TfrmAbout"));
    QCOMPARE(textsAfter, QStringList({"hourwise@example.org", "https://hourwise.example.org/"}));
}

void TestTfrmAbout::escapeDoesNothing()
{
    bool openAfterEscape = false;
    QString focusAfterEscape;
    const int result = openModal([&](AboutWindowDriver &w) {
        QTRY_COMPARE(QApplication::focusWidget(), w.Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(w.window, Qt::Key_Escape);
        QTest::qWait(50);
        openAfterEscape = w.window->isVisible() && frmAbout == w.window;
        focusAfterEscape = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        w.Button1->click();
    });
    QVERIFY(openAfterEscape);
    QCOMPARE(focusAfterEscape, QStringLiteral("Button1"));
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestTfrmAbout::everyCloseFreesTheWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("handlers");
    const QStringList byOk{"Button1Click", "FormClose"};
    QTest::newRow("OK clicked") << "click" << byOk;
    QTest::newRow("Enter on OK") << "enter" << byOk;
    QTest::newRow("Return on OK") << "return" << byOk;
    QTest::newRow("Space on OK") << "space" << byOk;
    QTest::newRow("close box or Alt+F4") << "window system" << QStringList{"FormClose"};
    // Where no window manager takes Alt+F4 first, as the Calendar and the calculator do.
    QTest::newRow("Alt+F4 reaching the window") << "alt+f4" << QStringList{"FormClose"};
    QTest::newRow("close()") << "close" << QStringList{"FormClose"};
}

void TestTfrmAbout::everyCloseFreesTheWindow()
{
    QFETCH(QString, how);
    QFETCH(QStringList, handlers);
    QPointer<TfrmAbout> window;
    bool referencedWhileOpen = false;
    bool closedByIt = false;
    const int result = openModal([&](AboutWindowDriver &w) {
        window = w.window;
        referencedWhileOpen = frmAbout == w.window;
        QTRY_COMPARE(QApplication::focusWidget(), w.Button1);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(w.Button1, Qt::LeftButton);
        } else if (how == QLatin1String("enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (how == QLatin1String("return")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (how == QLatin1String("space")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        } else if (how == QLatin1String("window system")) {
            // What the window manager's close request (close box, Alt+F4) delivers.
            QCloseEvent request;
            QCoreApplication::sendEvent(w.window->windowHandle(), &request);
        } else if (how == QLatin1String("alt+f4")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        } else {
            w.window->close();
        }
        closedByIt = !w.window->isVisible();
    });
    QVERIFY(referencedWhileOpen);
    QVERIFY2(closedByIt, "still open: the test's own fallback closed it");
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_handlers, handlers);
    QVERIFY(m_referenceCleared);
    // Freed once the event loop runs again.
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(TestTfrmAbout)
#include "tst_tfrmabout.moc"
