// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' plain controls: a caption keeps its place and shows all of its text, set
// narrower where its neighbour leaves too little room, in one stretch with the window's other
// narrowed captions where they share it; a button is never the default button.
#include "Fonts.h"
#include "ModalDialogWatcher.h"
#include "WindowBuilder.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <cmath>

class TestWindowBuilder : public QObject
{
    Q_OBJECT
private slots:
    void captionKeepsItsPlaceAndShowsItsText_data();
    void captionKeepsItsPlaceAndShowsItsText();
    void captionTooWideIsSetNarrower_data();
    void captionTooWideIsSetNarrower();
    void narrowedAsIfEveryStretchWereTried_data();
    void narrowedAsIfEveryStretchWereTried();
    void buttonNarrowedAsIfEveryStretchWereTried_data();
    void buttonNarrowedAsIfEveryStretchWereTried();
    void sharedNarrowingSetsOneStretch();
    void buttonTakesEnterOnlyWhenAutoDefault_data();
    void buttonTakesEnterOnlyWhenAutoDefault();
};

namespace {

// `font` at `stretch`, in the face it is drawn in at its natural width, as a caption is narrowed.
QFont narrowed(const QFont &font, int stretch)
{
    QFont narrower = font;
    narrower.setStretch(stretch);
    narrower.setStyleName(QFontInfo(font).styleName());
    return narrower;
}

// What `control` needs, as `needed(control)` measures it, at every stretch from 99% down to
// three quarters: the stretches a caption may be set at.
template <typename Control, typename Needed>
QMap<int, int> neededAtEveryStretch(Control &control, const QFont &font, Needed needed)
{
    QMap<int, int> neededAt; // stretch -> width
    for (int stretch = 99; stretch >= 75; --stretch) {
        control.setFont(narrowed(font, stretch));
        neededAt.insert(stretch, needed(control));
    }
    return neededAt;
}

// The stretch that trying every one from 99% down chooses for `room`: the widest that fits, or
// three quarters where none does.
int widestFitting(const QMap<int, int> &neededAt, int room)
{
    for (int stretch = 99; stretch >= 75; --stretch) {
        if (neededAt.value(stretch) <= room)
            return stretch;
    }
    return 75;
}

} // namespace

void TestWindowBuilder::captionKeepsItsPlaceAndShowsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("stored");

    QTest::newRow("room to spare keeps the stored size") << "to" << QRect(213, 46, 40, 13);
    QTest::newRow("grows to a longer text") << "Salary calculation for 1 day:" << QRect(22, 205, 50, 13);
    QTest::newRow("no stored size: as large as its text") << "Hourwise" << QRect(64, 14, 0, 0);
    QTest::newRow("accents, euro sign and a clef beyond 16 bits")
        << QString::fromUtf8("Überstunden 𝄞 €") << QRect(10, 10, 0, 0);
    // A caption is plain text: markup in a translation shows as typed.
    QTest::newRow("markup stays text") << "<b>Rate</b> & tax" << QRect(10, 30, 0, 0);
}

void TestWindowBuilder::captionKeepsItsPlaceAndShowsItsText()
{
    QFETCH(QString, text);
    QFETCH(QRect, stored);

    QWidget window;
    window.setFont(Fonts::verdana(11));
    QLabel *label = WindowBuilder::makeLabel(&window, QStringLiteral("caption"), text, stored);

    QCOMPARE(label->objectName(), QStringLiteral("caption"));
    QCOMPARE(label->parentWidget(), &window);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->pos(), stored.topLeft());
    QCOMPARE(label->size(), stored.size().expandedTo(label->sizeHint()));
    QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(text));
    QVERIFY(label->font().stretch() == QFont::AnyStretch || label->font().stretch() == QFont::Unstretched);
}

void TestWindowBuilder::captionTooWideIsSetNarrower_data()
{
    QTest::addColumn<int>("roomPercent"); // of the width the caption needs in its own font
    QTest::addColumn<bool>("fits");

    QTest::newRow("a little too wide: narrower, and it fits") << 92 << true;
    // Below three quarters of its width a caption is not squeezed further: it stays readable.
    QTest::newRow("far too wide: three quarters at the most") << 40 << false;
}

