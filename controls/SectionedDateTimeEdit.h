// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTimeEdit>

// What the time and date fields share: sections edited in place from the keyboard, where Tab
// leaves the field, Left and Right move to the neighbouring section and select it, and a typed
// separator moves on to the next section.
//
// A section being typed into is one edit. It is taken, as a single change, when the section is
// complete or when the user moves on: a separator, Left or Right, Up or Down, Enter, Tab or
// Shift+Tab, a shortcut, a mouse press anywhere or the focus moving elsewhere. It is taken while
// the field still holds the focus, before the key that moves on is reported or acted on.
class SectionedDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    // Takes the section being typed into, if any: it is completed, shown as a whole and reported
    // through takeShown(). Nothing happens when no section is being typed.
    void takeTypedSection();

    // Whether a section has been typed into and not been taken yet.
    bool isTypingSection() const { return m_typing; }

signals:
    // Every key pressed in the field, Enter included, after a section it completes or ends has
    // been taken. Tab and Shift+Tab leave the field instead.
    void keyPressed(int key);
    // A typed key was refused, with a beep.
    void beeped();

protected:
    explicit SectionedDateTimeEdit(QMetaType::Type type, QWidget *parent = nullptr);

    // The display format for a locale.
    virtual QString formatFor(const QLocale &locale) const = 0;
    // Puts the stored value back on show, as a program write (no change is taken).
    virtual void showStored() = 0;
    // Takes the value on show as the user's change, when it differs from the stored one.
    virtual void takeShown() = 0;
    // Makes the text typed into `section` a whole value on show. By default the field's own
    // interpretation; the date field completes a short year here.
    virtual void completeTypedSection(QDateTimeEdit::Section section);
    // The value's text in the window's digits (those of the locale, or ASCII ones, which the
    // field reads back in every locale).
    QString textFromDateTime(const QDateTime &dateTime) const override;

    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Drops a section being typed, for a write by the program that replaces it.
    void forgetTypedSection() { m_typing = false; }

private:
    void typeIntoSection(QKeyEvent *event);
    void moveToSection(int index);
    void refuseKey();
    // Text typed into the AM/PM section: the half of the day it picks, or a beep.
    void typeDayHalf(const QString &text);
    int amPmSectionIndex() const; // -1 on a 24-hour clock
    bool sectionIsComplete(QDateTimeEdit::Section section) const;

    bool m_typing = false;
    bool m_sectionFilled = false; // the last key completed its section and moved on by itself
    QDateTimeEdit::Section m_typedSection = QDateTimeEdit::NoSection;
};
