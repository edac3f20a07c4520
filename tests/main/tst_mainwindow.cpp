// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as built and first shown: layout, fonts, start state, tab order, accessible
// names and placement.

#include "MainWindowDriver.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The family a window font named `family` is asked for in: that family where it is installed,
// and otherwise its stand-in, which is then named first.
QString familyAskedFor(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive) ? family : QStringLiteral("DejaVu Sans");
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowProperties();
    void layout_data();
    void layout();
    void noControlsOverlap();
    void startValues();
    void overtimeControlsStartDisabled();

    void firstShow();
    void tabOrder_data();
    void tabOrder();
    void accessibleNames_data();
    void accessibleNames();
    void focusableWidgetsAllNamed();

private:
    void showAndActivate();
    void enableOvertimeControls();

    std::unique_ptr<MainWindowDriver> m_main;
};

void TestMainWindow::init()
{
    m_main = std::make_unique<MainWindowDriver>(MainWindowDriver::Start::Built);
}

void TestMainWindow::cleanup()
{
    m_main.reset();
}

void TestMainWindow::showAndActivate()
{
    m_main->window->show();
    m_main->activate();
}

void TestMainWindow::enableOvertimeControls()
{
    for (const char *name : {"tpOverFrom", "lblOverTo", "tpOverTo", "lblOverEqual", "spOverMain", "lblOverHours",
                             "lblOverTimeRate", "edOverRate", "lblOverperhour"})
        m_main->control(QString::fromLatin1(name))->setEnabled(true);
}

