// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program left open and used for a long time: the Calendar, the About window and the
// calculator opened through their buttons and closed every way they close, many times over, and
// the figures recomputed thousands of times by leaving fields. Nothing of a closed window may
// stay behind, and the heap must not grow with use.
#include "HeapUse.h"
#include "MainWindowDriver.h"
#include "TfrmAbout.h"
#include "TfrmCalendar.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
namespace {

constexpr int Openings = 500;
constexpr int WarmUpOpenings = 25;
constexpr int Recomputes = 10000;
constexpr int WarmUpRecomputes = 500;

// What a closed window may leave on the heap per opening, on average: far below the 4 KiB an
// icon rebuilt for every About window cost, and above the few tens of bytes that Qt's bounded
// caches add once over a batch.
constexpr qint64 HeapToleranceBytesPerOpening = 256;
// Below the smallest block glibc hands out (32 bytes): one allocation kept per recompute fails.
constexpr qint64 HeapToleranceBytesPerRecompute = 16;

// Checks that the heap grew by no more than `tolerance` bytes per use, on average, since
// `before` was taken; `uses` names what was done, for the messages. Nothing where the heap
// cannot be measured: the test then says so with a skip, once its other checks have passed.
std::optional<bool> heapKeptFlat(std::optional<qint64> measuredBefore, int count, const char *uses, qint64 tolerance,
                                 QString *report)
{
    const std::optional<qint64> measuredAfter = heapInUse();
    if (!measuredBefore || !measuredAfter) {
        *report = QStringLiteral("heap not measured (AddressSanitizer's allocator); the other checks passed");
        return std::nullopt;
    }
    const qint64 before = *measuredBefore;
    const qint64 after = *measuredAfter;
    const qint64 perUse = (after - before) / count;
    *report = QStringLiteral("heap: %1 bytes before, %2 after %3 %4: %5 bytes per use")
                  .arg(before)
                  .arg(after)
                  .arg(count)
                  .arg(QLatin1String(uses))
                  .arg(perUse);
    return perUse <= tolerance;
}

struct Census
{
    qsizetype widgets = 0;
    qsizetype topLevelWidgets = 0;
    qsizetype windows = 0;

    bool operator==(const Census &other) const
    {
        return widgets == other.widgets && topLevelWidgets == other.topLevelWidgets && windows == other.windows;
    }
};

// The live widgets and windows, once every window freed on closing is gone.
Census census()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {QApplication::allWidgets().size(), QApplication::topLevelWidgets().size(),
            QGuiApplication::allWindows().size()};
}

QString describe(const Census &c)
{
    return QStringLiteral("%1 widgets, %2 top-level widgets, %3 windows")
        .arg(c.widgets)
        .arg(c.topLevelWidgets)
        .arg(c.windows);
}

// The figures of the worked example in ten-thousandths, and the same with 21 working days.
const QList<qint64> WorkedExample{1358600, -237755, 1120845, 29889200, -5977840, 23911360};
const QList<qint64> WorkedExample21Days{1358600, -237755, 1120845, 28530600, -5706120, 22824480};

QList<qint64> figures(const MainWindowDriver &d)
{
    return {d.edGross->value(),     d.edTaxDeduct->value(),     d.edNet->value(),
            d.edGrossWork->value(), d.edTaxDeductWork->value(), d.edNetWork->value()};
}

// One way of closing a window, run on the open window; `faults` collects what went wrong.
using Closing = std::function<void(QWidget *window, QStringList *faults)>;

struct Way
{
    const char *name;
    Closing close;
};

QPushButton *button(QWidget *window, const char *name)
{
    return TestInput::child<QPushButton>(window, QString::fromLatin1(name));
}

Closing clickOn(const char *name)
{
    return [name](QWidget *window, QStringList *) { QTest::mouseClick(button(window, name), Qt::LeftButton); };
}

// A key pressed on the named button, which must hold the focus by then, as the keyboard does it.
Closing keyOn(const char *name, Qt::Key key, bool shiftTabFirst = false)
{
    return [=](QWidget *window, QStringList *faults) {
        if (shiftTabFirst)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QPushButton *target = button(window, name);
        if (QApplication::focusWidget() != target) {
            *faults << QStringLiteral("%1 did not hold the focus").arg(QLatin1String(name));
            target->setFocus();
        }
        QTest::keyClick(target, key);
    };
}

// Alt+F4 reaching the window, as it does where no window manager takes it first.
const Closing altF4 = [](QWidget *, QStringList *) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
};

