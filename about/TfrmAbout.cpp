#include "TfrmAbout.h"

#include "AppIcon.h"
#include "Fonts.h"
#include "GuardedHandler.h"
#include "LinkLabel.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrmAbout *frmAbout = nullptr;

namespace {

// The links open these fixed addresses and nothing else. They are not translated: a
// translation must not be able to send a link somewhere other than what it shows.
constexpr char contactAddress[] = "hourwise@example.org";
constexpr char websiteAddress[] = "https://hourwise.example.org/";

QLabel *placedLabel(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

LinkLabel *placedLink(QWidget *parent, const char *name, const QString &text, const QString &url,
                      int left, int top)
{
    auto *link = new LinkLabel(text, parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setUrl(url);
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
    setFixedSize(359, 169);

    Label1 = placedLabel(this, "Label1", tr("Hourwise"), 64, 14);
    Label1->setFont(Fonts::verdana(15, true));
    Label1->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(AppIcon::pixmap(32));
    Image1->setGeometry(12, 20, 32, 32);

    Label2 = placedLabel(this, "Label2", tr("Version 1.0"), 64, 32);
    Label3 = placedLabel(this, "Label3", tr("Copyright © 2026 The Hourwise developers"), 64, 46);
    Label4 = placedLabel(this, "Label4", tr("Contact info:"), 64, 80);

    const QString contact = QString::fromLatin1(contactAddress);
    const QString website = QString::fromLatin1(websiteAddress);
    JvHotLink1 = placedLink(this, "JvHotLink1", contact, QStringLiteral("mailto:") + contact, 151, 80);
    JvHotLink2 = placedLink(this, "JvHotLink2", website, website, 151, 98);

    Label8 = placedLabel(this, "Label8", tr("Website: "), 64, 98);

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(142, 136, 75, 25);
    // Not the window's default button: Enter presses OK only because it has the focus.
    Button1->setAutoDefault(true);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, GuardedHandler::wrap(this, &TfrmAbout::Button1Click));
}

void TfrmAbout::closeEvent(QCloseEvent *event)
{
    GuardedHandler::run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TfrmAbout::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Esc without a close event; here Esc does nothing at all.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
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
