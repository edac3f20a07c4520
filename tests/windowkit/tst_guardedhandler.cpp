// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An exception escaping an event handler reaches the error box and the program carries on, and
// every handler starts in the program's floating-point environment.
#include "ErrorBox.h"
#include "FloatingPointSabotage.h"
#include "GuardedHandler.h"
#include "ModalDialogWatcher.h"
#include "TestInput.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cfenv>
#include <cfloat>
#include <cmath>

// A window's handlers, as the windows wire theirs.
class Handlers : public QObject
{
    Q_OBJECT
public:
    // Raised by both overflowAfterOneStep and fine, so the test reads one running total over
    // clicks on either button.
    int stepsDone = 0;
    int lastKey = 0;
    void overflowAfterOneStep()
    {
        ++stepsDone;
        throw AppError(QStringLiteral("Floating point overflow"));
    }
    // Takes an argument and throws a plain std::runtime_error instead of an AppError. The key is
    // stored before the throw, so the test can tell that the argument arrived.
    void standardError(int key)
    {
        lastKey = key;
        throw std::runtime_error("out of range");
    }
    void fine() { ++stepsDone; }

    void wire(QPushButton *failing, QPushButton *working)
    {
        HOURWISE_WIRE(failing, &QPushButton::clicked, overflowAfterOneStep);
        HOURWISE_WIRE(working, &QPushButton::clicked, fine);
    }

signals:
    // Nothing in this class emits it: the tests expect it to carry the handler's name once for
    // each guarded call, whether or not the handler throws.
    void handlerInvoked(const QString &name);
};

class TestGuardedHandler : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs messageText once for each row that messageText_data adds.
    void messageText_data();
    void messageText();
    void throwingHandlerShowsTheErrorBoxAndCarriesOn();
    void standardExceptionsAndArgumentsToo();
    void handlerStartsInTheProgramsFloatingPointEnvironment();
};

void TestGuardedHandler::messageText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("digit") << "Error 42" << "Error 42.";
    QTest::newRow("full stop kept") << "Invalid floating point operation." << "Invalid floating point operation.";
    // The last character decides: ")" is 0x29, below the full stop's 0x2E, so none is added, while
    // "?" is 0x3F, above it, and gets one.
    QTest::newRow("bracket sorts before the stop") << "Bad value (x)" << "Bad value (x)";
    QTest::newRow("exclamation sorts before the stop") << "Stop!" << "Stop!";
    QTest::newRow("question mark sorts after the stop") << "Why?" << "Why?.";
    // With no last character to compare, an empty message stays empty.
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestGuardedHandler::messageText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBox::messageText(message), shown);
}

void TestGuardedHandler::throwingHandlerShowsTheErrorBoxAndCarriesOn()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Go"), &window);
    auto *other = new QPushButton(QStringLiteral("Other"), &window);
    other->move(0, 40);
    Handlers handlers;
    handlers.wire(button, other);
    QSignalSpy announced(&handlers, &Handlers::handlerInvoked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The click runs the handler, error box included, before mouseClick returns, so the watcher
    // has to be in place first.
    ModalDialogWatcher watcher;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(watcher.seen.size(), 1);
    // A reference into watcher.seen, read only before the next failing click adds another entry.
    const auto &box = watcher.seen.first();
    QCOMPARE(box.title, QStringLiteral("Hourwise"));
    QCOMPARE(box.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(handlers.stepsDone, 1); // what ran before the throw stays done
    QCOMPARE(TestInput::firstArguments(announced), QStringList{QStringLiteral("overflowAfterOneStep")});

    // The program goes on handling events.
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(handlers.stepsDone, 2);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(watcher.seen.size(), 2);
    QCOMPARE(handlers.stepsDone, 3);
    // Names come in the order of the clicks, including that of fine, which throws nothing.
    QCOMPARE(TestInput::firstArguments(announced),
             (QStringList{QStringLiteral("overflowAfterOneStep"), QStringLiteral("fine"),
                          QStringLiteral("overflowAfterOneStep")}));
}

void TestGuardedHandler::standardExceptionsAndArgumentsToo()
{
    Handlers handlers;
    ModalDialogWatcher watcher;
    QSignalSpy announced(&handlers, &Handlers::handlerInvoked);
    // Calls the guard directly, without a button or signal, and hands 13 on to the handler.
    GuardedHandler::invoke(&handlers, QStringLiteral("standardError"), &Handlers::standardError, 13);
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.first().text, QStringLiteral("out of range."));
    QCOMPARE(handlers.lastKey, 13);
    QCOMPARE(TestInput::firstArguments(announced), QStringList{QStringLiteral("standardError")});
}

void TestGuardedHandler::handlerStartsInTheProgramsFloatingPointEnvironment()
{
    // Volatile, so that the compiler leaves the arithmetic to the processor at run time.
    volatile long double one = 1.0L;
    volatile long double largest = LDBL_MAX;
    volatile double largestDouble = DBL_MAX;
    volatile double smallestDouble = DBL_MIN;
    volatile long double zero = 0.0L;
    // These starting values all fail the checks below, so a handler that never ran could not pass.
    int rounding = -1;
    bool fullPrecision = false;
    bool overflowIsInfinite = false;
    bool invalidIsNan = false;
    bool subnormalsKept = false;
    FloatingPointSabotage::spoil();
    // With the traps on, any of these would end the test program with SIGFPE.
    GuardedHandler::run([&] {
        rounding = std::fegetround();
        // The last bit of a 64-bit significand is worth 2^-63 at 1.0; rounded to 53 bits, the sum
        // would fall back to 1.
        fullPrecision = one + std::ldexp(1.0L, -63) != one; // needs a 64-bit significand
        // Both types are tried because on x86-64 long double is computed by the x87 unit and
        // double by SSE, each with its own control register.
        overflowIsInfinite = std::isinf(largest * 2) && std::isinf(largestDouble * 2);
        invalidIsNan = std::isnan(zero / zero);
        // DBL_MIN is the smallest normal double, so half of it is subnormal and would become 0 if
        // such results were flushed.
        subnormalsKept = smallestDouble / 2 != 0;
    });
    // Comes before the checks, since a failing one returns at once and would leave the spoiled
    // environment in place.
    FloatingPointSabotage::restore();
    QCOMPARE(rounding, FE_TONEAREST);
    QVERIFY(fullPrecision);
    QVERIFY(overflowIsInfinite);
    QVERIFY(invalidIsNan);
    QVERIFY(subnormalsKept);
}

QTEST_MAIN(TestGuardedHandler)
#include "tst_guardedhandler.moc"
