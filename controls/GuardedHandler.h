#pragma once

#include "AppError.h"
#include "ErrorBox.h"

#include <QCoreApplication>
#include <exception>
#include <utility>

// Every event handler runs through here: an exception escaping it ends the handler, is shown
// in the error box, and the program carries on. Qt cannot carry exceptions across its event
// loop, so they are caught at the handler.
namespace GuardedHandler {

template <typename Fn>
void run(Fn &&fn) noexcept
{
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

// A slot-compatible callable that runs `handler` on `object` through the guard.
template <typename Object>
auto wrap(Object *object, void (Object::*handler)())
{
    return [object, handler] { run([&] { (object->*handler)(); }); };
}

template <typename Object, typename Arg>
auto wrap(Object *object, void (Object::*handler)(Arg))
{
    return [object, handler](Arg arg) { run([&] { (object->*handler)(arg); }); };
}

} // namespace GuardedHandler