void TestWindowBuilder::captionTooWideIsSetNarrower()
{
    QFETCH(int, roomPercent);
    QFETCH(bool, fits);

    QWidget window;
    const QFont font = Fonts::tahoma(11);
    const QString text = QStringLiteral("Overtime rate:");
    QLabel natural(text);
    natural.setFont(font);
    const int needed = natural.sizeHint().width();
    const QRect stored(242, 136, 20, 13);
    const int neighbour = stored.left() + 3 + needed * roomPercent / 100;

    QLabel *label = WindowBuilder::makeLabel(&window, QStringLiteral("caption"), text, stored, &font, neighbour);

    QCOMPARE(label->pos(), stored.topLeft());
    QCOMPARE(label->text(), text);
    QVERIFY2(label->font().stretch() < 100, qPrintable(QString::number(label->font().stretch())));
    QVERIFY(label->width() < needed);
    if (fits) {
        QVERIFY(label->font().stretch() > 75);
        QVERIFY2(label->geometry().right() < neighbour - 3,
                 qPrintable(QStringLiteral("%1 >= %2").arg(label->geometry().right()).arg(neighbour - 3)));
    } else {
        QCOMPARE(label->font().stretch(), 75);
    }
    QCOMPARE(label->size(), label->sizeHint());
}

void TestWindowBuilder::narrowedAsIfEveryStretchWereTried_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");

    // The captions that the main window narrows, and others in the window's fonts. A caption
    // keeps its face: the narrower faces of the stand-in family would make the width jump back
    // up below some stretches.
    QTest::newRow("Overtime rate") << "Overtime rate:" << Fonts::tahoma(11);
    QTest::newRow("Salary rate") << "Salary rate:" << Fonts::tahoma(11);
    QTest::newRow("bold") << "working days:" << Fonts::tahoma(11, true);
    QTest::newRow("Verdana") << "Tax deduction:" << Fonts::verdana(11);
    QTest::newRow("header size") << " Salary Calculation " << Fonts::tahoma(17);
    QTest::newRow("short") << "to" << Fonts::tahoma(11);
    QTest::newRow("accents, euro sign and a clef beyond 16 bits")
        << QString::fromUtf8("Überstunden 𝄞 €:") << Fonts::tahoma(11);
    QTest::newRow("two lines") << "Overtime\nrate per hour:" << Fonts::tahoma(11);
    // Long captions, where scaling a width measured at one stretch to another strays by more
    // than a pixel.
    QTest::newRow("long, in the header size") << "Show the number in the memory (Ctrl+R)" << Fonts::tahoma(17);
    QTest::newRow("long and bold, sign beyond ASCII")
        << QString::fromUtf8("Copyright © 2026 Die Hourwise-Entwickler") << Fonts::tahoma(11, true);
}

// Trying every stretch from 99% down, the way captions were first narrowed, must give the same
// stretch and size as the shortcut that skips the stretches that cannot fit, for every room from
// a pixel short of the natural width to well below three quarters of it.
void TestWindowBuilder::narrowedAsIfEveryStretchWereTried()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);

    QLabel probe(text);
    probe.setTextFormat(Qt::PlainText);
    probe.setFont(font);
    const int natural = probe.sizeHint().width();
    const QMap<int, int> widthAt = neededAtEveryStretch(probe, font,
                                                        [](const QLabel &at) { return at.sizeHint().width(); });

    const QRect stored(22, 136, 10, 13);
    for (int room = natural - 1; room >= natural * 6 / 10; --room) {
        const int expected = widestFitting(widthAt, room);
        QWidget window;
        const int neighbour = stored.left() + 3 + room;
        QLabel *label = WindowBuilder::makeLabel(&window, QStringLiteral("caption"), text, stored, &font, neighbour);
        const QString where = QStringLiteral("room %1 of %2").arg(room).arg(natural);
        QVERIFY2(label->font().stretch() == expected,
                 qPrintable(where + QStringLiteral(": stretch %1, not %2").arg(label->font().stretch()).arg(expected)));
        QVERIFY2(label->width() == qMax(stored.width(), widthAt.value(expected)), qPrintable(where));
        QCOMPARE(label->font().families(), font.families());
        QCOMPARE(label->font().pixelSize(), font.pixelSize());
        QCOMPARE(label->font().bold(), font.bold());
        QCOMPARE(QFontInfo(label->font()).styleName(), QFontInfo(font).styleName());
    }
}