void TestMainWindow::windowProperties()
{
    TfrmMain &w = *m_main->window;
    const MainWindowDriver &m = *m_main;
    QCOMPARE(w.objectName(), QStringLiteral("frmMain"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Hourwise"));
    QVERIFY(w.isWindow());

    // Title bar with system menu, minimise and close; no maximise, and a fixed client size.
    const Qt::WindowFlags flags = w.windowFlags();
    for (Qt::WindowType hint :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY2(flags.testFlag(hint), qPrintable(QString::number(hint, 16)));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.minimumSize(), QSize(492, 442));
    QCOMPARE(w.maximumSize(), QSize(492, 442));
    QCOMPARE(w.size(), QSize(492, 442));

    QCOMPARE(w.font().family(), familyAskedFor(QStringLiteral("Verdana")));
    QCOMPARE(w.font().pixelSize(), 11);
    QVERIFY(!w.font().bold());
    QCOMPARE(w.backgroundRole(), QPalette::Window);

    // The calculator component: owned by the window, no place on the screen.
    QVERIFY(m.calcMain);
    QCOMPARE(m.calcMain->objectName(), QStringLiteral("calcMain"));
    QCOMPARE(m.calcMain->parent(), &w);
    QCOMPARE(m.calcMain->title(), QStringLiteral("Calculator"));
    QCOMPARE(w.findChildren<Calculator *>(), QList<Calculator *>{m.calcMain});

    // No button is the default button.
    for (QPushButton *button : w.findChildren<QPushButton *>()) {
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
        QVERIFY2(button->autoDefault(), qPrintable(button->objectName()));
    }
}

void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text"); // caption of labels, buttons, check box and headers

    const QString window = QStringLiteral("frmMain");
    const QString footer = QStringLiteral("JvFooter1");
    const QString verdana = familyAskedFor(QStringLiteral("Verdana"));
    const QString tahoma = familyAskedFor(QStringLiteral("Tahoma"));
    auto row = [](const char *name, const char *cls, const QString &parent, QRect geometry, bool enabled,
                  const QString &family, int pixelSize, bool bold, const char *text = "") {
        QTest::newRow(name) << QString::fromLatin1(cls) << parent << geometry << enabled << family << pixelSize << bold
                            << QString::fromUtf8(text);
    };

    row("JvGroupHeader1", "GroupHeader", window, {12, 10, 469, 21}, true, tahoma, 17, false, " Work Hours ");
    row("JvGroupHeader2", "GroupHeader", window, {12, 106, 469, 21}, true, tahoma, 17, false, " Rates ");
    row("JvGroupHeader3", "GroupHeader", window, {12, 172, 469, 21}, true, tahoma, 17, false, " Salary Calculation ");
    row("JvFooter1", "Footer", window, {0, 405, 492, 37}, true, verdana, 11, false);

    row("tpFrom", "TimePicker", window, {110, 42, 97, 21}, true, verdana, 11, false);
    row("tpTo", "TimePicker", window, {230, 42, 97, 21}, true, verdana, 11, false);
    row("spMain", "SpinEdit", window, {352, 42, 55, 21}, true, verdana, 11, false);
    row("cbMain", "CheckBox", window, {22, 68, 75, 19}, true, verdana, 11, false, "Overtime:");
    row("tpOverFrom", "TimePicker", window, {110, 68, 97, 21}, false, verdana, 11, false);
    row("tpOverTo", "TimePicker", window, {230, 68, 97, 21}, false, verdana, 11, false);
    row("spOverMain", "SpinEdit", window, {352, 68, 55, 21}, false, verdana, 11, false);
    row("edSalRate", "CurrencyEdit", window, {86, 132, 85, 21}, true, verdana, 11, false);
    row("edOverRate", "CurrencyEdit", window, {320, 132, 85, 21}, false, verdana, 11, false);
    row("edTaxRate", "FloatEdit", window, {311, 222, 85, 21}, true, verdana, 11, false);
    row("spWork", "SpinEdit", window, {170, 286, 55, 21}, true, verdana, 11, true);
    row("edTaxRateWork", "FloatEdit", window, {311, 312, 85, 21}, true, verdana, 11, false);
    row("btnReset", "QPushButton", window, {144, 374, 204, 25}, true, verdana, 11, false, "&Reset All");

    row("edGross", "CurrencyEdit", window, {116, 224, 85, 21}, true, tahoma, 11, false);
    row("edTaxDeduct", "CurrencyEdit", window, {116, 249, 85, 21}, true, tahoma, 11, false);
    row("edNet", "CurrencyEdit", window, {311, 251, 85, 21}, true, tahoma, 11, true);
    row("edGrossWork", "CurrencyEdit", window, {116, 314, 85, 21}, true, tahoma, 11, false);
    row("edTaxDeductWork", "CurrencyEdit", window, {116, 339, 85, 21}, true, tahoma, 11, false);
    row("edNetWork", "CurrencyEdit", window, {311, 337, 85, 21}, true, tahoma, 11, true);

    row("lbl1", "QLabel", window, {22, 48, 59, 13}, true, tahoma, 11, false, "Work hours:");
    row("lbl2", "QLabel", window, {213, 46, 10, 13}, true, tahoma, 11, false, "to");
    row("lbl3", "QLabel", window, {336, 46, 8, 13}, true, tahoma, 11, false, "=");
    row("lbl4", "QLabel", window, {412, 46, 27, 13}, true, tahoma, 11, false, "hours");
    row("lblOverTo", "QLabel", window, {213, 72, 10, 13}, false, tahoma, 11, false, "to");
    row("lblOverEqual", "QLabel", window, {336, 72, 8, 13}, false, tahoma, 11, false, "=");
    row("lblOverHours", "QLabel", window, {412, 72, 27, 13}, false, tahoma, 11, false, "hours");
    row("Label41", "QLabel", window, {22, 136, 57, 13}, true, tahoma, 11, false, "Salary rate:");
    row("Label46", "QLabel", window, {178, 136, 49, 13}, true, verdana, 11, false, "per hour");
    row("lblOverTimeRate", "QLabel", window, {242, 136, 71, 13}, false, tahoma, 11, false, "Overtime rate:");
    row("lblOverperhour", "QLabel", window, {412, 136, 49, 13}, false, verdana, 11, false, "per hour");
    row("Label8", "QLabel", window, {22, 205, 184, 13}, true, verdana, 11, true, "Salary calculation for 1 day:");
    row("Label51", "QLabel", window, {22, 228, 83, 13}, true, verdana, 11, false, "Gross income:");
    row("Label43", "QLabel", window, {240, 224, 45, 13}, true, tahoma, 11, false, "Tax rate:");
    row("Label44", "QLabel", window, {399, 224, 12, 13}, true, verdana, 11, false, "%");
    row("Label52", "QLabel", window, {22, 251, 85, 13}, true, verdana, 11, false, "Tax deduction:");
    row("Label53", "QLabel", window, {240, 251, 57, 13}, true, tahoma, 11, false, "Net income:");
    row("Label1", "QLabel", window, {22, 289, 140, 13}, true, verdana, 11, true, "Salary calculation for");
    row("Label2", "QLabel", window, {232, 290, 78, 13}, true, tahoma, 11, true, "working days:");
    row("Label5", "QLabel", window, {22, 317, 83, 13}, true, verdana, 11, false, "Gross income:");
    row("Label6", "QLabel", window, {240, 316, 45, 13}, true, tahoma, 11, false, "Tax rate:");
    row("Label7", "QLabel", window, {399, 316, 12, 13}, true, verdana, 11, false, "%");
    row("Label3", "QLabel", window, {22, 341, 85, 13}, true, verdana, 11, false, "Tax deduction:");
    row("Label4", "QLabel", window, {240, 341, 57, 13}, true, tahoma, 11, false, "Net income:");

    row("Button2", "QPushButton", footer, {10, 8, 75, 23}, true, verdana, 11, false, "Calculator");
    row("Button4", "QPushButton", footer, {88, 8, 75, 23}, true, verdana, 11, false, "Calendar");
    row("Button5", "QPushButton", footer, {330, 8, 75, 23}, true, verdana, 11, false, "&About");
    row("Button6", "QPushButton", footer, {408, 8, 75, 23}, true, verdana, 11, false, "E&xit");
}

void TestMainWindow::layout()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, text);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget *widget = m_main->control(name);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);

    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Labels keep their place and may only grow, to whatever their caption needs.
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), geometry.topLeft());
        const QFontMetrics metrics(label->font());
        QVERIFY2(label->width() >= geometry.width(), qPrintable(QString::number(label->width())));
        QVERIFY2(label->width() >= metrics.horizontalAdvance(text),
                 qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(metrics.horizontalAdvance(text))));
        QVERIFY(label->height() >= geometry.height());
        QVERIFY(label->height() >= metrics.height());
        QVERIFY(label->alignment().testFlag(Qt::AlignTop));
        return;
    }

    if (qobject_cast<CheckBox *>(widget)) {
        // The check box, too, keeps its place and grows only as far as its caption needs.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
        QVERIFY(widget->width() <= qMax(geometry.width(), widget->sizeHint().width()));
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), text);
        // The caption fits the stored size with the font in use, with room for the frame.
        const QFontMetrics metrics(button->font());
        QVERIFY(metrics.horizontalAdvance(QString(text).remove(u'&')) + 8 <= geometry.width());
    }
    if (auto *edit = qobject_cast<CurrencyEdit *>(widget)) {
        const bool result = name != QLatin1String("edSalRate") && name != QLatin1String("edOverRate");
        QCOMPARE(edit->isResultBox(), result);
        QCOMPARE(edit->isReadOnly(), result);
        QCOMPARE(edit->focusPolicy(), result ? Qt::ClickFocus : Qt::StrongFocus);
    }
}

