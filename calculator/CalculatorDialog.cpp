// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorDialog.h"

#include "CalculatorDisplay.h"
#include "CalculatorKey.h"
#include "DecimalParser.h"
#include "FixedWindowSize.h"
#include "Fonts.h"
#include "GuardedHandler.h"
#include "KeyCodes.h"
#include "LeftToRightControl.h"
#include "RegionalFormats.h"
#include "WindowBuilder.h"
#include "WindowCloseKey.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>

namespace {

using Key = CalculatorEngine::Key;

// The client area is fixed; the keypad is a grid of 6 columns and 5 rows under the display. Like
// the calculators of desktops and phones in Arabic and Hebrew, it keeps its order in every
// language: 7 8 9 from left to right, the operators on the right. Numbers read left to right,
// and so does the display.
constexpr int clientWidth = 242;
constexpr int clientHeight = 159;
constexpr int margin = 6;
constexpr int keyWidth = 35;
constexpr int keyHeight = 21;
constexpr int columnPitch = keyWidth + 4;
constexpr int rowPitch = keyHeight + 3;
constexpr int displayHeight = 23;
constexpr int keypadTop = margin + displayHeight + 6;

QRect cell(int row, int column)
{
    return QRect(margin + column * columnPitch, keypadTop + row * rowPitch, keyWidth, keyHeight);
}

struct KeyDef
{
    const char *name;
    const char *caption;
    const char *accessibleName;
    const char *toolTip; // names the keyboard key that does the same
    Key key;
    int row;
    int column;
};

// Digits and the decimal point are added apart: their captions are not words.
// clang-format off
const KeyDef keyDefs[] = {
    {"keyMemoryClear", QT_TRANSLATE_NOOP("CalculatorDialog", "MC"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Memory clear"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Clear the memory (Ctrl+L)"), Key::MemoryClear, 0, 0},
    {"keyMemoryRecall", QT_TRANSLATE_NOOP("CalculatorDialog", "MR"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Memory recall"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Show the number in the memory (Ctrl+R)"),
     Key::MemoryRecall, 1, 0},
    {"keyMemoryStore", QT_TRANSLATE_NOOP("CalculatorDialog", "MS"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Memory store"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Store the number shown in the memory (Ctrl+M)"),
     Key::MemoryStore, 2, 0},
    {"keyMemoryAdd", QT_TRANSLATE_NOOP("CalculatorDialog", "M+"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Memory add"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Add the number shown to the memory (Ctrl+P)"),
     Key::MemoryAdd, 3, 0},
    {"keySign", QT_TRANSLATE_NOOP("CalculatorDialog", "±"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Change sign"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Change the sign (F9)"), Key::ChangeSign, 3, 2},
    {"keyDivide", QT_TRANSLATE_NOOP("CalculatorDialog", "÷"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Divide"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Divide (/)"), Key::Divide, 0, 4},
    {"keyMultiply", QT_TRANSLATE_NOOP("CalculatorDialog", "×"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Multiply"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Multiply (*)"), Key::Multiply, 1, 4},
    {"keyMinus", QT_TRANSLATE_NOOP("CalculatorDialog", "−"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Subtract"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Subtract (-)"), Key::Subtract, 2, 4},
    {"keyPlus", QT_TRANSLATE_NOOP("CalculatorDialog", "+"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Add"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Add (+)"), Key::Add, 3, 4},
    {"keySqrt", QT_TRANSLATE_NOOP("CalculatorDialog", "√"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Square root"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Square root (@)"), Key::SquareRoot, 0, 5},
    {"keyPercent", QT_TRANSLATE_NOOP("CalculatorDialog", "%"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Percent"),
     QT_TRANSLATE_NOOP("CalculatorDialog",
                       "Percent: after + or − that percentage of the first number (%)"),
     Key::Percent, 1, 5},
    {"keyReciprocal", QT_TRANSLATE_NOOP("CalculatorDialog", "1/x"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Reciprocal"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Reciprocal (R)"), Key::Reciprocal, 2, 5},
    {"keyEquals", QT_TRANSLATE_NOOP("CalculatorDialog", "="),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Equals"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Equals (Enter or =)"), Key::Equals, 3, 5},
    {"keyBackspace", QT_TRANSLATE_NOOP("CalculatorDialog", "←"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Backspace"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Delete the last digit typed (Backspace)"),
     Key::Backspace, 4, 0},
    {"keyClearEntry", QT_TRANSLATE_NOOP("CalculatorDialog", "CE"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Clear entry"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Clear the number shown (Delete)"), Key::ClearEntry,
     4, 1},
    {"keyClear", QT_TRANSLATE_NOOP("CalculatorDialog", "C"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Clear"),
     QT_TRANSLATE_NOOP("CalculatorDialog", "Clear the calculation (Esc)"), Key::Clear, 4, 2},
};
// clang-format on

// Where each digit sits: 7 8 9 / 4 5 6 / 1 2 3 / 0.
constexpr int digitRow[10] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
constexpr int digitColumn[10] = {1, 1, 2, 3, 1, 2, 3, 1, 2, 3};

} // namespace

CalculatorDialog::CalculatorDialog(QWidget *parent, int precision)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_engine(precision)
{
    setObjectName(QStringLiteral("CalculatorDialog"));
    setWindowTitle(tr("Calculator"));
    setFont(Fonts::verdana(11));
    FixedWindowSize::apply(this, QSize(clientWidth, clientHeight));
    // The dialog takes the keys, through the display that holds the focus; no key button ever
    // holds it, so Enter and the Space bar never click one.
    setFocusPolicy(Qt::StrongFocus);

    m_display = new CalculatorDisplay(this);
    m_display->setObjectName(QStringLiteral("display"));
    m_display->setAccessibleName(tr("Display"));
    // The display holds the focus, for a screen reader to follow; the keys still reach the
    // dialog through it.
    setFocusProxy(m_display);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFont(Fonts::verdana(14));
    m_display->setGeometry(margin, margin, clientWidth - 2 * margin, displayHeight);
    m_display->setTextMargins(14, 0, 0, 0);
    // Its menu is ours (Copy and Paste), not the line edit's.
    m_display->setContextMenuPolicy(Qt::NoContextMenu);

    m_memoryMark = new QLabel(tr("M"), m_display);
    m_memoryMark->setObjectName(QStringLiteral("memoryMark"));
    m_memoryMark->setAccessibleName(tr("Memory in use"));
    m_memoryMark->setToolTip(tr("The memory holds a number"));
    m_memoryMark->setGeometry(4, 0, 14, displayHeight);
    // The display and its memory mark read as on any calculator.
    LeftToRightControl::pin(m_display);

    for (int d = 0; d <= 9; ++d) {
        const QString digit = QString::number(d);
        QPushButton *button = addButton(QStringLiteral("key") + digit, digit, tr("Digit %1").arg(digit),
                                        tr("Digit %1 (%1)").arg(digit), cell(digitRow[d], digitColumn[d]));
        const Key key = CalculatorEngine::digitKey(d);
        connect(button, &QPushButton::clicked, this, [this, key] { GuardedHandler::run([&] { pressKey(key); }); });
    }
    QPushButton *point = addButton(QStringLiteral("keyPoint"), locale().decimalPoint(), tr("Decimal separator"),
                                   tr("Decimal separator (%1 or .)").arg(locale().decimalPoint()), cell(3, 3));
    connect(point, &QPushButton::clicked, this, [this] { GuardedHandler::run([&] { pressKey(Key::Point); }); });

    for (const KeyDef &def : keyDefs) {
        QPushButton *button = addButton(QString::fromLatin1(def.name), tr(def.caption), tr(def.accessibleName),
                                        tr(def.toolTip), cell(def.row, def.column));
        const Key key = def.key;
        connect(button, &QPushButton::clicked, this, [this, key] { GuardedHandler::run([&] { pressKey(key); }); });
    }

    // OK and Cancel share the rest of the last row; Cancel's caption is the longer.
    const QRect clear = cell(4, 2);
    const int okLeft = clear.right() + 1 + 4;
    const int okWidth = 48;
    QPushButton *ok = addButton(QStringLiteral("keyOk"), tr("OK"), tr("OK"),
                                tr("Close the calculator and keep the number shown"),
                                QRect(okLeft, clear.top(), okWidth, keyHeight));
    const int cancelLeft = okLeft + okWidth + 4;
    QPushButton *cancel = addButton(QStringLiteral("keyCancel"), tr("Cancel"), tr("Cancel"), tr("Close the calculator"),
                                    QRect(cancelLeft, clear.top(), clientWidth - margin - cancelLeft, keyHeight));
    connect(ok, &QPushButton::clicked, this, [this] { GuardedHandler::run([&] { accept(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { GuardedHandler::run([&] { reject(); }); });

    m_copyAction = new QAction(tr("&Copy"), this);
    m_copyAction->setObjectName(QStringLiteral("actionCopy"));
    m_copyAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_C)});
    connect(m_copyAction, &QAction::triggered, this, [this] { GuardedHandler::run([&] { copy(); }); });
    m_pasteAction = new QAction(tr("&Paste"), this);
    m_pasteAction->setObjectName(QStringLiteral("actionPaste"));
    m_pasteAction->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_V)});
    connect(m_pasteAction, &QAction::triggered, this, [this] { GuardedHandler::run([&] { paste(); }); });
    // Added to the dialog so that their shortcuts work while it is open.
    addAction(m_copyAction);
    addAction(m_pasteAction);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("contextMenu"));
    m_menu->addAction(m_copyAction);
    m_menu->addAction(m_pasteAction);
    connect(m_menu, &QMenu::aboutToShow, this, [this] { GuardedHandler::run([&] { updatePasteEnabled(); }); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { GuardedHandler::run([&] { updatePasteEnabled(); }); });
    updatePasteEnabled();

    refresh();
    WindowPlacement::centreOnScreen(this);
    setFocus();
}