void TestWindowBuilder::buttonNarrowedAsIfEveryStretchWereTried_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");

    // & marks the shortcut letter and is not drawn; && is drawn as one &.
    QTest::newRow("shortcut letter") << "Taschen&rechner" << Fonts::verdana(11);
    QTest::newRow("drawn ampersand") << "Salary && &Overtime" << Fonts::verdana(11);
    QTest::newRow("bold, beyond 16 bits") << QString::fromUtf8("&Überstunden 𝄞") << Fonts::tahoma(11, true);
}

// A button's caption narrows as a label's does, within the room its frame leaves.
void TestWindowBuilder::buttonNarrowedAsIfEveryStretchWereTried()
{
    QFETCH(QString, caption);
    QFETCH(QFont, font);

    QWidget window;
    window.setFont(font);
    QPushButton probe(caption, &window);
    probe.resize(300, 23);
    const int frame = probe.width() - WindowBuilder::buttonTextRoom(&probe);
    const int natural = int(std::ceil(WindowBuilder::buttonTextWidth(&probe)));
    const QMap<int, int> widthAt = neededAtEveryStretch(
        probe, font, [](const QPushButton &at) { return int(std::ceil(WindowBuilder::buttonTextWidth(&at))); });

    for (int room = natural - 1; room >= natural * 6 / 10; --room) {
        const int expected = widestFitting(widthAt, room);
        QPushButton *button = WindowBuilder::makeButton(&window, QStringLiteral("Button1"), caption,
                                                        QRect(10, 8, room + frame, 23), true);
        const QString where = QStringLiteral("room %1 of %2").arg(room).arg(natural);
        QVERIFY2(WindowBuilder::buttonTextRoom(button) == room, qPrintable(where));
        const int stretch = button->font().stretch();
        QVERIFY2(stretch == expected,
                 qPrintable(where + QStringLiteral(": stretch %1, not %2").arg(stretch).arg(expected)));
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->size(), QSize(room + frame, 23));
        delete button;
    }
}

