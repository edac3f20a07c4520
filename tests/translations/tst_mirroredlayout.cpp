// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arabic and Hebrew texts read from the right, and so does every window under them: each control
// stands where the left-to-right window has it, reflected about the middle of what holds it;
// captions hug the right; fields of digits still read left to right. The calculator keeps its
// face, as calculators in these languages do. The reflection is taken of the same window with the
// same texts laid out left to right, so every control must match to the pixel; the tab order
// keeps its sequence of controls, and a screen reader finds the same objects.
#include "AccessibleFactory.h"
#include "CalculatorDialog.h"
#include "LinkLabel.h"
#include "MainWindowDriver.h"
#include "ModalDialogWatcher.h"
#include "TestInput.h"
#include "TfrmAbout.h"
#include "TfrmCalendar.h"
#include "TfrmMain.h"
#include "UiTranslator.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {

enum class Window { Main, Calculator, Calendar, About };

// A window of the program, opened as its button opens it (without the modal loop) and active.
struct OpenWindow
{
    explicit OpenWindow(Window which)
    {
        switch (which) {
        case Window::Main:
            window = std::make_unique<TfrmMain>();
            frmMain = static_cast<TfrmMain *>(window.get());
            break;
        case Window::Calculator:
            window = std::make_unique<CalculatorDialog>(&owner, 15);
            break;
        case Window::Calendar:
            window = std::make_unique<TfrmCalendar>(&owner);
            break;
        case Window::About:
            window = std::make_unique<TfrmAbout>(&owner);
            break;
        }
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
    }

    ~OpenWindow()
    {
        frmMain = nullptr;
        frmCalendar = nullptr;
        frmAbout = nullptr;
    }

    QWidget owner;
    std::unique_ptr<QWidget> window;
};

// Where a control stands, and the width of what it stands in.
struct Place
{
    QRect rect;
    int containerWidth = 0;
};

QString describe(const QString &name, const QRect &rect)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(name)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QRect mirrored(const Place &place)
{
    return QRect(place.containerWidth - place.rect.x() - place.rect.width(), place.rect.y(), place.rect.width(),
                 place.rect.height());
}

// The side of its box where a control draws its text, by where the ink falls, inside a frame
// `inset` pixels wide: '<' left, '>' right, '=' where the text fills the box (or there is none).
// The text's own direction decides it as much as the alignment does.
QChar inkSide(QWidget *control, int inset)
{
    const QImage image = control->grab().toImage();
    const QRect inside = image.rect().adjusted(inset, inset, -inset, -inset);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.cbegin(), counts.cend()).key();
    int left = inside.right();
    int right = inside.left();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const int leftGap = left - inside.left();
    const int rightGap = inside.right() - right;
    if (left > right || std::abs(leftGap - rightGap) <= 1)
        return u'=';
    return leftGap < rightGap ? u'<' : u'>';
}

// The control that holds the focus, by the name the window gives it (a spin box's focus rests
// in its unnamed line edit).
QString focusedControl()
{
    QWidget *focused = QApplication::focusWidget();
    while (focused && focused->objectName().isEmpty())
        focused = focused->parentWidget();
    return focused ? focused->objectName() : QString();
}

// What a screen reader finds: each object's role and name, depth first.
void collectAccessible(QAccessibleInterface *object, int depth, QStringList *out)
{
    if (!object || depth > 12)
        return;
    out->append(QStringLiteral("%1%2 %3")
                    .arg(QString(depth, u' '))
                    .arg(int(object->role()))
                    .arg(object->text(QAccessible::Name)));
    for (int i = 0; i < object->childCount(); ++i)
        collectAccessible(object->child(i), depth + 1, out);
}

// What a window shows of its layout, read while it is open: the application's direction may
// change afterwards, and its widgets with it.
struct Reading
{
    QMap<QString, Place> places;         // what the window places by hand, by objectName
    QMap<QString, QChar> captions;       // the side each caption is drawn against
    QMap<QString, QString> digits;       // each field of digits: its text, the side it keeps
    QMap<QString, bool> arrowsOnTheLeft; // and, with arrows, where they are
    QStringList leftToRightTexts;        // what reads left to right whatever the window does
    QStringList tabs;
    QStringList accessible;
    QImage picture;
};

