// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QString>

class QWidget;

// Where a window writes its texts, and how they come out in a rendering of it: the boxes of
// every caption, field text and calendar text, the colours found in each, and how far the ink
// reaches. The contrast and the scale tests measure the same boxes.
namespace TextBoxes {

struct TextBox
{
    enum class Kind {
        Text,     // enabled text
        Subdued,  // greyed on purpose while enabled: the calendar's days of other months
        Disabled, // text of a disabled control
    };

    QString control; // the control's objectName, with the part of it for a calendar's texts
    QRect box;       // in the window, logical pixels: the text with background around it
    QString text;    // what is written there
    QFont font;
    int flags = 0; // the alignment and mnemonic flags it is drawn with
    Kind kind = Kind::Text;
    // The contrast of the palette's own colour pair for this surface, or 0 where the program
    // draws on a background of its own choosing.
    double paletteRatio = 0;
};

// Every visible text of `window` and its children.
QList<TextBox> of(QWidget *window);

struct Ink
{
    QRgb background = 0; // the commonest colour in the box
    QRgb ink = 0;        // the colour in the box that stands out most from the background
    double ratio = 1;    // their contrast
    QRect extent;        // device pixels at least a quarter of the way from background to ink; empty: none
};

// Measures a box (logical pixels) in a rendering whose device pixel ratio is the image's.
Ink measure(const QImage &image, const QRect &box);

// The extent, in device pixels, of the box's text drawn alone with room all round, in black on
// white at `devicePixelRatio`: what the text needs when nothing cuts it off.
QSize unclippedExtent(const TextBox &box, qreal devicePixelRatio);

QString describe(const TextBox &box);

} // namespace TextBoxes
