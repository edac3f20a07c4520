// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fairer yardstick for bench/startup.sh: the main window's controls built with Qt's stock
// widgets, at the same places, in the same fonts and with the same texts as the program shows
// at first, and with no logic behind them. It links nothing of the program, so that what the
// program costs beyond this is its own code; the pickers show Qt's own time format.
//
//   bench_startup_stock [--narrow CAPTION=STRETCH[/STYLE]]...
//
// --narrow sets that caption (a label's, the check box's or a button's) in its font at STRETCH
// percent, in the face named STYLE if given, as the program sets the captions its neighbours
// leave too little room: the form then also shows the narrowed fonts, without any of the work of
// choosing them.
#include "FirstFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QWidget>

#include <cstdio>

namespace {

enum class Look { Header, Window, Tahoma, TahomaBold, VerdanaBold };

struct Narrowed
{
    int stretch;
    QString style;
};

// Caption -> its narrowed font, from --narrow.
QHash<QString, Narrowed> narrowed;

// Sets `control`'s font of the moment as --narrow asked for `caption`, if it did.
void narrowIfAsked(QWidget *control, const QString &caption)
{
    const auto asked = narrowed.constFind(caption);
    if (asked == narrowed.cend())
        return;
    QFont font = control->font();
    font.setStretch(asked->stretch);
    if (!asked->style.isEmpty())
        font.setStyleName(asked->style);
    control->setFont(font);
}

// The window's fonts, asked for as the program asks for them: Verdana or Tahoma where installed,
// and their stand-ins.
QFont windowFont(const char *family, int pixelSize, bool bold = false)
{
    static const QStringList installed = QFontDatabase::families();
    QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")};
    if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive))
        families.prepend(QString::fromLatin1(family));
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont fontFor(Look look)
{
    switch (look) {
    case Look::Header:
        return windowFont("Tahoma", 17);
    case Look::Tahoma:
        return windowFont("Tahoma", 11);
    case Look::TahomaBold:
        return windowFont("Tahoma", 11, true);
    case Look::VerdanaBold:
        return windowFont("Verdana", 11, true);
    case Look::Window:
        break;
    }
    return windowFont("Verdana", 11);
}

struct Caption
{
    const char *text;
    QRect stored;
    Look look;
    bool off; // an overtime caption, greyed until the box is ticked
};

// clang-format off
const Caption captions[] = {
    {"Work hours:", {22, 48, 59, 13}, Look::Tahoma, false},
    {"to", {213, 46, 10, 13}, Look::Tahoma, false},
    {"=", {336, 46, 8, 13}, Look::Tahoma, false},
    {"hours", {412, 46, 27, 13}, Look::Tahoma, false},
    {"to", {213, 72, 10, 13}, Look::Tahoma, true},
    {"=", {336, 72, 8, 13}, Look::Tahoma, true},
    {"hours", {412, 72, 27, 13}, Look::Tahoma, true},
    {"Salary rate:", {22, 136, 57, 13}, Look::Tahoma, false},
    {"Overtime rate:", {242, 136, 71, 13}, Look::Tahoma, true},
    {"per hour", {178, 136, 49, 13}, Look::Window, false},
    {"per hour", {412, 136, 49, 13}, Look::Window, true},
    {"Salary calculation for 1 day:", {22, 205, 184, 13}, Look::VerdanaBold, false},
    {"Gross income:", {22, 228, 83, 13}, Look::Window, false},
    {"Tax rate:", {240, 224, 45, 13}, Look::Tahoma, false},
    {"%", {399, 224, 12, 13}, Look::Window, false},
    {"Tax deduction:", {22, 251, 85, 13}, Look::Window, false},
    {"Net income:", {240, 251, 57, 13}, Look::Tahoma, false},
    {"Salary calculation for", {22, 289, 140, 13}, Look::VerdanaBold, false},
    {"working days:", {232, 290, 78, 13}, Look::TahomaBold, false},
    {"Gross income:", {22, 317, 83, 13}, Look::Window, false},
    {"Tax rate:", {240, 316, 45, 13}, Look::Tahoma, false},
    {"%", {399, 316, 12, 13}, Look::Window, false},
    {"Tax deduction:", {22, 341, 85, 13}, Look::Window, false},
    {"Net income:", {240, 341, 57, 13}, Look::Tahoma, false},
};
// clang-format on

// A group header: a sunken rule across the window with the caption centred over it.
void addHeader(QWidget *window, const char *text, int top)
{
    const QFont font = fontFor(Look::Header);
    auto *rule = new QFrame(window);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(12, top + 9, 469, 3);
    auto *caption = new QLabel(QString::fromLatin1(text), window);
    caption->setFont(font);
    caption->setAutoFillBackground(true);
    caption->adjustSize();
    caption->move(12 + (469 - caption->width()) / 2, top);
}

QTimeEdit *addTime(QWidget *window, const QRect &place, int hour, bool off)
{
    auto *edit = new QTimeEdit(QTime(hour, 0), window);
    edit->setGeometry(place);
    edit->setEnabled(!off);
    return edit;
}