Reading read(Window which)
{
    OpenWindow open(which);
    QWidget *window = open.window.get();
    Reading r;
    r.picture = window->grab().toImage();

    QList<QWidget *> containers{window};
    if (auto *footer = window->findChild<QWidget *>(QStringLiteral("JvFooter1"), Qt::FindDirectChildrenOnly))
        containers << footer;
    for (QWidget *container : containers) {
        const QString prefix = container == window ? QString() : container->objectName() + u'/';
        for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->objectName().isEmpty())
                r.places.insert(prefix + child->objectName(), {child->geometry(), container->width()});
        }
    }

    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->window() != window)
            continue;
        if (label->layoutDirection() == Qt::LeftToRight && label->testAttribute(Qt::WA_SetLayoutDirection))
            r.leftToRightTexts << label->objectName();
        else if (!label->parentWidget() || label->parentWidget()->layoutDirection() == label->layoutDirection())
            r.captions.insert(label->objectName(), inkSide(label, 0));
    }
    const auto describeDigits = [](QLineEdit *text) { return text->text() + inkSide(text, 3); };
    for (QLineEdit *field : window->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        r.digits.insert(field->objectName(), describeDigits(field));
    for (QAbstractSpinBox *spin : window->findChildren<QAbstractSpinBox *>()) {
        if (spin->window() != window)
            continue;
        r.digits.insert(spin->objectName(), describeDigits(spin->findChild<QLineEdit *>()));
        r.arrowsOnTheLeft.insert(spin->objectName(), TestInput::spinArrowCentre(spin, true).x() < spin->width() / 2);
        if (spin->layoutDirection() == Qt::LeftToRight)
            r.leftToRightTexts << spin->objectName();
    }

    // Tab from the control the window opens with until the focus comes round again.
    r.tabs << focusedControl();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focusedControl() == r.tabs.first())
            break;
        r.tabs << focusedControl();
    }
    collectAccessible(QAccessible::queryAccessibleInterface(window), 0, &r.accessible);
    return r;
}

// The direction of the menu that a right click on `control` opens.
Qt::LayoutDirection popupDirection(QWidget *control)
{
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    QTimer::singleShot(50, control, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            direction = menu->layoutDirection();
            menu->close();
        }
    });
    const QPoint at(control->width() / 2, control->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    if (!QTest::qWaitFor([&] { return direction != Qt::LayoutDirectionAuto; }))
        qWarning("no menu opened");
    return direction;
}

QWidget *shownToolTip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestMirroredLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowsMirror_data();
    void windowsMirror();
    void openedWindowsFollowTheLanguage_data();
    void openedWindowsFollowTheLanguage();
    void warningBoxMirrors_data();
    void warningBoxMirrors();
    void directionFollowsTheTexts();
};

void TestMirroredLayout::initTestCase()
{
    AccessibleFactory::install(); // as the program does at start-up
}

void TestMirroredLayout::cleanup()
{
    UiTranslator::install(QString());
}

void TestMirroredLayout::windowsMirror_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("mirrors");
    QTest::addColumn<QStringList>("tabs");

    // The overtime fields, disabled, are passed over.
    const QStringList mainTabs{"tpFrom",        "tpTo",     "spMain",  "cbMain",  "edSalRate", "edTaxRate", "spWork",
                               "edTaxRateWork", "btnReset", "Button2", "Button4", "Button5",   "Button6"};
    const QStringList calendarTabs{"mcCal", "tpCal", "Button2", "Button4", "Button1"};
    for (const char *language : {"ar", "he"}) {
        QTest::addRow("main %s", language) << Window::Main << language << true << mainTabs;
        QTest::addRow("calendar %s", language) << Window::Calendar << language << true << calendarTabs;
        QTest::addRow("about %s", language) << Window::About << language << true << QStringList{"Button1"};
        // A calculator's keypad and display read as on any calculator; the display holds the
        // focus.
        QTest::addRow("calculator %s", language) << Window::Calculator << language << false << QStringList{"display"};
    }
}

void TestMirroredLayout::windowsMirror()
{
    QFETCH(Window, window);
    QFETCH(QString, language);
    QFETCH(bool, mirrors);
    QFETCH(QStringList, tabs);

    QVERIFY(UiTranslator::install(language));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    const Reading rtl = read(window);
    // The same texts laid out left to right: the layout that is reflected.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const Reading ltr = read(window);

    QVERIFY(!ltr.places.isEmpty());
    QCOMPARE(rtl.places.keys(), ltr.places.keys());
    for (auto it = ltr.places.cbegin(); it != ltr.places.cend(); ++it) {
        const QRect expected = mirrors ? mirrored(it.value()) : it.value().rect;
        QCOMPARE(describe(it.key(), rtl.places.value(it.key()).rect), describe(it.key(), expected));
    }

    // Captions turn to the right; the digits of times, hours and amounts, and the links'
    // addresses, read left to right in either window.
    // (Left to right, Qt aligns a caption by the direction of its text; the window's decides
    // here, also for a caption of signs such as "%".)
    QVERIFY(!rtl.captions.isEmpty());
    if (mirrors) {
        QVERIFY2(!rtl.captions.values().contains(u'<'), qPrintable(rtl.captions.keys(u'<').join(u' ')));
        // Elsewhere the captions fill their boxes; the main window's "%" has room to spare.
        if (window == Window::Main)
            QCOMPARE(rtl.captions.value(QStringLiteral("Label44")), u'>');
    } else {
        QCOMPARE(rtl.captions, ltr.captions);
    }
    QCOMPARE(rtl.leftToRightTexts, ltr.leftToRightTexts);
    for (const QString &field : rtl.arrowsOnTheLeft.keys())
        QVERIFY2(rtl.leftToRightTexts.contains(field), qPrintable(field));
    if (window == Window::About) {
        QVERIFY(rtl.leftToRightTexts.contains(QStringLiteral("JvHotLink1")));
        QVERIFY(rtl.leftToRightTexts.contains(QStringLiteral("JvHotLink2")));
    }
    // Inside, the fields of digits are as they are left to right: the same text in the same
    // order (a time's hours first), drawn on the same side (amounts keep to the right, where the
    // last digits of those above and below line up), and the arrows where they were.
    QCOMPARE(rtl.digits, ltr.digits);
    QCOMPARE(rtl.arrowsOnTheLeft, ltr.arrowsOnTheLeft);
    // A window that keeps its face looks the same to the pixel: its keys' captions too.
    if (!mirrors)
        QVERIFY(rtl.picture == ltr.picture);

    // Tab visits the same controls in the same order, now from the right; a screen reader finds
    // the same objects under the same names.
    QCOMPARE(rtl.tabs, tabs);
    QCOMPARE(ltr.tabs, tabs);
    QCOMPARE(rtl.accessible, ltr.accessible);
}

