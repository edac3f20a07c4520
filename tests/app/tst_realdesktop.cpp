// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a real X server under a real window manager: x11-session.sh runs this on
// Xvfb with openbox and QT_QPA_PLATFORM=xcb. Every click and key goes through the X server
// (xdotool's XTest input), the window's activation is the window manager's, another program's
// window takes the activation and gives it back, and error boxes are closed by a key press, as a
// user meets them. Offscreen tests force the activation and move the focus only by Tab; here
// the focus arrives as a desktop gives it.
#include "MainWindowDriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(u' ')), tool.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Lets the X server's events reach the program, until `done` or the time runs out.
template <typename Done>
bool waitUntil(Done done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// A left click at `at` of `widget`, by the pointer of the X server.
bool click(QWidget *widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    // No --sync: it waits for the pointer to move, for ever when it is there already.
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// Keys by their X names ("Tab", "Return", "ctrl+a"), or text typed character by character.
bool keys(const QStringList &names)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + names);
}
bool type(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

bool activate(QWidget *window)
{
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())})
        && waitUntil([window] { return window->isActiveWindow(); });
}

// The middle of the characters `first` to `first + count` of a field's text, where a user aims.
QPoint textPoint(QLineEdit *editor, int first, int count)
{
    const QString shown = editor->text();
    const QFontMetrics metrics(editor->font());
    const int x = editor->contentsRect().left() + 2 + metrics.horizontalAdvance(shown.left(first))
        + metrics.horizontalAdvance(shown.mid(first, count)) / 2;
    return QPoint(x, editor->height() / 2);
}

// Another program's window, which takes the activation from ours, as a user's switching does.
class OtherProgram
{
public:
    OtherProgram()
    {
        m_process.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-name"), QStringLiteral("hourwise-other"), QStringLiteral("another program")});
    }
    ~OtherProgram()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Makes the other window the active one: ours loses the activation.
    bool activate()
    {
        if (!m_process.waitForStarted(5000))
            return false;
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--classname"),
                      QStringLiteral("hourwise-other")});
        if (!search.waitForFinished(10000) || search.exitCode() != 0)
            return false;
        const QString window = QString::fromLatin1(search.readAllStandardOutput()).split(u'\n').value(0).trimmed();
        return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window})
            && waitUntil([] { return QApplication::activeWindow() == nullptr; });
    }

private:
    QProcess m_process;
};

// The window as a user meets it: shown, placed and made active by the window manager.
class DesktopWindow
{
public:
    MainWindowDriver d{MainWindowDriver::Start::Built};

    bool show()
    {
        d.window->show();
        return QTest::qWaitForWindowExposed(d.window.get()) && activate(d.window.get());
    }

    // Tab by the keyboard to `control`, from wherever the focus is.
    bool tabTo(QWidget *control)
    {
        for (int i = 0; i < 20 && QApplication::focusWidget() != control; ++i) {
            if (!keys({QStringLiteral("Tab")}) || !waitUntil([] { return QApplication::focusWidget(); }))
                return false;
            QTest::qWait(30);
        }
        return QApplication::focusWidget() == control;
    }

    // Replaces a field's text by typing, the field reached by a click.
    bool typeInto(QLineEdit *field, const QString &text)
    {
        return click(field, QPoint(field->width() / 2, field->height() / 2))
            && waitUntil([field] { return field->hasFocus(); })
            && keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}) && type(text)
            && waitUntil([field, text] { return field->text() == text; });
    }

    // Closes, from now on, every error box that input provokes, by Enter as a user closes it:
    // a box holds its own event loop, inside the handler that the input runs.
    void closeErrorBoxes()
    {
        m_closer.setInterval(50);
        QObject::connect(&m_closer, &QTimer::timeout, &m_closer, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow() || m_closing == box)
                return;
            m_closing = box;
            m_errorTexts.append(box->text());
            keys({QStringLiteral("Return")});
        });
        m_closer.start();
    }

    // The texts of the boxes closed so far, once no box is open and the window is active again.
    QStringList closedErrorTexts(int count)
    {
        waitUntil([this, count] { return m_errorTexts.size() >= count && !QApplication::activeModalWidget(); });
        waitUntil([this] { return d.window->isActiveWindow(); });
        return m_errorTexts;
    }

private:
    QTimer m_closer;
    QPointer<QMessageBox> m_closing;
    QStringList m_errorTexts;
};

} // namespace

class TestRealDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void digitsAfterAClickEditTheSectionClicked_data();
    void digitsAfterAClickEditTheSectionClicked();
    void switchingWindowsKeepsTheTextBeingTyped_data();
    void switchingWindowsKeepsTheTextBeingTyped();
    void errorBoxLeavesTheTextBeingTyped();
    void fieldReachedBehindAnErrorBoxKeepsItsEntryValue();
};

void TestRealDesktop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestRealDesktop::digitsAfterAClickEditTheSectionClicked_data()
{
    QTest::addColumn<int>("section"); // 0 hours, 1 minutes of "17:00:00"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("hours");

    // clang-format off
    QTest::newRow("hours 18") << 0 << "18" << "18:00" << "9.0";
    QTest::newRow("minutes 30") << 1 << "30" << "17:30" << "8.5";
    // clang-format on
}

