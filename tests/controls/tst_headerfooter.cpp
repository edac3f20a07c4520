// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The etched lines of the group header and the footer, read back from their rendering.
#include "Fonts.h"
#include "Footer.h"
#include "GroupHeader.h"

#include <QPushButton>
#include <QTest>

// Both widgets are rendered with grab() and single pixels are compared with their palette's Dark
// and Light colours. The etched line is a dark row with a light row directly below it.
class TestHeaderFooter : public QObject
{
    Q_OBJECT

private slots:
    void headerLinesStopShortOfTheCaption();
    void footerLineAlongTheTopKeepsChildrenInPlace();
};

void TestHeaderFooter::headerLinesStopShortOfTheCaption()
{
    GroupHeader header(QStringLiteral(" Work Hours "));
    header.setFont(Fonts::tahoma(17));
    header.resize(469, 21);
    const QImage image = header.grab().toImage();
    const QFontMetrics metrics(header.font());
    // The line runs at half the font's height, so its place follows from the font and not from the
    // widget's 21 pixels.
    const int lineY = metrics.height() / 2;
    const QColor shadow = header.palette().color(QPalette::Dark);
    const QColor light = header.palette().color(QPalette::Light);
    const int textWidth = metrics.horizontalAdvance(header.caption());
    // The caption is centred with its blanks included. A width of 91 would put it at (469 - 91) /
    // 2 = 189, and the samples below would fall at 0, 187, 282 and 468: both outer ends and just
    // outside the text.
    const int textLeft = (469 - textWidth) / 2;

    for (int x : {0, textLeft - 2, textLeft + textWidth + 2, 468}) {
        QCOMPARE(image.pixel(x, lineY), shadow.rgb());
        QCOMPARE(image.pixel(x, lineY + 1), light.rgb());
    }
    // The blanks at both ends of the caption keep the line off the text.
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    // Samples the middle of each blank, where no letter can be mistaken for the line.
    QVERIFY(image.pixel(textLeft + blank / 2, lineY) != shadow.rgb());
    QVERIFY(image.pixel(textLeft + textWidth - blank / 2, lineY) != shadow.rgb());
    // The blanks serve the drawing only and are trimmed from the name that assistive tools read.
    QCOMPARE(header.accessibleName(), QStringLiteral("Work Hours"));
}

void TestHeaderFooter::footerLineAlongTheTopKeepsChildrenInPlace()
{
    QWidget window;
    window.resize(492, 442);
    auto *footer = new Footer(&window);
    // Fills the bottom of the window exactly: 405 + 37 = 442.
    footer->setGeometry(0, 405, 492, 37);
    auto *button = new QPushButton(QStringLiteral("E&xit"), footer);
    button->setGeometry(408, 8, 75, 23);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The line takes no room from the children: the button keeps its place in footer coordinates
    // after the window is shown.
    QCOMPARE(button->geometry(), QRect(408, 8, 75, 23));

    const QImage image = footer->grab(QRect(0, 0, 492, 3)).toImage();
    // Left end, somewhere between and the last pixel column, so a line that stops short is
    // noticed.
    for (int x : {0, 200, 491}) {
        QCOMPARE(image.pixel(x, 0), footer->palette().color(QPalette::Dark).rgb());
        QCOMPARE(image.pixel(x, 1), footer->palette().color(QPalette::Light).rgb());
    }
}

QTEST_MAIN(TestHeaderFooter)
#include "tst_headerfooter.moc"
