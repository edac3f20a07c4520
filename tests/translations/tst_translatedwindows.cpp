// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows in each language, driven as a user drives them: the main window opens with its
// captions translated, a range warning and the error box speak the language and carry Qt's
// button for it, the edit fields' menus are Qt's own in that language (their Paste still
// filtered), and every access key of every window and of the calculator's menu works.
#include "CalculatorDialog.h"
#include "MainWindowDriver.h"
#include "MonthCalendar.h"
#include "RangeWarnings.h"
#include "TestInput.h"
#include "TfrmAbout.h"
#include "TfrmCalendar.h"
#include "UiTranslator.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The key that a caption's access key stands for, and the letter as typed.
struct AccessKey
{
    Qt::Key key = Qt::Key_unknown;
    QString letter;
};

AccessKey accessKeyOf(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty())
        return {};
    const Qt::Key key = mnemonic[0].key();
    return {key, QString(QChar(char16_t(key))).toLower()};
}

// A caption marks one access key: one "&" that is not a literal "&&".
int markedKeys(QString caption)
{
    caption.remove(QLatin1String("&&"));
    return int(caption.count(u'&'));
}

// The access keys of `window`'s buttons by objectName. Whatever is amiss goes to `problems`: a
// caption marking more than one, two buttons sharing one, buttons other than `expected` having one.
QMap<QString, AccessKey> accessKeys(QWidget *window, const QStringList &expected, QStringList *problems)
{
    QMap<QString, AccessKey> keys;
    QMap<int, QString> owners;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const AccessKey key = accessKeyOf(button->text());
        if (key.key == Qt::Key_unknown)
            continue;
        if (markedKeys(button->text()) != 1)
            *problems << QStringLiteral("\"%1\" marks more than one access key").arg(button->text());
        if (owners.contains(key.key))
            *problems
                << QStringLiteral("\"%1\" and \"%2\" share an access key").arg(owners.value(key.key), button->text());
        owners.insert(key.key, button->text());
        keys.insert(button->objectName(), key);
    }
    if (QStringList(keys.keys()) != expected)
        *problems << QStringLiteral("access keys on %1, not on %2")
                         .arg(QStringList(keys.keys()).join(u','), expected.join(u','));
    return keys;
}

// An access key clicks its button as a mouse would, after a short press shown on screen.
void pressAlt(const AccessKey &key)
{
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key.key, key.letter, Qt::AltModifier);
}

// Opens a field's context menu as a right click does and hands the open menu to `use`.
void withContextMenu(QWidget *field, const std::function<void(QMenu *)> &use)
{
    bool used = false;
    QTimer::singleShot(50, field, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            use(menu);
            used = true;
            menu->close();
        }
    });
    const QPoint at(10, field->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    QVERIFY(used);
}

} // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowAndItsBoxes_data();
    void mainWindowAndItsBoxes();
    void editMenuIsQtsOwn_data();
    void editMenuIsQtsOwn();
    void accessKeysWork_data();
    void accessKeysWork();
    void calculatorMenuKeys_data();
    void calculatorMenuKeys();
    void calendarShowsFourMonths_data();
    void calendarShowsFourMonths();

private:
    void languages();
};

void TestTranslatedWindows::init()
{
    QFETCH(QString, language);
    QVERIFY(UiTranslator::install(language));
}

void TestTranslatedWindows::cleanup()
{
    UiTranslator::install(QString());
}