// In a shared narrowing every caption too wide (labels, a check box, a button) is set in the one
// stretch that the tightest of them needs, its size settled in it; a caption that fits keeps
// its font. Alone, the others would have been set wider.
void TestWindowBuilder::sharedNarrowingSetsOneStretch()
{
    const QFont font = Fonts::tahoma(11);
    QLabel probe;
    probe.setFont(font);
    const auto natural = [&probe](const QString &text) {
        probe.setText(text);
        return probe.sizeHint().width();
    };
    const QString tight = QStringLiteral("Overtime rate:");
    const QString loose = QStringLiteral("Salary rate:");
    const QRect tightStored(242, 136, 20, 13);
    const QRect looseStored(22, 160, 20, 13);
    const int tightLimit = tightStored.left() + 3 + natural(tight) * 85 / 100;
    const int looseLimit = looseStored.left() + 3 + natural(loose) - 2;

    // Each alone: the loose one at a wider stretch than the tight one.
    QWidget alone;
    alone.setFont(font);
    const int tightAlone = WindowBuilder::makeLabel(&alone, QStringLiteral("tight"), tight, tightStored, &font,
                                                    tightLimit)
                               ->font()
                               .stretch();
    const int looseAlone = WindowBuilder::makeLabel(&alone, QStringLiteral("loose"), loose, looseStored, &font,
                                                    looseLimit)
                               ->font()
                               .stretch();
    QVERIFY2(looseAlone > tightAlone, qPrintable(QStringLiteral("%1, %2").arg(looseAlone).arg(tightAlone)));

    QWidget window;
    window.setFont(font);
    window.resize(492, 442);
    QLabel *looseLabel = nullptr;
    QLabel *tightLabel = nullptr;
    QLabel *fitting = nullptr;
    QCheckBox *box = nullptr;
    QPushButton *button = nullptr;
    {
        WindowBuilder::SharedNarrowing shared;
        looseLabel = shared.makeLabel(&window, QStringLiteral("loose"), loose, looseStored, &font, looseLimit);
        fitting = shared.makeLabel(&window, QStringLiteral("fitting"), QStringLiteral("to"), QRect(213, 46, 10, 13),
                                   &font, 230);
        box = new QCheckBox(QStringLiteral("&Overtime:"), &window);
        box->setGeometry(22, 68, 75, 19);
        box->setFont(font);
        const int boxLimit = box->x() + 3 + box->sizeHint().width() - 2;
        shared.fitCheckBox(box, boxLimit);
        button = shared.makeButton(&window, QStringLiteral("Button2"), QStringLiteral("Calculator"),
                                   QRect(10, 413, 60, 23), true);
        tightLabel = shared.makeLabel(&window, QStringLiteral("tight"), tight, tightStored, &font, tightLimit);
        // A caption built without it is narrowed on its own at once.
        QLabel *apart = WindowBuilder::makeLabel(&window, QStringLiteral("apart"), loose, looseStored, &font,
                                                 looseLimit);
        QCOMPARE(apart->font().stretch(), looseAlone);
        // Until then, nothing is narrowed.
        QVERIFY(looseLabel->font().stretch() == QFont::AnyStretch);
        QVERIFY(tightLabel->font().stretch() == QFont::AnyStretch);
        shared.narrowTogether();

        QCOMPARE(tightLabel->font().stretch(), tightAlone);
        for (QWidget *control : std::initializer_list<QWidget *>{looseLabel, box, button})
            QCOMPARE(control->font().stretch(), tightAlone);
        QVERIFY(fitting->font().stretch() == QFont::AnyStretch);
        // Each settled in its narrowed font, within its room.
        QCOMPARE(looseLabel->size(), looseLabel->sizeHint().expandedTo(looseStored.size()));
        QVERIFY(looseLabel->geometry().right() < looseLimit - 3);
        QVERIFY(tightLabel->geometry().right() < tightLimit - 3);
        QCOMPARE(box->width(), qBound(75, box->sizeHint().width(), boxLimit - 3 - box->x()));
        QVERIFY(box->sizeHint().width() <= boxLimit - 3 - box->x());
        QVERIFY(std::ceil(WindowBuilder::buttonTextWidth(button)) <= WindowBuilder::buttonTextRoom(button));
        QCOMPARE(button->size(), QSize(60, 23));
    }
    // Once it is over, captions are narrowed each on its own again.
    QLabel *after = WindowBuilder::makeLabel(&window, QStringLiteral("after"), loose, looseStored, &font, looseLimit);
    QCOMPARE(after->font().stretch(), looseAlone);
}

void TestWindowBuilder::buttonTakesEnterOnlyWhenAutoDefault_data()
{
    QTest::addColumn<bool>("autoDefault");
    QTest::newRow("auto-default: Enter presses the focused button") << true;
    QTest::newRow("not auto-default: Enter passes it by") << false;
}

void TestWindowBuilder::buttonTakesEnterOnlyWhenAutoDefault()
{
    QFETCH(bool, autoDefault);

    QDialog dialog;
    dialog.resize(200, 80);
    QPushButton *button = WindowBuilder::makeButton(&dialog, QStringLiteral("Button1"), QStringLiteral("&Go"),
                                                    QRect(10, 8, 75, 23), autoDefault);
    QCOMPARE(button->objectName(), QStringLiteral("Button1"));
    QCOMPARE(button->geometry(), QRect(10, 8, 75, 23));
    QCOMPARE(button->text(), QStringLiteral("&Go"));
    QVERIFY(!button->isDefault());
    QCOMPARE(button->autoDefault(), autoDefault);

    QSignalSpy clicks(button, &QPushButton::clicked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicks.size(), autoDefault ? 1 : 0);
    // Space always presses the button that has the focus.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicks.size(), autoDefault ? 2 : 1);
}

QTEST_MAIN(TestWindowBuilder)
#include "tst_windowbuilder.moc"
