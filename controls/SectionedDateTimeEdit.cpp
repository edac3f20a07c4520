// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SectionedDateTimeEdit.h"

#include "ExitReason.h"
#include "KeyText.h"
#include "LeftToRightControl.h"
#include "RegionalFormats.h"
#include "TabKey.h"
#include "TimeFormat.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

bool isSeparator(const QString &text)
{
    return text.size() == 1 && text.at(0).isPrint() && !text.at(0).isLetterOrNumber();
}

bool typesIntoSection(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isLetterOrNumber();
}

// Keys that leave the section being typed: it is taken before they act.
bool movesOn(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return isSeparator(event->text());
    }
}

} // namespace

SectionedDateTimeEdit::SectionedDateTimeEdit(QMetaType::Type type, QWidget *parent)
    : QDateTimeEdit(type == QMetaType::QTime ? QVariant(QTime(0, 0)) : QVariant(QDate(2000, 1, 1)), type, parent)
{
    // A time or a date reads left to right in every language, and so does its field: laid out
    // right to left, Qt would turn the order of its sections around. Set before any display
    // format, which Qt turns around as it is set.
    LeftToRightControl::pin(this);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click puts the user in the section clicked, selected, so that digits typed next replace
    // it as they do after Tab or an arrow key; the text editor alone would only place its cursor.
    lineEdit()->installEventFilter(this);
}

void SectionedDateTimeEdit::takeTypedSection()
{
    // Text pasted into a section is open as well until the user moves on.
    if (!m_typing && lineEdit()->text() == textFromDateTime(dateTime()))
        return;
    const QDateTimeEdit::Section section = m_typing ? m_typedSection : currentSection();
    m_typing = false;
    const bool wasActive = isActiveWindow();
    completeTypedSection(section);
    takeShown();
    // A warning shown for the change took the activation with it. The key or click that ended
    // the section goes on in this window, so it must be the active one again at once (a window
    // manager gives the activation back only later); otherwise a focus move it starts would
    // never reach the field it leaves.
    const QWidget *modal = QApplication::activeModalWidget();
    if (wasActive && !isActiveWindow() && (!modal || modal == window()))
        QApplication::setActiveWindow(window());
}

void SectionedDateTimeEdit::completeTypedSection(QDateTimeEdit::Section)
{
    interpretText();
}

void SectionedDateTimeEdit::keyPressEvent(QKeyEvent *event)
{
    if (movesOn(event))
        takeTypedSection();
    emit keyPressed(event->key());

    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    const bool filledBefore = m_sectionFilled;
    m_sectionFilled = false;
    if (event->key() == Qt::Key_Escape && m_typing) {
        // Esc drops what has been typed into the section and shows the value as it was.
        forgetTypedSection();
        showStored();
        event->accept();
    } else if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        moveToSection(currentSectionIndex() + (event->key() == Qt::Key_Right ? 1 : -1));
        event->accept();
    } else if (isSeparator(event->text())) {
        // A section completed by its last digit has moved on already; the separator typed
        // after it must not skip the next section as well.
        if (!filledBefore)
            moveToSection(currentSectionIndex() + 1);
        event->accept();
    } else if (!isReadOnly() && currentSection() == QDateTimeEdit::AmPmSection && KeyText::typesText(event)) {
        typeDayHalf(event->text());
        event->accept();
    } else if (typesIntoSection(event)) {
        typeIntoSection(event);
    } else {
        QDateTimeEdit::keyPressEvent(event);
    }
}

void SectionedDateTimeEdit::typeIntoSection(QKeyEvent *event)
{
    const int indexBefore = currentSectionIndex();
    const QDateTimeEdit::Section section = sectionAt(indexBefore);
    const QString textBefore = lineEdit()->text();
    // The field reports a value it can already make of the digits; it is taken only once the
    // section is complete or left.
    const bool wasTyping = m_typing;
    m_typing = true;
    QDateTimeEdit::keyPressEvent(event);
    if (lineEdit()->text() == textBefore && currentSectionIndex() == indexBefore) {
        m_typing = wasTyping; // the key was refused
        refuseKey();
        return;
    }
    m_typedSection = section;
    const bool movedOn = currentSectionIndex() != indexBefore;
    if (movedOn
        || (event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete && sectionIsComplete(section))) {
        m_sectionFilled = movedOn;
        takeTypedSection();
    }
}

void SectionedDateTimeEdit::typeDayHalf(const QString &text)
{
    const TimeFormat::DayHalf half = TimeFormat::dayHalfForTyped(locale(), text);
    if (half == TimeFormat::DayHalf::None) {
        refuseKey();
    } else {
        const QTime shown = time();
        const bool pm = shown.hour() >= 12;
        if (pm != (half == TimeFormat::DayHalf::Pm)) {
            // One typed change, taken at once as a complete section is: the rules see it while
            // the field has the focus.
            m_typing = true;
            m_typedSection = QDateTimeEdit::AmPmSection;
            setTime(shown.addSecs(pm ? -12 * 3600 : 12 * 3600));
            takeTypedSection();
        }
    }
    // The AM/PM stays selected for the next letter, whatever the rules put on show.
    moveToSection(amPmSectionIndex());
}

