// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppError.h"
#include "ErrorBox.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

// Every event handler runs through here: an exception escaping it ends the handler, is shown
// in the error box, and the program carries on. Qt cannot carry exceptions across its event
// loop, so they are caught at the handler. Each handler starts in the program's own
// floating-point environment, whatever other code in the process did to it.
namespace GuardedHandler {

template <typename Fn>
void run(Fn &&fn) noexcept
{
    Platform::setFloatingPointEnvironment();
    try {
        std::forward<Fn>(fn)();
    } catch (const AppError &error) {
        ErrorBox::show(error.message());
    } catch (const std::exception &error) {
        ErrorBox::show(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ErrorBox::show(QCoreApplication::translate("GuardedHandler", "Unknown error"));
    }
}

// Runs `handler` of `window` through the guard. The window first announces the handler on its
// handlerInvoked(name) signal, inside the same guard, so that a test can see which real event
// reached which handler.
template <typename Window, typename... Params, typename... Args>
void invoke(Window *window, const QString &name, void (Window::*handler)(Params...), Args &&...args)
{
    run([&] {
        emit window->handlerInvoked(name);
        (window->*handler)(std::forward<Args>(args)...);
    });
}

// Connects `signal` of `sender` to `handler` of `window`, run through invoke().
template <typename Window, typename Sender, typename Signal, typename... Params>
void wire(Window *window, Sender *sender, Signal signal, const QString &name, void (Window::*handler)(Params...))
{
    QObject::connect(sender, signal, window,
                     [window, name, handler](Params... args) { invoke(window, name, handler, args...); });
}

} // namespace GuardedHandler

// In a window's own member function: wires `signal` of `sender` to the window's handler of
// that name, or runs that handler, through the guard. The handler is named once, so the name
// announced can never differ from the handler run.
#define HOURWISE_WIRE(sender, signal, handler)                                                                         \
    GuardedHandler::wire(this, sender, signal, QStringLiteral(#handler),                                               \
                         &std::remove_pointer_t<decltype(this)>::handler)
#define HOURWISE_INVOKE(handler)                                                                                       \
    GuardedHandler::invoke(this, QStringLiteral(#handler), &std::remove_pointer_t<decltype(this)>::handler)