void TestRealDesktop::digitsAfterAClickEditTheSectionClicked()
{
    QFETCH(int, section);
    QFETCH(QString, typed);
    QFETCH(QString, end);
    QFETCH(QString, hours);

    DesktopWindow w;
    QVERIFY(w.show());
    MainWindowDriver &d = w.d;
    QCOMPARE(QApplication::focusWidget(), d.tpFrom);

    QLineEdit *editor = d.tpTo->findChild<QLineEdit *>();
    QVERIFY(click(editor, textPoint(editor, section * 3, 2)));
    QTRY_VERIFY(d.tpTo->hasFocus());
    QVERIFY(type(typed));
    QVERIFY(keys({QStringLiteral("Tab")}));
    QTRY_VERIFY(!d.tpTo->hasFocus());

    QCOMPARE(MainWindowDriver::shown(d.tpTo), end);
    QCOMPARE(d.spMain->text(), hours);
}

void TestRealDesktop::switchingWindowsKeepsTheTextBeingTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("gross"); // 8 hours at the rate, once the field is left

    // 8 x 12.3456 = 98.7648, shown 98.76; rounded to 12.35 first it would be 98.80.
    QTest::newRow("four decimals") << "12.3456" << QStringLiteral("£98.76");
    // Not a number yet: it reads 0 when left, but stays as typed until then.
    QTest::newRow("not yet a number") << "1+2" << QStringLiteral("£0.00");
}

void TestRealDesktop::switchingWindowsKeepsTheTextBeingTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, gross);

    DesktopWindow w;
    QVERIFY(w.show());
    MainWindowDriver &d = w.d;
    QVERIFY(w.typeInto(d.edSalRate, typed));

    OtherProgram other;
    QVERIFY(other.activate());
    QVERIFY(!d.window->isActiveWindow());
    QCOMPARE(d.edSalRate->text(), typed);
    QVERIFY(activate(d.window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), d.edSalRate);
    QCOMPARE(d.edSalRate->text(), typed);

    QVERIFY(keys({QStringLiteral("Tab")}));
    QTRY_VERIFY(!d.edSalRate->hasFocus());
    QCOMPARE(d.edGross->text(), gross);
}

void TestRealDesktop::errorBoxLeavesTheTextBeingTyped()
{
    // Working days beyond any amount: Enter in the rate computes, and the working days' gross
    // overflows. The box closes; the rate field has the focus again, with the text as typed.
    DesktopWindow w;
    QVERIFY(w.show());
    MainWindowDriver &d = w.d;
    QVERIFY(w.typeInto(d.spWork->findChild<QLineEdit *>(), QStringLiteral("1e300")));
    QVERIFY(w.typeInto(d.edSalRate, QStringLiteral("12.3456")));
    w.closeErrorBoxes();
    QVERIFY(keys({QStringLiteral("Return")}));
    QCOMPARE(w.closedErrorTexts(1), QStringList{QStringLiteral("Invalid floating point operation.")});

    QTRY_COMPARE(QApplication::focusWidget(), d.edSalRate);
    QCOMPARE(d.edSalRate->text(), QStringLiteral("12.3456"));
    QCOMPARE(d.edGross->text(), QStringLiteral("£98.76"));
}

void TestRealDesktop::fieldReachedBehindAnErrorBoxKeepsItsEntryValue()
{
    DesktopWindow w;
    QVERIFY(w.show());
    MainWindowDriver &d = w.d;
    QVERIFY(w.typeInto(d.edTaxRate, QStringLiteral("20")));
    QVERIFY(keys({QStringLiteral("Tab")}));
    QTRY_VERIFY(!d.edTaxRate->hasFocus());

    // Leaving the rate by Tab raises the error; the focus has moved on to the tax rate behind
    // the box, and arrives there only with the window's activation once the box is closed.
    QVERIFY(w.typeInto(d.edSalRate, QStringLiteral("100000000000000")));
    // Five days of 8 hours at 10^14 an hour leave the currency's range.
    w.closeErrorBoxes();
    QVERIFY(keys({QStringLiteral("Tab")}));
    const QString invalid = QStringLiteral("Invalid floating point operation.");
    QCOMPARE(w.closedErrorTexts(1), QStringList{invalid});
    QTRY_COMPARE(QApplication::focusWidget(), d.edTaxRate);

    // Text that does not convert falls back to the value the field had on entry, before the
    // figures are worked out again (the working days still leave the range).
    QVERIFY(keys({QStringLiteral("ctrl+a"), QStringLiteral("x"), QStringLiteral("Tab")}));
    QCOMPARE(w.closedErrorTexts(2), (QStringList{invalid, invalid}));
    QTRY_VERIFY(!d.edTaxRate->hasFocus());
    QCOMPARE(d.edTaxRate->text(), QStringLiteral("20"));
    // 8 x 10^14 less 20 %.
    QCOMPARE(d.edNet->value(), qint64(6400000000000000000));
}

QTEST_MAIN(TestRealDesktop)
#include "tst_realdesktop.moc"