void TestMainWindow::noControlsOverlap()
{
    // Labels grow with the font in use; none may run into another control or off the window.
    QList<QWidget *> controls;
    for (QObject *child : m_main->window->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            controls << widget;
    }
    QVERIFY(controls.size() > 40);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(m_main->window->rect().contains(controls[i]->geometry()), qPrintable(controls[i]->objectName()));
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + QStringLiteral(" overlaps ") + controls[j]->objectName()));
        }
    }
    // The check box's caption fits its box.
    QVERIFY(m_main->cbMain->sizeHint().width() <= m_main->cbMain->width());
}

void TestMainWindow::startValues()
{
    TfrmMain &w = *m_main->window;
    const MainWindowDriver &m = *m_main;
    // The stored values exactly (QCOMPARE would compare doubles fuzzily).
    QVERIFY(m.tpFrom->timeValue() == 37759.375);
    QVERIFY(m.tpTo->timeValue() == 37759.7083333333);
    QVERIFY(m.tpOverFrom->timeValue() == 37759.7083333333);
    QVERIFY(m.tpOverTo->timeValue() == 37759.7916666667);
    QCOMPARE(m.tpFrom->time(), QTime(9, 0));
    QCOMPARE(m.tpTo->time(), QTime(17, 0));
    QCOMPARE(m.tpOverTo->time(), QTime(19, 0));

    const QString point = QLocale().decimalPoint();
    QCOMPARE(m.spMain->text(), QStringLiteral("0") + point + QStringLiteral("0"));
    QCOMPARE(m.spOverMain->text(), QStringLiteral("0") + point + QStringLiteral("0"));
    QCOMPARE(m.spWork->text(), QStringLiteral("5") + point + QStringLiteral("0"));
    QVERIFY(m.spMain->checkOnExit());
    QVERIFY(m.spWork->checkOnExit());
    QVERIFY(!m.spOverMain->checkOnExit());

    QCOMPARE(m.edTaxRate->text(), QStringLiteral("0"));
    QCOMPARE(m.edTaxRateWork->text(), QStringLiteral("0"));
    for (CurrencyEdit *edit : w.findChildren<CurrencyEdit *>())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    QCOMPARE(m.cbMain->checkState(), Qt::Unchecked);
    QVERIFY(!m.cbMain->isTristate());
}

