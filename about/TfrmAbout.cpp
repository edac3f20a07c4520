// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfrmAbout.h"

#include "AppIcon.h"
#include "FixedWindowSize.h"
#include "Fonts.h"
#include "GuardedHandler.h"
#include "HourwiseVersion.h"
#include "LinkLabel.h"
#include "MirroredLayout.h"
#include "WindowBuilder.h"
#include "WindowCloseKey.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrmAbout *frmAbout = nullptr;

using WindowBuilder::makeLabel;
using WindowBuilder::placed;

namespace {

// The links open these fixed addresses and nothing else. They are not translated: a
// translation must not be able to send a link somewhere other than what it shows.
constexpr char contactAddress[] = "hourwise@example.org";
constexpr char websiteAddress[] = "https://hourwise.example.org/";

LinkLabel *placedLink(QWidget *parent, const char *name, const QString &text, const QString &url, int left, int top)
{
    auto *link = new LinkLabel(text, parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setUrl(url);
    // An address reads left to right in every language.
    link->setLayoutDirection(Qt::LeftToRight);
    link->setFont(Fonts::verdana(11));
    QFont hot = Fonts::verdana(11);
    hot.setUnderline(true);
    link->setHotTrackFont(hot);
    link->move(left, top);
    link->adjustSize();
    return link;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setFont(Fonts::verdana(11));
    FixedWindowSize::apply(this, QSize(359, 169));

    // Captions reach up to the links beside them or to the window's edge, and are set narrower
    // where a language needs more room than that.
    constexpr int linkLeft = 151;
    const QFont title = Fonts::verdana(15, true);
    makeLabel(this, QStringLiteral("Label1"), tr("Hourwise"), QRect(64, 14, 0, 0), &title, width());

    m_image = placed(new QLabel(this), QStringLiteral("Image1"), QRect(12, 20, 32, 32));
    m_image->setAccessibleName(tr("Hourwise icon: a pile of gold coins"));
    showSharpIcon();

    const QString version = tr("Version %1").arg(QString::fromLatin1(HourwiseVersion::MajorMinor));
    makeLabel(this, QStringLiteral("Label2"), version, QRect(64, 32, 0, 0), nullptr, width());
    makeLabel(this, QStringLiteral("Label3"), tr("Copyright © 2026 The Hourwise developers"), QRect(64, 46, 0, 0),
              nullptr, width());
    makeLabel(this, QStringLiteral("Label4"), tr("Contact info:"), QRect(64, 80, 0, 0), nullptr, linkLeft);

    const QString contact = QString::fromLatin1(contactAddress);
    const QString website = QString::fromLatin1(websiteAddress);
    placedLink(this, "JvHotLink1", contact, QStringLiteral("mailto:") + contact, linkLeft, 80);
    placedLink(this, "JvHotLink2", website, website, linkLeft, 98);

    makeLabel(this, QStringLiteral("Label8"), tr("Website: "), QRect(64, 98, 0, 0), nullptr, linkLeft);

    // Not the window's default button: Enter presses OK only because it has the focus.
    auto *ok = WindowBuilder::makeButton(this, QStringLiteral("Button1"), tr("OK"), QRect(142, 136, 75, 25), true);
    ok->setFocus();
    HOURWISE_WIRE(ok, &QPushButton::clicked, Button1Click);
    // Read from the right, the window is its own mirror image.
    MirroredLayout::apply(this);
}

void TfrmAbout::closeEvent(QCloseEvent *event)
{
    HOURWISE_INVOKE(FormClose);
    QDialog::closeEvent(event);
}

void TfrmAbout::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Esc without a close event; here Esc does nothing at all.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    if (WindowCloseKey::closes(this, event))
        return;
    QDialog::keyPressEvent(event);
}

void TfrmAbout::showSharpIcon()
{
    // The picture drawn for the screen's scale, not a smaller one enlarged.
    m_image->setPixmap(AppIcon::pixmap(32, devicePixelRatioF()));
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    // The window may open on a screen of another scale than it was built for.
    if (m_image->pixmap().devicePixelRatio() != devicePixelRatioF())
        showSharpIcon();
    QDialog::showEvent(event);
    // Only when shown by the program, not when the window system restores it.
    if (!event->spontaneous())
        WindowPlacement::placeOverOwner(this);
}

void TfrmAbout::Button1Click()
{
    close();
}

void TfrmAbout::FormClose()
{
    // Freed once the event loop runs again; nothing of the window outlives its closing.
    setAttribute(Qt::WA_DeleteOnClose);
    frmAbout = nullptr;
}
