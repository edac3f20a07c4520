#include "TfrmCalendar.h"

#include "Clock.h"
#include "DatePicker.h"
#include "DateTimeValue.h"
#include "Fonts.h"
#include "Footer.h"
#include "GuardedHandler.h"
#include "KeyCodes.h"
#include "MonthCalendar.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolTip>

TfrmCalendar *frmCalendar = nullptr;

namespace {

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // No default button: Enter clicks only a button that has the focus (see keyPressEvent).
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

} // namespace

TfrmCalendar::TfrmCalendar(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(tr("Calendar"));
    setFixedSize(508, 351);
    setFont(Fonts::verdana(11));

    mcCal = new MonthCalendar(this);
    mcCal->setObjectName(QStringLiteral("mcCal"));
    mcCal->setGeometry(5, 1, 499, 310);
    mcCal->setWeekNumbers(true);
    MonthCalendar::Colors colors = mcCal->colors();
    colors.back = QColor(Qt::white);
    colors.titleBack = QColor(128, 64, 64);
    colors.monthBack = QToolTip::palette().color(QPalette::ToolTipBase);
    colors.trailingText = QColor(128, 128, 128);
    mcCal->setColors(colors);

    JvFooter1 = new Footer(this);
    JvFooter1->setObjectName(QStringLiteral("JvFooter1"));
    JvFooter1->setGeometry(0, 314, 508, 37);

    Button2 = makeButton(JvFooter1, "Button2", tr("&Go"), QRect(190, 8, 31, 23));
    Button4 = makeButton(JvFooter1, "Button4", tr("&Today"), QRect(224, 8, 75, 23));
    Button1 = makeButton(JvFooter1, "Button1", tr("Close"), QRect(424, 8, 75, 23));

    tpCal = new DatePicker(JvFooter1);
    tpCal->setObjectName(QStringLiteral("tpCal"));
    tpCal->setGeometry(78, 8, 107, 23);

    Label1 = new QLabel(tr("Go to date:"), JvFooter1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(10, 12);
    Label1->adjustSize();

    setTabOrder(mcCal, tpCal);
    setTabOrder(tpCal, Button2);
    setTabOrder(Button2, Button4);
    setTabOrder(Button4, Button1);
    mcCal->setFocus();

    connect(Button1, &QPushButton::clicked, this, GuardedHandler::wrap(this, &TfrmCalendar::Button1Click));
    connect(Button4, &QPushButton::clicked, this, GuardedHandler::wrap(this, &TfrmCalendar::Button4Click));
    connect(Button2, &QPushButton::clicked, this, GuardedHandler::wrap(this, &TfrmCalendar::Button2Click));
    connect(tpCal, &DatePicker::keyPressed, this, GuardedHandler::wrap(this, &TfrmCalendar::tpCalKeyPress));
}

void TfrmCalendar::showEvent(QShowEvent *event)
{
    // A spontaneous show is a restore by the window system, not an opening.
    if (!event->spontaneous()) {
        GuardedHandler::run([this] { FormShow(); });
        WindowPlacement::placeOverOwner(this);
    }
    QDialog::showEvent(event);
}

void TfrmCalendar::closeEvent(QCloseEvent *event)
{
    GuardedHandler::run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TfrmCalendar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // No cancel button: Esc leaves the window open.
        event->accept();
        return;
    }
    if (KeyCodes::isEnter(event->key())) {
        // No default button either: Enter reaches only a button that holds the focus.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        // Window managers usually take Alt+F4 themselves; where none does, it still closes.
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmCalendar::FormClose()
{
    // Freed once the event loop runs again; nothing of the window outlives its closing.
    setAttribute(Qt::WA_DeleteOnClose);
    frmCalendar = nullptr;
}

void TfrmCalendar::Button1Click()
{
    close();
}

void TfrmCalendar::Button4Click()
{
    ShowToday();
}

void TfrmCalendar::Button2Click()
{
    GoToDate();
}

void TfrmCalendar::tpCalKeyPress(int key)
{
    // The field has the key already; it is only looked at, never changed.
    if (KeyCodes::isEnter(key))
        GoToDate();
}

void TfrmCalendar::FormShow()
{
    ShowToday();
}

void TfrmCalendar::ShowToday()
{
    // Two readings of the clock, as the selection and the today mark are set one after the other.
    mcCal->setDateFirst(DateTimeValue::fromDateTime(Clock::now()));
    mcCal->setToday(DateTimeValue::fromDateTime(Clock::now()));
    tpCal->setDate(mcCal->today());
}

void TfrmCalendar::GoToDate()
{
    mcCal->setDateFirst(tpCal->date());
}
