// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

// Answers the modal dialogs that a test provokes: while alive it looks for the active modal
// window every few milliseconds, records what it shows, and closes it (for a message box by
// clicking its first button) or hands it to a custom action.
class ModalDialogWatcher : public QObject
{
    Q_OBJECT
public:
    struct Seen
    {
        QString className;
        QString objectName;
        QString title;
        QString text; // a message box's text
        int icon = 0; // a message box's QMessageBox::Icon
        QStringList buttons;
    };

    explicit ModalDialogWatcher(QObject *parent = nullptr);

    // Replaces the default answer; the action must close the dialog.
    void setAction(std::function<void(QWidget *)> action) { m_action = std::move(action); }

    QList<Seen> seen;

    // Spins the event loop until `count` dialogs have been seen or the time runs out.
    bool waitForCount(int count, int timeoutMs = 5000);

private:
    void poll();

    QTimer m_timer;
    QPointer<QWidget> m_current;
    std::function<void(QWidget *)> m_action;
};