void TestMirroredLayout::openedWindowsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << "ar";
    QTest::newRow("he") << "he";
}

// What a control that reads left to right opens in a window of its own speaks the language, and
// reads from the right as the language does: a time field's menu, the date field's drop-down
// calendar, a key's tooltip, and the calculator's menu.
void TestMirroredLayout::openedWindowsFollowTheLanguage()
{
    QFETCH(QString, language);
    QVERIFY(UiTranslator::install(language));
    {
        MainWindowDriver d;
        QCOMPARE(d.tpFrom->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(popupDirection(d.tpFrom), Qt::RightToLeft);
    }
    {
        OpenWindow calendar(Window::Calendar);
        auto *date = TestInput::child<QWidget>(calendar.window.get(), "tpCal");
        QCOMPARE(date->layoutDirection(), Qt::LeftToRight);
        QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, QPoint(date->width() - 6, date->height() / 2));
        QWidget *dropDown = nullptr;
        QTRY_VERIFY((dropDown = QApplication::activePopupWidget()));
        QCOMPARE(dropDown->layoutDirection(), Qt::RightToLeft);
        dropDown->close();
    }
    OpenWindow calculator(Window::Calculator);
    QWidget *dialog = calculator.window.get();
    QCOMPARE(popupDirection(dialog), Qt::RightToLeft);

    auto *key = TestInput::child<QPushButton>(dialog, "keyMemoryAdd");
    QCOMPARE(key->layoutDirection(), Qt::LeftToRight);
    const QPoint middle = key->rect().center();
    QHelpEvent help(QEvent::ToolTip, middle, key->mapToGlobal(middle));
    QApplication::sendEvent(key, &help);
    QWidget *tip = nullptr;
    QTRY_VERIFY((tip = shownToolTip()));
    QCOMPARE(tip->layoutDirection(), Qt::RightToLeft);
    QToolTip::hideText();
}

void TestMirroredLayout::warningBoxMirrors_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("iconOnTheRight");
    QTest::newRow("en") << "" << false;
    QTest::newRow("ar") << "ar" << true;
    QTest::newRow("he") << "he" << true;
}

// Qt lays out its message boxes itself and turns them with the language: the icon stands on the
// reading side of the text.
void TestMirroredLayout::warningBoxMirrors()
{
    QFETCH(QString, language);
    QFETCH(bool, iconOnTheRight);
    QVERIFY(UiTranslator::install(language));

    MainWindowDriver d;
    ModalDialogWatcher watcher;
    int iconLeft = -1;
    int textLeft = -1;
    watcher.setAction([&](QWidget *box) {
        iconLeft = TestInput::child<QLabel>(box, "qt_msgboxex_icon_label")->x();
        textLeft = TestInput::child<QLabel>(box, "qt_msgbox_label")->x();
        static_cast<QMessageBox *>(box)->buttons().first()->click();
    });
    d.stepHours(d.tpTo, -8);
    QVERIFY(watcher.waitForCount(1));
    QCOMPARE(watcher.seen.first().objectName, QStringLiteral("warningBox"));
    QCOMPARE(iconLeft > textLeft, iconOnTheRight);
}

// The direction is the texts', whatever was chosen before: English after Arabic reads left to
// right again, though Qt's own Arabic texts, once installed, would have turned it.
void TestMirroredLayout::directionFollowsTheTexts()
{
    QVERIFY(UiTranslator::install(QStringLiteral("he")));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(UiTranslator::install(QStringLiteral("de")));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(UiTranslator::install(QStringLiteral("ar")));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(UiTranslator::install(QString()));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    OpenWindow english(Window::Main);
    QCOMPARE(TestInput::child<QWidget>(english.window.get(), "tpFrom")->geometry(), QRect(110, 42, 97, 21));
}

QTEST_MAIN(TestMirroredLayout)
#include "tst_mirroredlayout.moc"