void TestMainWindow::overtimeControlsStartDisabled()
{
    QStringList disabled;
    for (QWidget *widget : m_main->window->findChildren<QWidget *>()) {
        if (!widget->isEnabled() && widget->parentWidget() == m_main->window.get())
            disabled << widget->objectName();
    }
    disabled.sort();
    QStringList expected = {
        QStringLiteral("tpOverFrom"),      QStringLiteral("lblOverTo"),  QStringLiteral("tpOverTo"),
        QStringLiteral("lblOverEqual"),    QStringLiteral("spOverMain"), QStringLiteral("lblOverHours"),
        QStringLiteral("lblOverTimeRate"), QStringLiteral("edOverRate"), QStringLiteral("lblOverperhour")};
    expected.sort();
    QCOMPARE(disabled, expected);
}

void TestMainWindow::firstShow()
{
    QSignalSpy handlers(m_main->window.get(), &TfrmMain::handlerInvoked);
    showAndActivate();

    // The show handler ran once; the focus is in the first tab stop.
    QCOMPARE(handlers.size(), 1);
    QCOMPARE(handlers.at(0).at(0).toString(), QStringLiteral("FormShow"));
    QCOMPARE(QApplication::focusWidget(), m_main->tpFrom);

    // Centred on the whole desktop, by the outer size.
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    const QRect frame = m_main->window->frameGeometry();
    QCOMPARE(frame.topLeft(), WindowPlacement::centreOnDesktop(desktop, frame.size()));
    QVERIFY(frame.topLeft() != QPoint(0, 0));
}

void TestMainWindow::tabOrder_data()
{
    QTest::addColumn<bool>("overtime");
    QTest::addColumn<QStringList>("stops"); // from tpFrom, forward, back to tpFrom

    const QStringList workOnly = {"tpFrom",    "tpTo",    "spMain",        "cbMain",   "edSalRate",
                                  "edTaxRate", "spWork",  "edTaxRateWork", "btnReset", "Button2",
                                  "Button4",   "Button5", "Button6",       "tpFrom"};
    const QStringList withOvertime = {"tpFrom",   "tpTo",          "spMain",    "cbMain",     "tpOverFrom",
                                      "tpOverTo", "spOverMain",    "edSalRate", "edOverRate", "edTaxRate",
                                      "spWork",   "edTaxRateWork", "btnReset",  "Button2",    "Button4",
                                      "Button5",  "Button6",       "tpFrom"};
    QTest::newRow("overtime off") << false << workOnly;
    QTest::newRow("overtime on") << true << withOvertime;
}

