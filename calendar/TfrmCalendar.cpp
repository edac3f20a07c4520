// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmCalendar.h"

#include "Clock.h"
#include "DatePicker.h"
#include "DateTimeValue.h"
#include "FixedWindowSize.h"
#include "Fonts.h"
#include "Footer.h"
#include "GuardedHandler.h"
#include "KeyCodes.h"
#include "MirroredLayout.h"
#include "MonthCalendar.h"
#include "Platform.h"
#include "WindowBuilder.h"
#include "WindowCloseKey.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolTip>

TfrmCalendar *frmCalendar = nullptr;

using WindowBuilder::makeButton;
using WindowBuilder::placed;

TfrmCalendar::TfrmCalendar(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(tr("Calendar"));
    FixedWindowSize::apply(this, QSize(508, 351));
    setFont(Fonts::verdana(11));

    mcCal = placed(new MonthCalendar(this), QStringLiteral("mcCal"), QRect(5, 1, 499, 310));
    mcCal->setFont(Fonts::verdanaWindowLineHeight(11)); // its four months fill a room made for that line
    mcCal->setWeekNumbers(true);
    mcCal->setAccessibleName(tr("Calendar"));
    applyCalendarColors();

    auto *footer = placed(new Footer(this), QStringLiteral("JvFooter1"), QRect(0, 314, 508, 37));
    // No default button: Enter clicks only a button that has the focus (see keyPressEvent).
    auto *go = makeButton(footer, QStringLiteral("Button2"), tr("&Go"), QRect(190, 8, 31, 23), false);
    auto *today = makeButton(footer, QStringLiteral("Button4"), tr("&Today"), QRect(224, 8, 75, 23), false);
    auto *closeButton = makeButton(footer, QStringLiteral("Button1"), tr("Close"), QRect(424, 8, 75, 23), false);
    tpCal = placed(new DatePicker(footer), QStringLiteral("tpCal"), QRect(78, 8, 107, 23));
    // Up to the date field, narrower where a language needs more room. It names the field for a
    // screen reader; having no access key, it adds no shortcut.
    QLabel *goToLabel = WindowBuilder::makeLabel(footer, QStringLiteral("Label1"), tr("Go to date:"),
                                                 QRect(10, 12, 0, 0), nullptr, tpCal->x());
    goToLabel->setBuddy(tpCal);
    // Read from the right, the window is its own mirror image.
    MirroredLayout::apply(this);
    MirroredLayout::apply(footer);

    setTabOrder(mcCal, tpCal);
    setTabOrder(tpCal, go);
    setTabOrder(go, today);
    setTabOrder(today, closeButton);
    mcCal->setFocus();

    HOURWISE_WIRE(closeButton, &QPushButton::clicked, Button1Click);
    HOURWISE_WIRE(today, &QPushButton::clicked, Button4Click);
    HOURWISE_WIRE(go, &QPushButton::clicked, Button2Click);
    HOURWISE_WIRE(tpCal, &DatePicker::keyPressed, tpCalKeyPress);
}

void TfrmCalendar::applyCalendarColors()
{
    // Each text takes the colour that goes with what it is drawn on: the tooltip text on the
    // tooltip-coloured months, black on the white around them.
    const QPalette toolTip = QToolTip::palette();
    MonthCalendar::Colors colors = mcCal->colors();
    colors.back = QColor(Qt::white);
    colors.backText = QColor(Qt::black);
    colors.titleBack = QColor(128, 64, 64);
    colors.monthBack = toolTip.color(QPalette::ToolTipBase);
    colors.text = toolTip.color(QPalette::ToolTipText);
    colors.trailingText = QColor(128, 128, 128);
    mcCal->setColors(colors);
}

void TfrmCalendar::showEvent(QShowEvent *event)
{
    // A spontaneous show is a restore by the window system, not an opening.
    if (!event->spontaneous()) {
        HOURWISE_INVOKE(FormShow);
        WindowPlacement::placeOverOwner(this);
    }
    QDialog::showEvent(event);
}

void TfrmCalendar::closeEvent(QCloseEvent *event)
{
    HOURWISE_INVOKE(FormClose);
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
    if (WindowCloseKey::closes(this, event))
        return;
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
    announceSelection();
}

void TfrmCalendar::Button2Click()
{
    GoToDate();
    announceSelection();
}

void TfrmCalendar::tpCalKeyPress(int key)
{
    // The field has the key already; it is only looked at, never changed.
    if (KeyCodes::isEnter(key)) {
        GoToDate();
        announceSelection();
    }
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

void TfrmCalendar::announceSelection()
{
    // The selection moved in the calendar while the focus stays on the button or the date field:
    // a screen reader speaks only of the focused control, so it is told the day from there.
    Platform::announce(focusWidget(), mcCal->dayName(mcCal->selectedDate()));
}
