// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

#include <climits>
#include <memory>

class QCheckBox;
class QFont;
class QLabel;
class QPushButton;
class QWidget;

// The plain controls of the windows, built the one way every window builds them: named, and
// placed at their stored place.
namespace WindowBuilder {

// A control with its objectName, at `geometry` in its parent.
template <typename Control>
Control *placed(Control *control, const QString &name, const QRect &geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// A caption that keeps the left and top of `stored` and grows to whatever its text needs in
// its font (`font`, or its parent's): Verdana and Tahoma are often missing, and their
// stand-ins run wider. Where the control to its right (whose left is `rightLimit`) leaves too
// little room, the caption is set a little narrower instead, so that nothing cuts or covers it.
// An empty `stored` size makes the caption exactly as large as its text.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &stored,
                  const QFont *font = nullptr, int rightLimit = INT_MAX);

// A push button that is never the window's default button. With `autoDefault`, Enter presses
// it while it has the focus; without, Enter passes it by. Its caption fits as fitCaption() sets it.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                        bool autoDefault);

// The same for a button made elsewhere, of a class of its own.
QPushButton *placedButton(QPushButton *button, const QString &name, const QRect &geometry, bool autoDefault);

// The room a button's caption has inside its frame, and the width the caption takes in the
// button's font, in pixels.
int buttonTextRoom(const QPushButton *button);
qreal buttonTextWidth(const QPushButton *button);

// Where a button's caption is too wide for its frame, sets it a little narrower, as makeLabel()
// does a caption; the button keeps its size.
void fitCaption(QPushButton *button);

// Like a caption, a check box grows to what its text needs, up to the control to its right
// (whose left is `rightLimit`), and is set a little narrower where that leaves too little room.
void fitCheckBox(QCheckBox *box, int rightLimit);

// Every stretch of a font is a font loaded, the costliest step of building a window. The
// captions that a SharedNarrowing builds and fits keep their natural font and size until its
// narrowTogether() (or the end of its life): that sets every one of them that is too wide in one
// stretch, the widest at which all of them fit, so that a window loads one narrowed font for
// each of its fonts instead of one for each caption. Captions that fit keep their font. Call it
// before anything reads the captions' sizes. The functions above narrow each caption alone.
class SharedNarrowing
{
public:
    SharedNarrowing();
    ~SharedNarrowing();
    SharedNarrowing(const SharedNarrowing &) = delete;
    SharedNarrowing &operator=(const SharedNarrowing &) = delete;

    // As makeLabel(), makeButton() and fitCheckBox() above, narrowed with the others.
    QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &stored,
                      const QFont *font = nullptr, int rightLimit = INT_MAX);
    QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                            bool autoDefault);
    void fitCheckBox(QCheckBox *box, int rightLimit);

    void narrowTogether();

private:
    struct Waiting;
    std::unique_ptr<Waiting> m_waiting;
};

} // namespace WindowBuilder