// What the window system sends for the close box, or for Alt+F4 under a window manager.
const Closing closeBox = [](QWidget *window, QStringList *) { window->windowHandle()->close(); };

// Esc is the calculator's C key: it clears the display and leaves the calculator open.
const Closing escapeThenCancel = [](QWidget *window, QStringList *faults) {
    QTest::keyClick(window, Qt::Key_5);
    QTest::keyClick(window, Qt::Key_Escape);
    if (!window->isVisible())
        *faults << QStringLiteral("Esc closed the calculator");
    const QString display = TestInput::child<QLineEdit>(window, "display")->text();
    if (display != QLatin1String("0"))
        *faults << QStringLiteral("Esc left %1 on the display").arg(display);
    clickOn("keyCancel")(window, faults);
};

} // namespace

Q_DECLARE_METATYPE(Way)

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsOpenedAndClosedOverAndOver_data();
    void windowsOpenedAndClosedOverAndOver();
    void recomputingOverAndOver();

private:
    // Clicks `opener`; once the modal window it opens is active, the next of `ways` closes it.
    // Returns false (with `faults` said) when no window opened or it would not close.
    bool openAndClose(QPushButton *opener, const QList<Way> &ways, int opening, QStringList *faults);

    std::unique_ptr<MainWindowDriver> m_main;
};

void TestSoak::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_main = std::make_unique<MainWindowDriver>();
}

void TestSoak::cleanup()
{
    m_main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TestSoak::openAndClose(QPushButton *opener, const QList<Way> &ways, int opening, QStringList *faults)
{
    const Way &way = ways.at(opening % ways.size());
    const QString context = QStringLiteral("opening %1, closed by %2: ").arg(opening).arg(QLatin1String(way.name));
    bool opened = false;
    bool closed = false;
    QPointer<QWidget> window;

    // Runs inside the modal window's own event loop, as soon as that loop starts; gone with this
    // function should the button open nothing.
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, this, [&] {
        window = QApplication::activeModalWidget();
        if (!window) {
            *faults << context + QStringLiteral("no modal window");
            return;
        }
        opened = true;
        if (!QTest::qWaitForWindowActive(window))
            *faults << context + QStringLiteral("the window did not become active");
        QStringList wayFaults;
        way.close(window, &wayFaults);
        for (const QString &fault : std::as_const(wayFaults))
            *faults << context + fault;
        closed = !window || !window->isVisible();
        if (!closed) {
            *faults << context + QStringLiteral("the window stayed open");
            window->close(); // so that the run goes on
        }
        // The windows' close handlers clear their references at once, not when freed.
        if (frmCalendar)
            *faults << context + QStringLiteral("frmCalendar not cleared by the closing");
        if (frmAbout)
            *faults << context + QStringLiteral("frmAbout not cleared by the closing");
    });
    closer.start(0);
    QTest::mouseClick(opener, Qt::LeftButton);

    if (!opened) {
        *faults << context + QStringLiteral("the button opened no window");
        return false;
    }
    if (frmCalendar || frmAbout)
        *faults << context + QStringLiteral("a window reference is still set after the opener returned");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (window)
        *faults << context + QStringLiteral("the closed window was not freed");
    return closed;
}

void TestSoak::windowsOpenedAndClosedOverAndOver_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QList<Way>>("ways");

    // Shift+Tab from the Calendar's month wraps round to its Close button.
    QTest::newRow("Calendar") << "Button4"
                              << QList<Way>{{"its Close button", clickOn("Button1")},
                                            {"Shift+Tab and Enter", keyOn("Button1", Qt::Key_Return, true)},
                                            {"Shift+Tab and Space", keyOn("Button1", Qt::Key_Space, true)},
                                            {"Alt+F4", altF4},
                                            {"the close box", closeBox}};
    QTest::newRow("About") << "Button5"
                           << QList<Way>{{"a click on OK", clickOn("Button1")},
                                         {"Enter on OK", keyOn("Button1", Qt::Key_Return)},
                                         {"Space on OK", keyOn("Button1", Qt::Key_Space)},
                                         {"Alt+F4", altF4},
                                         {"the close box", closeBox}};
    QTest::newRow("calculator") << "Button2"
                                << QList<Way>{{"OK", clickOn("keyOk")},
                                              {"Cancel", clickOn("keyCancel")},
                                              {"Esc, then Cancel", escapeThenCancel},
                                              {"Alt+F4", altF4},
                                              {"the close box", closeBox}};
}

