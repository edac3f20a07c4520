// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What Narrator is told of the calculator's display: each new figure raises UI Automation's
// notification with the display's text, through the functions looked up in
// uiautomationcore.dll. Narrator cannot run under Wine, so stand-ins take the call and keep what
// they were given; and where Windows lacks the functions, or no screen reader listens, the
// calculator carries on silently.
#include "CalculatorDialog.h"
#include "UiaNotification.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <windows.h>

namespace {

// The little a provider is asked for here: to be released once raised. COM's interfaces have no
// virtual destructor; objects are freed through Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class StandInProvider : public IUnknown
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void **object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++references); }
    ULONG STDMETHODCALLTYPE Release() override { return ULONG(--references); }
    int references = 0;
};
#pragma GCC diagnostic pop

StandInProvider provider;
QStringList raised;
bool listening = true;

BOOL WINAPI standInListening()
{
    return listening;
}

HRESULT WINAPI standInHostProvider(HWND window, IUnknown **out)
{
    if (!window)
        return E_INVALIDARG;
    provider.AddRef();
    *out = &provider;
    return S_OK;
}

HRESULT WINAPI standInRaise(IUnknown *from, int kind, int processing, BSTR text, BSTR)
{
    if (from != &provider)
        return E_INVALIDARG;
    // An action the user asked for completed (2); of several, the latest counts (1).
    if (kind != 2 || processing != 1)
        return E_INVALIDARG;
    raised << QString::fromWCharArray(text, int(SysStringLen(text)));
    return S_OK;
}

} // namespace

class TestUiaNotification : public QObject
{
    Q_OBJECT

private:
    // Types `keys` into the open calculator as a user does, into the control with the focus;
    // returns what the display shows then.
    static QString type(const QString &keys)
    {
        CalculatorDialog dialog;
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            return QStringLiteral("(not active)");
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        return dialog.displayText();
    }

private slots:
    void init()
    {
        raised.clear();
        listening = true;
        provider.references = 0;
    }

    void cleanup() { UiaNotification::restoreFunctions(); }

    void eachNewFigureIsRaised()
    {
        UiaNotification::replaceFunctions(standInListening, standInHostProvider, standInRaise);
        QCOMPARE(type(QStringLiteral("12*3=")), QStringLiteral("36"));
        QCOMPARE(raised, (QStringList{"1", "12", "3", "36", "Memory in use"}));
        QCOMPARE(provider.references, 0);
    }

    void nothingWhileNoScreenReaderListens()
    {
        listening = false;
        UiaNotification::replaceFunctions(standInListening, standInHostProvider, standInRaise);
        QCOMPARE(type(QStringLiteral("12*3=")), QStringLiteral("36"));
        QCOMPARE(raised, QStringList());
    }

    void windowsWithoutTheFunctions()
    {
        UiaNotification::replaceFunctions(nullptr, nullptr, nullptr);
        QCOMPARE(type(QStringLiteral("12*3=")), QStringLiteral("36"));
        QVERIFY(!UiaNotification::raise(HWND(1), QStringLiteral("36")));
    }

    void windowsOwnFunctions()
    {
        // Looked up in Wine's uiautomationcore.dll: the call is made, whatever it answers, and
        // the calculator goes on.
        QCOMPARE(type(QStringLiteral("12*3=")), QStringLiteral("36"));
        QCOMPARE(raised, QStringList());
    }
};

QTEST_MAIN(TestUiaNotification)
#include "tst_uianotification.moc"