void TestMainWindow::tabOrder()
{
    QFETCH(bool, overtime);
    QFETCH(QStringList, stops);
    if (overtime)
        enableOvertimeControls();
    showAndActivate();
    QCOMPARE(QApplication::focusWidget(), m_main->tpFrom);

    auto walk = [](Qt::Key key, Qt::KeyboardModifiers modifiers, qsizetype steps) {
        QStringList visited = {QApplication::focusWidget()->objectName()};
        for (qsizetype i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    QCOMPARE(walk(Qt::Key_Tab, Qt::NoModifier, stops.size() - 1), stops);

    QStringList backwards = stops;
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(walk(Qt::Key_Backtab, Qt::ShiftModifier, stops.size() - 1), backwards);
}

void TestMainWindow::accessibleNames_data()
{
    QTest::addColumn<QString>("accessibleName");
    const std::pair<const char *, const char *> names[] = {
        {"tpFrom", "Start of work"},
        {"tpTo", "End of work"},
        {"spMain", "Work hours"},
        {"cbMain", "Overtime"},
        {"tpOverFrom", "Start of overtime"},
        {"tpOverTo", "End of overtime"},
        {"spOverMain", "Overtime hours"},
        {"edSalRate", "Salary rate per hour"},
        {"edOverRate", "Overtime rate per hour"},
        {"edTaxRate", "Tax rate, one day"},
        {"spWork", "Working days"},
        {"edTaxRateWork", "Tax rate, working days"},
        {"edGross", "Gross income, one day"},
        {"edTaxDeduct", "Tax deduction, one day"},
        {"edNet", "Net income, one day"},
        {"edGrossWork", "Gross income, working days"},
        {"edTaxDeductWork", "Tax deduction, working days"},
        {"edNetWork", "Net income, working days"},
        {"btnReset", "Reset All"},
        {"Button2", "Calculator"},
        {"Button4", "Calendar"},
        {"Button5", "About"},
        {"Button6", "Exit"},
    };
    for (const auto &[name, accessible] : names)
        QTest::newRow(name) << QString::fromUtf8(accessible);
}

void TestMainWindow::accessibleNames()
{
    QFETCH(QString, accessibleName);
    QWidget *widget = m_main->control(QString::fromLatin1(QTest::currentDataTag()));
    showAndActivate();

    // What a screen reader is told: the name, and for a field the text it shows.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);

    if (auto *edit = qobject_cast<CurrencyEdit *>(widget))
        edit->setValue(125000);
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        QVERIFY(!line->text().isEmpty());
        QCOMPARE(accessible->text(QAccessible::Value), line->text());
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        QVERIFY(!spin->text().isEmpty());
        QCOMPARE(accessible->text(QAccessible::Value), spin->text());
    }
}

void TestMainWindow::focusableWidgetsAllNamed()
{
    // Every control that can take the focus is in the table above, so none is left unnamed.
    QStringList focusable;
    for (QWidget *widget : m_main->window->findChildren<QWidget *>()) {
        const bool ownControl = widget->parentWidget() == m_main->window.get()
            || widget->parentWidget() == static_cast<QWidget *>(m_main->JvFooter1);
        if (ownControl && widget->focusPolicy() != Qt::NoFocus) {
            focusable << widget->objectName();
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }
    focusable.sort();
    QStringList expected = {
        "tpFrom",     "tpTo",        "spMain",     "cbMain",      "tpOverFrom",      "tpOverTo",
        "spOverMain", "edSalRate",   "edOverRate", "edTaxRate",   "spWork",          "edTaxRateWork",
        "edGross",    "edTaxDeduct", "edNet",      "edGrossWork", "edTaxDeductWork", "edNetWork",
        "btnReset",   "Button2",     "Button4",    "Button5",     "Button6"};
    expected.sort();
    QCOMPARE(focusable, expected);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