// Every language built in, and English; the texts named are what a user of each reads.
void TestTranslatedWindows::languages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("gross"); // the caption of the day's gross income
    QTest::addColumn<QString>("exit");  // the Exit button
    QTest::addColumn<QString>("ok");    // the message boxes' button, Qt's own
    QTest::addColumn<QString>("undo");  // the first entry of an edit field's menu, Qt's own

    // clang-format off
    QTest::newRow("en") << "" << "Gross income:" << "E&xit" << "OK" << "&Undo";
    QTest::newRow("de") << "de" << "Bruttolohn:" << "&Beenden" << "OK" << "&Rückgängig";
    QTest::newRow("es") << "es" << "Salario bruto:" << "&Salir" << "Aceptar" << "&Deshacer";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Salaire brut\u00a0:") << "&Quitter" << "OK" << "&Annuler";
    QTest::newRow("it") << "it" << "Paga lorda:" << "&Esci" << "OK" << "Ann&ulla";
    QTest::newRow("nl") << "nl" << "Brutoloon:" << "&Afsluiten" << "OK" << "&Ongedaan maken";
    QTest::newRow("pl") << "pl" << "Kwota brutto:" << "&Zakończ" << "OK" << "&Cofnij";
    QTest::newRow("pt_BR") << "pt_BR" << "Salário bruto:" << "&Sair" << "OK" << "&Desfazer";
    QTest::newRow("ru") << "ru" << "Начислено:" << "&Выход" << "OK" << "&Отменить действие";
    QTest::newRow("ar") << "ar" << "إجمالي الأجر:" << "&خروج" << "حسنًا" << "&تراجع";
    QTest::newRow("he") << "he" << "שכר ברוטו:" << "&יציאה" << "אישור" << "&בטל";
    // Qt has no Hindi, Indonesian or Vietnamese texts of its own: its buttons and menus stay English.
    QTest::newRow("hi") << "hi" << "सकल वेतन:" << "बाहर निकलें(&X)" << "OK" << "&Undo";
    QTest::newRow("id") << "id" << "Gaji kotor:" << "&Keluar" << "OK" << "&Undo";
    QTest::newRow("ja") << "ja" << "総支給額:" << "終了(&X)" << "OK" << "元に戻す(&U)";
    QTest::newRow("ko") << "ko" << "총지급액:" << "끝내기(&X)" << "확인" << "실행 취소(&U)";
    // European Portuguese with Qt's Brazilian texts, the nearest Qt has.
    QTest::newRow("pt") << "pt" << "Ilíquido:" << "&Sair" << "OK" << "&Desfazer";
    QTest::newRow("tr") << "tr" << "Brüt ücret:" << "Çı&kış" << "Tamam" << "&Geri al";
    QTest::newRow("uk") << "uk" << "Нараховано:" << "&Вихід" << "OK" << "&Повернути";
    QTest::newRow("vi") << "vi" << "Tổng lương:" << "&Thoát" << "OK" << "&Undo";
    QTest::newRow("zh_CN") << "zh_CN" << "应发工资：" << "退出(&X)" << "确定" << "撤消(&U)";
    QTest::newRow("zh_TW") << "zh_TW" << "應發薪資：" << "結束(&X)" << "確定" << "復原(&U)";
    // clang-format on
}

void TestTranslatedWindows::mainWindowAndItsBoxes_data()
{
    languages();
}

void TestTranslatedWindows::mainWindowAndItsBoxes()
{
    QFETCH(QString, language);
    QFETCH(QString, gross);
    QFETCH(QString, exit);
    QFETCH(QString, ok);
    const bool english = language.isEmpty();

    MainWindowDriver d;
    QCOMPARE(d.control<QLabel>("Label51")->text(), gross);
    QCOMPARE(d.Button6->text(), exit);
    QCOMPARE(d.edGross->accessibleName(), QCoreApplication::translate("TfrmMain", "Gross income, one day"));
    QCOMPARE(d.edGross->accessibleName() == QLatin1String("Gross income, one day"), english);

    // A range warning: the end of work stepped down onto its start.
    {
        ModalDialogWatcher watcher;
        d.stepHours(d.tpTo, -8);
        QVERIFY(watcher.waitForCount(1));
        const ModalDialogWatcher::Seen &box = watcher.seen.first();
        QCOMPARE(box.text, QCoreApplication::translate("TfrmMain", qPrintable(RangeWarnings::EndWork)));
        QCOMPARE(box.text == RangeWarnings::EndWork, english);
        QCOMPARE(box.title, QCoreApplication::translate("TfrmMain", "Warning"));
        QCOMPARE(box.title == QLatin1String("Warning"), english);
        QCOMPARE(box.buttons, QStringList{ok});
        d.activate();
    }

    // The error box: hours that move the end of work out of the range of a date-time.
    {
        ModalDialogWatcher watcher;
        d.type(d.spMain, QStringLiteral("1e400"));
        d.tab();
        QVERIFY(watcher.waitForCount(1));
        const ModalDialogWatcher::Seen &box = watcher.seen.first();
        const QString overflow = QCoreApplication::translate("TfrmMain", "Floating point overflow") + u'.';
        QCOMPARE(box.text, overflow);
        QCOMPARE(box.text == QLatin1String("Floating point overflow."), english);
        QCOMPARE(box.icon, int(QMessageBox::Critical));
        QCOMPARE(box.buttons, QStringList{ok});
    }
}

void TestTranslatedWindows::editMenuIsQtsOwn_data()
{
    languages();
}