void TestSoak::windowsOpenedAndClosedOverAndOver()
{
    QFETCH(QString, opener);
    QFETCH(QList<Way>, ways);
    QPushButton *openerButton = m_main->control<QPushButton>(opener);
    QStringList faults;

    const Census before = census();
    for (int i = 0; i < WarmUpOpenings; ++i)
        QVERIFY2(openAndClose(openerButton, ways, i, &faults), qPrintable(faults.join(u'\n')));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(describe(census()), describe(before));

    const std::optional<qint64> heapBefore = heapInUse();
    for (int i = 0; i < Openings; ++i) {
        if (!openAndClose(openerButton, ways, i, &faults))
            break;
    }
    QString heap;
    const std::optional<bool> flat = heapKeptFlat(heapBefore, Openings, "openings", HeapToleranceBytesPerOpening,
                                                  &heap);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
    QCOMPARE(describe(census()), describe(before));
    qInfo("%s before and after; %s", qPrintable(describe(before)), qPrintable(heap));
    if (!flat)
        QSKIP(qPrintable(heap));
    QVERIFY2(*flat, qPrintable(heap));
}

void TestSoak::recomputingOverAndOver()
{
    MainWindowDriver &d = *m_main;
    // The worked example, typed in: work 09:00 to 17:00 and overtime 17:00 to 19:00.
    d.click(d.cbMain);
    QVERIFY(d.cbMain->isChecked());
    d.type(d.edSalRate, QStringLiteral("12.35"));
    d.type(d.edOverRate, QStringLiteral("18.53"));
    d.type(d.edTaxRate, QStringLiteral("17.5"));
    d.type(d.spWork, QStringLiteral("22"));
    d.type(d.edTaxRateWork, QStringLiteral("20"));
    d.tab();
    QCOMPARE(figures(d), WorkedExample);

    int recomputes = 0;
    connect(d.window.get(), &TfrmMain::handlerInvoked, this, [&recomputes](const QString &name) {
        if (name.endsWith(QLatin1String("Exit")))
            ++recomputes;
    });
    QStringList faults;
    bool twentyTwo = true;
    // Tab goes round the whole window, fields, Reset All and footer buttons; every field left
    // recomputes. Each time round the working days change, so the figures have to follow.
    auto goRound = [&](int until) {
        d.focus(d.tpFrom);
        while (recomputes < until && faults.size() < 10) {
            QWidget *focused = QApplication::focusWidget();
            if (focused == d.spWork) {
                twentyTwo = !twentyTwo;
                d.type(d.spWork, twentyTwo ? QStringLiteral("22") : QStringLiteral("21"));
            }
            QTest::keyClick(focused, Qt::Key_Tab);
            if (QApplication::focusWidget() == focused) {
                faults << QStringLiteral("Tab did not leave %1").arg(focused->objectName());
                break;
            }
            if (focused == d.edTaxRateWork) {
                const QList<qint64> expected = twentyTwo ? WorkedExample : WorkedExample21Days;
                if (figures(d) != expected) {
                    QStringList shown;
                    for (qint64 v : figures(d))
                        shown << QString::number(v);
                    faults << QStringLiteral("after %1 recomputes: %2").arg(recomputes).arg(shown.join(u' '));
                }
            }
        }
    };

    goRound(WarmUpRecomputes);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const Census before = census();
    const std::optional<qint64> heapBefore = heapInUse();
    const int counted = recomputes;
    goRound(counted + Recomputes);
    QString heap;
    const std::optional<bool> flat = heapKeptFlat(heapBefore, Recomputes, "recomputes", HeapToleranceBytesPerRecompute,
                                                  &heap);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(recomputes - counted, Recomputes);
    QCOMPARE(describe(census()), describe(before));
    // The texts that go with the figures, and the times and hours the tabbing went through.
    QCOMPARE(d.edNetWork->text(), twentyTwo ? QStringLiteral("$2,391.14") : QStringLiteral("$2,282.45"));
    QCOMPARE(MainWindowDriver::shown(d.tpTo), QStringLiteral("17:00"));
    QCOMPARE(MainWindowDriver::shown(d.tpOverTo), QStringLiteral("19:00"));
    QCOMPARE(d.spMain->text(), QStringLiteral("8.0"));
    qInfo("%s", qPrintable(heap));
    if (!flat)
        QSKIP(qPrintable(heap));
    QVERIFY2(*flat, qPrintable(heap));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