int SectionedDateTimeEdit::amPmSectionIndex() const
{
    // Found among the sections, not in the format: quoted text may hold an "a" too.
    for (int i = 0; i < sectionCount(); ++i) {
        if (sectionAt(i) == QDateTimeEdit::AmPmSection)
            return i;
    }
    return -1;
}

void SectionedDateTimeEdit::refuseKey()
{
    QApplication::beep();
    emit beeped();
}

bool SectionedDateTimeEdit::sectionIsComplete(QDateTimeEdit::Section section) const
{
    const QString text = sectionText(section);
    if (text.isEmpty())
        return false;
    bool digits = false;
    const int typed = text.toInt(&digits);
    if (!digits)
        return section == QDateTimeEdit::AmPmSection; // a month name is complete once the field moves on
    int width = 2;
    int largest = 99;
    switch (section) {
    case QDateTimeEdit::HourSection:
        largest = amPmSectionIndex() >= 0 ? 12 : 23;
        break;
    case QDateTimeEdit::MinuteSection:
    case QDateTimeEdit::SecondSection:
        largest = 59;
        break;
    case QDateTimeEdit::DaySection:
        largest = 31;
        break;
    case QDateTimeEdit::MonthSection:
        largest = 12;
        break;
    case QDateTimeEdit::MSecSection:
        width = 3;
        largest = 999;
        break;
    case QDateTimeEdit::YearSection:
        width = displayFormat().contains(QStringLiteral("yyyy")) ? 4 : 2;
        largest = width == 4 ? 9999 : 99;
        break;
    default:
        break;
    }
    // Complete when full, or when no further digit could follow the ones typed.
    return text.size() >= width || typed * 10 > largest;
}

void SectionedDateTimeEdit::moveToSection(int index)
{
    index = qBound(0, index, sectionCount() - 1);
    setCurrentSectionIndex(index);
    setSelectedSection(sectionAt(index));
}

void SectionedDateTimeEdit::wheelEvent(QWheelEvent *event)
{
    takeTypedSection();
    QDateTimeEdit::wheelEvent(event);
}

void SectionedDateTimeEdit::focusInEvent(QFocusEvent *event)
{
    m_sectionFilled = false;
    QDateTimeEdit::focusInEvent(event);
    // While the field has the focus, a mouse press anywhere ends the section being typed,
    // before the press moves the focus or acts on anything.
    qApp->installEventFilter(this);
}

bool SectionedDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        // A drag that selected text keeps its selection.
        const bool handled = QDateTimeEdit::eventFilter(watched, event);
        if (hasFocus())
            moveToSection(currentSectionIndex());
        return handled;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (hasFocus())
            takeTypedSection();
        else
            qApp->removeEventFilter(this);
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

bool SectionedDateTimeEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::InputMethod: {
        // Text an input method commits into AM/PM picks the half of the day as a typed key does.
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (currentSection() == QDateTimeEdit::AmPmSection && !input->commitString().isEmpty() && !isReadOnly()) {
            typeDayHalf(input->commitString());
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::FocusAboutToChange:
        // Sent while the field still has the focus: the typed section is taken as a change of
        // the focused field, before the focus moves on.
        if (ExitReason::isExit(static_cast<QFocusEvent *>(event)->reason()))
            takeTypedSection();
        break;
    case QEvent::ShortcutOverride:
        // A shortcut (Alt+R, say) acts on the field as it shows.
        if (static_cast<QKeyEvent *>(event)->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
            takeTypedSection();
        break;
    case QEvent::FocusOut:
        if (ExitReason::isExit(static_cast<QFocusEvent *>(event)->reason())) {
            takeTypedSection();
            qApp->removeEventFilter(this);
        }
        break;
    default:
        break;
    }
    // Tab leaves the field rather than stepping through its sections; the arrow keys and the
    // typed separators move between those.
    if (const auto forward = TabKey::direction(event)) {
        takeTypedSection();
        QWidget::focusNextPrevChild(*forward);
        return true;
    }
    return QDateTimeEdit::event(event);
}

void SectionedDateTimeEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        forgetTypedSection();
        setDisplayFormat(formatFor(locale()));
        showStored();
    }
    QDateTimeEdit::changeEvent(event);
}

QString SectionedDateTimeEdit::textFromDateTime(const QDateTime &dateTime) const
{
    return RegionalFormats::shownDigits(QDateTimeEdit::textFromDateTime(dateTime));
}