void TestTranslatedWindows::editMenuIsQtsOwn()
{
    QFETCH(QString, undo);
    MainWindowDriver d;
    d.focus(d.edSalRate);
    QTest::keyClick(d.edSalRate, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("$1,234.50"));

    // Qt names each entry with its shortcut after a tab; Paste is the one with Paste's keys.
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QStringList entries;
    bool pasted = false;
    withContextMenu(d.edSalRate, [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries << action->text().section(u'\t', 0, 0);
            if (action->text().section(u'\t', 1) == pasteKeys) {
                action->trigger();
                pasted = true;
            }
        }
    });
    QVERIFY2(!entries.isEmpty() && entries.first() == undo, qPrintable(entries.join(u'|')));
    QVERIFY(pasted);
    // Pasted as the field reads pasted amounts, in any language.
    QCOMPARE(d.edSalRate->text(), QStringLiteral("1234.50"));
}

void TestTranslatedWindows::accessKeysWork_data()
{
    languages();
}

void TestTranslatedWindows::accessKeysWork()
{
    // The main window: Reset All, About and Exit, Exit last as it closes the window.
    {
        MainWindowDriver d;
        QStringList problems;
        const QMap<QString, AccessKey> keys =
            accessKeys(d.window.get(),
                       {QStringLiteral("Button5"), QStringLiteral("Button6"), QStringLiteral("btnReset")}, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

        QSignalSpy reset(d.btnReset, &QPushButton::clicked);
        d.focus(d.edSalRate);
        pressAlt(keys.value(QStringLiteral("btnReset")));
        QTRY_COMPARE(reset.count(), 1);

        ModalDialogWatcher watcher;
        QSignalSpy about(d.Button5, &QPushButton::clicked);
        d.focus(d.edSalRate);
        pressAlt(keys.value(QStringLiteral("Button5")));
        QVERIFY(watcher.waitForCount(1));
        QCOMPARE(about.count(), 1);
        QCOMPARE(watcher.seen.first().title, QCoreApplication::translate("TfrmAbout", "About"));

        d.activate();
        QSignalSpy exit(d.Button6, &QPushButton::clicked);
        d.focus(d.edSalRate);
        pressAlt(keys.value(QStringLiteral("Button6")));
        QTRY_COMPARE(exit.count(), 1);
        QTRY_VERIFY(!d.window->isVisible());
    }

    // The Calendar window: Go and Today.
    {
        TfrmCalendar calendar(nullptr);
        calendar.show();
        QApplication::setActiveWindow(&calendar);
        QVERIFY(QTest::qWaitForWindowActive(&calendar));
        QStringList problems;
        const QMap<QString, AccessKey> keys =
            accessKeys(&calendar, {QStringLiteral("Button2"), QStringLiteral("Button4")}, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            auto *button = TestInput::child<QPushButton>(&calendar, it.key());
            QSignalSpy clicked(button, &QPushButton::clicked);
            pressAlt(it.value());
            QTRY_VERIFY2(clicked.count() == 1, qPrintable(button->text()));
        }
    }
}

void TestTranslatedWindows::calendarShowsFourMonths_data()
{
    languages();
}

// The Calendar's months are laid out by the line height of its font: one taller than the
// window fonts' would leave room for two months.
void TestTranslatedWindows::calendarShowsFourMonths()
{
    TfrmCalendar calendar(nullptr);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QCOMPARE(TestInput::child<MonthCalendar>(&calendar, QStringLiteral("mcCal"))->shownMonthCount(), 4);
}

void TestTranslatedWindows::calculatorMenuKeys_data()
{
    languages();
}

void TestTranslatedWindows::calculatorMenuKeys()
{
    CalculatorDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *display = TestInput::child<QLineEdit>(&dialog, "display");
    auto *menu = TestInput::child<QMenu>(&dialog, "contextMenu");
    auto *copy = TestInput::child<QAction>(&dialog, "actionCopy");
    auto *paste = TestInput::child<QAction>(&dialog, "actionPaste");
    QCOMPARE(copy->text(), QCoreApplication::translate("CalculatorDialog", "&Copy"));
    const AccessKey copyKey = accessKeyOf(copy->text());
    const AccessKey pasteKey = accessKeyOf(paste->text());
    QVERIFY(copyKey.key != Qt::Key_unknown && pasteKey.key != Qt::Key_unknown);
    QVERIFY(copyKey.key != pasteKey.key);
    QCOMPARE(markedKeys(copy->text()), 1);
    QCOMPARE(markedKeys(paste->text()), 1);

    // The menu open, its letter chooses the entry.
    const auto choose = [&](const AccessKey &key) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), display->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&dialog, &event);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::sendKeyEvent(QTest::Click, menu, key.key, key.letter, Qt::NoModifier);
        QTRY_VERIFY(!menu->isVisible());
    };
    QTest::keyClicks(&dialog, "12");
    choose(copyKey);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("8"));
    choose(pasteKey);
    QCOMPARE(display->text(), QStringLiteral("8"));
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