QDoubleSpinBox *addSpin(QWidget *window, const QRect &place, double value, bool off)
{
    auto *spin = new QDoubleSpinBox(window);
    spin->setDecimals(1);
    spin->setRange(-1e9, 1e9);
    spin->setValue(value);
    spin->setGeometry(place);
    spin->setEnabled(!off);
    return spin;
}

QLineEdit *addEdit(QWidget *window, const QRect &place, const char *text, bool off = false)
{
    auto *edit = new QLineEdit(QString::fromLatin1(text), window);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setGeometry(place);
    edit->setEnabled(!off);
    return edit;
}

// A read-only result box in the tooltip's colours.
void addResult(QWidget *window, const QRect &place, bool bold)
{
    QLineEdit *edit = addEdit(window, place, "0.00");
    edit->setReadOnly(true);
    edit->setFont(windowFont("Tahoma", 11, bold));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    edit->setPalette(palette);
}

void addButton(QWidget *parent, const char *text, const QRect &place)
{
    auto *button = new QPushButton(QString::fromLatin1(text), parent);
    narrowIfAsked(button, button->text());
    button->setGeometry(place);
}

// Straight from argv: the form's own start-up should cost no more than the window's.
bool readNarrowed(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--narrow") != 0 || i + 1 == argc)
            return false;
        const QString value = QString::fromLocal8Bit(argv[++i]);
        const qsizetype equals = value.lastIndexOf(u'=');
        const qsizetype slash = value.indexOf(u'/', equals);
        bool isNumber = false;
        const int stretch = equals > 0 ? value.mid(equals + 1, slash < 0 ? -1 : slash - equals - 1).toInt(&isNumber)
                                       : 0;
        if (!isNumber || stretch < 1 || stretch > 4000)
            return false;
        narrowed.insert(value.left(equals), {stretch, slash < 0 ? QString() : value.mid(slash + 1)});
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!readNarrowed(argc, argv)) {
        std::fprintf(stderr, "usage: bench_startup_stock [--narrow CAPTION=STRETCH[/STYLE]]...\n");
        return 2;
    }
    QWidget window(nullptr,
                   Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Hourwise"));
    window.setFixedSize(492, 442);
    window.setFont(windowFont("Verdana", 11));
    window.setAutoFillBackground(true);

    addHeader(&window, " Work Hours ", 10);
    addHeader(&window, " Rates ", 106);
    addHeader(&window, " Salary Calculation ", 172);

    addTime(&window, {110, 42, 97, 21}, 9, false);
    addTime(&window, {230, 42, 97, 21}, 17, false);
    addSpin(&window, {352, 42, 55, 21}, 8.0, false);
    auto *overtime = new QCheckBox(QStringLiteral("Overtime:"), &window);
    narrowIfAsked(overtime, overtime->text());
    overtime->setGeometry(22, 68, 75, 19);
    overtime->resize(qMax(75, overtime->sizeHint().width()), 19);
    addTime(&window, {110, 68, 97, 21}, 17, true);
    addTime(&window, {230, 68, 97, 21}, 19, true);
    addSpin(&window, {352, 68, 55, 21}, 2.0, true);

    addEdit(&window, {86, 132, 85, 21}, "0.00");
    addEdit(&window, {320, 132, 85, 21}, "0.00", true);
    addEdit(&window, {311, 222, 85, 21}, "0");
    addEdit(&window, {311, 312, 85, 21}, "0");
    QDoubleSpinBox *days = addSpin(&window, {170, 286, 55, 21}, 5.0, false);
    days->setFont(windowFont("Verdana", 11, true));
    addResult(&window, {116, 224, 85, 21}, false);
    addResult(&window, {116, 249, 85, 21}, false);
    addResult(&window, {311, 251, 85, 21}, true);
    addResult(&window, {116, 314, 85, 21}, false);
    addResult(&window, {116, 339, 85, 21}, false);
    addResult(&window, {311, 337, 85, 21}, true);

    for (const Caption &caption : captions) {
        auto *label = new QLabel(QString::fromLatin1(caption.text), &window);
        if (caption.look != Look::Window)
            label->setFont(fontFor(caption.look));
        narrowIfAsked(label, label->text());
        const QSize needed = label->sizeHint();
        label->setGeometry(caption.stored.left(), caption.stored.top(), qMax(caption.stored.width(), needed.width()),
                           qMax(caption.stored.height(), needed.height()));
        label->setEnabled(!caption.off);
    }

    addButton(&window, "&Reset All", {144, 374, 204, 25});
    auto *footerRule = new QFrame(&window);
    footerRule->setFrameShape(QFrame::HLine);
    footerRule->setFrameShadow(QFrame::Sunken);
    footerRule->setGeometry(0, 405, 492, 2);
    addButton(&window, "Calculator", {10, 413, 75, 23});
    addButton(&window, "Calendar", {88, 413, 75, 23});
    addButton(&window, "&About", {330, 413, 75, 23});
    addButton(&window, "E&xit", {408, 413, 75, 23});

    FirstFrame::watch(&window);
    window.show();
    return app.exec();
}
