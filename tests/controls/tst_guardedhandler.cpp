// An exception escaping an event handler reaches the error box and the program carries on.
#include "ErrorBox.h"
#include "GuardedHandler.h"
#include "ModalDialogWatcher.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Receiver for the wrapped handlers. It derives from QObject so that it can also be the context
// object of the connections made below.
class Handlers : public QObject
{
public:
    // Raised before the throw, so it shows both that a handler ran and that its work up to the
    // exception was kept.
    int stepsDone = 0;
    void overflowAfterOneStep()
    {
        ++stepsDone;
        throw AppError(QStringLiteral("Floating point overflow"));
    }
    // Takes an argument that it ignores and throws a standard exception instead of an AppError, so
    // one call covers both cases.
    void standardError(int) { throw std::runtime_error("out of range"); }
    void fine() { ++stepsDone; }
};

} // namespace

class TestGuardedHandler : public QObject
{
    Q_OBJECT

private slots:
    void messageText_data();
    void messageText();
    void throwingHandlerShowsTheErrorBoxAndCarriesOn();
    void standardExceptionsAndArgumentsToo();
};

// A full stop is added only if the last character sorts after it. '.' is 0x2E: ')' (0x29) and '!'
// (0x21) lie below and stay bare, while 't', '2' and even '?' (0x3F) lie above and get one. An
// empty message stays empty.
void TestGuardedHandler::messageText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("digit") << "Error 42" << "Error 42.";
    QTest::newRow("full stop kept") << "Invalid floating point operation." << "Invalid floating point operation.";
    QTest::newRow("bracket sorts before the stop") << "Bad value (x)" << "Bad value (x)";
    QTest::newRow("exclamation sorts before the stop") << "Stop!" << "Stop!";
    QTest::newRow("question mark sorts after the stop") << "Why?" << "Why?.";
    QTest::newRow("empty") << "" << "";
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
    // Without the move both buttons would lie on top of each other in the window's corner.
    other->move(0, 40);
    Handlers handlers;
    QObject::connect(button, &QPushButton::clicked, &handlers,
                     GuardedHandler::wrap(&handlers, &Handlers::overflowAfterOneStep));
    QObject::connect(other, &QPushButton::clicked, &handlers, GuardedHandler::wrap(&handlers, &Handlers::fine));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Must exist before the click: the box comes up while mouseClick() is still running, and seen
    // already holds it when the call returns.
    ModalDialogWatcher watcher;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(watcher.seen.size(), 1);
    const auto &box = watcher.seen.first();
    QCOMPARE(box.title, QStringLiteral("Hourwise"));
    // AppError was thrown without the full stop; messageText() added it.
    QCOMPARE(box.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(handlers.stepsDone, 1); // what ran before the throw stays done

    // The program goes on handling events.
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(handlers.stepsDone, 2);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(watcher.seen.size(), 2);
    // 2 + 1: the throwing handler counts its step again before it throws.
    QCOMPARE(handlers.stepsDone, 3);
}

void TestGuardedHandler::standardExceptionsAndArgumentsToo()
{
    Handlers handlers;
    ModalDialogWatcher watcher;
    auto handler = GuardedHandler::wrap(&handlers, &Handlers::standardError);
    // The wrapper is called directly, without a signal, and has to pass the 13 on to the handler.
    handler(13);
    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.first().text, QStringLiteral("out of range."));
}

QTEST_MAIN(TestGuardedHandler)
#include "tst_guardedhandler.moc"