QPushButton *CalculatorDialog::addButton(const QString &name, const QString &caption, const QString &accessibleName,
                                         const QString &toolTip, const QRect &geometry)
{
    // Enter means "=", never a click on OK; no key is the dialog's default button.
    auto *button = WindowBuilder::placedButton(new CalculatorKey(caption, this), name, geometry, false);
    // A key's caption reads left to right, as on any calculator ("1/x", "M+").
    LeftToRightControl::pin(button);
    button->setAccessibleName(accessibleName);
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void CalculatorDialog::setValue(double value)
{
    m_engine.setValue(value);
    refresh();
}

double CalculatorDialog::value() const
{
    return double(m_engine.value());
}

double CalculatorDialog::memory() const
{
    return double(m_engine.memory());
}

void CalculatorDialog::setMemory(double value)
{
    m_engine.setMemory(value);
    refresh();
}

QString CalculatorDialog::displayText() const
{
    return m_display->text();
}

void CalculatorDialog::pressKey(CalculatorEngine::Key key)
{
    if (!m_engine.press(key))
        beep();
    refresh(true);
}

void CalculatorDialog::copy()
{
    if (m_engine.isError()) {
        beep();
        return;
    }
    QGuiApplication::clipboard()->setText(RegionalFormats::shownDigits(m_engine.displayText()));
}

void CalculatorDialog::paste()
{
    if (!m_engine.paste(QGuiApplication::clipboard()->text()))
        beep();
    refresh(true);
}

void CalculatorDialog::keyPressEvent(QKeyEvent *event)
{
    GuardedHandler::run([&] {
        if (WindowCloseKey::closes(this, event))
            return;
        CalculatorEngine::Key key;
        if (keyFor(event, &key)) {
            pressKey(key);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            event->ignore();
            return;
        default:
            break;
        }
        // Alt combinations belong to the window manager and the system menu.
        if (event->modifiers() & Qt::AltModifier) {
            event->ignore();
            return;
        }
        beep();
    });
}

bool CalculatorDialog::keyFor(const QKeyEvent *event, CalculatorEngine::Key *key) const
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_L:
            *key = Key::MemoryClear;
            return true;
        case Qt::Key_R:
            *key = Key::MemoryRecall;
            return true;
        case Qt::Key_M:
            *key = Key::MemoryStore;
            return true;
        case Qt::Key_P:
            *key = Key::MemoryAdd;
            return true;
        default:
            return false;
        }
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;

    if (KeyCodes::isEnter(event->key())) {
        *key = Key::Equals;
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        *key = Key::Backspace;
        return true;
    case Qt::Key_Delete:
        *key = Key::ClearEntry;
        return true;
    case Qt::Key_Escape:
        *key = Key::Clear;
        return true;
    case Qt::Key_F9:
        *key = Key::ChangeSign;
        return true;
    default:
        break;
    }

    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const QChar ch = text.front();
    const int digit = DecimalParser::digitOf(ch);
    if (digit >= 0) {
        *key = CalculatorEngine::digitKey(digit);
        return true;
    }
    if (ch == u'.' || text == locale().decimalPoint()) {
        *key = Key::Point;
        return true;
    }
    switch (ch.unicode()) {
    case u'+':
        *key = Key::Add;
        return true;
    case u'-':
        *key = Key::Subtract;
        return true;
    case u'*':
        *key = Key::Multiply;
        return true;
    case u'/':
        *key = Key::Divide;
        return true;
    case u'=':
        *key = Key::Equals;
        return true;
    case u'%':
        *key = Key::Percent;
        return true;
    case u'@':
        *key = Key::SquareRoot;
        return true;
    case u'r':
    case u'R':
        *key = Key::Reciprocal;
        return true;
    default:
        return false;
    }
}

void CalculatorDialog::contextMenuEvent(QContextMenuEvent *event)
{
    GuardedHandler::run([&] {
        updatePasteEnabled();
        m_menu->popup(event->globalPos());
        event->accept();
    });
}

void CalculatorDialog::showEvent(QShowEvent *event)
{
    // Placed again now that the native window exists and the frame may be known.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        GuardedHandler::run([&] { WindowPlacement::centreOnScreen(this); });
    }
    QDialog::showEvent(event);
}

void CalculatorDialog::refresh(bool speak)
{
    const QString text = RegionalFormats::shownDigits(m_engine.displayText());
    QStringList spoken;
    if (speak && text != m_display->text())
        spoken << text;
    const double memory = double(m_engine.memory());
    if (speak && memory != m_shownMemory)
        spoken << (m_engine.hasMemory() ? tr("Memory in use") : tr("Memory empty"));
    m_shownMemory = memory;
    m_display->show(text, spoken.join(QStringLiteral(", ")));
    m_memoryMark->setVisible(m_engine.hasMemory());
}

void CalculatorDialog::beep()
{
    if (!m_beepOnError)
        return;
    QApplication::beep();
    emit beeped();
}

void CalculatorDialog::updatePasteEnabled()
{
    m_pasteAction->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}
