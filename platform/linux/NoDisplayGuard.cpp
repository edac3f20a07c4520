// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoDisplayGuard.h"

#include "NoDisplayNotice.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// A message with its context copied: the context's texts may live in a platform plug-in that Qt
// unloads once it has failed.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QByteArray copied(const char *text)
{
    return text ? QByteArray(text) : QByteArray();
}

const char *raw(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

struct Watch
{
    std::mutex mutex;
    bool watching = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    QString program;
    void (*installTranslation)() = nullptr;
};

Watch &watchState()
{
    static Watch state;
    return state;
}

void replay(const std::vector<HeldMessage> &messages, QtMessageHandler handler)
{
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(raw(m.file), m.line, raw(m.function), raw(m.category));
        handler(m.type, context, m.text);
    }
}

// Whether an X server at DISPLAY accepts a connection, asked the way Qt's xcb plug-in asks.
bool xServerAnswers()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return false;
    // libxcb writes a refusing server's reason straight to standard error, and Qt's own attempt
    // has shown it already.
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (savedStderr >= 0 && null >= 0)
        dup2(null, STDERR_FILENO);
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (savedStderr >= 0) {
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
    }
    if (null >= 0)
        close(null);
    return answers;
}

// Whether a Wayland compositor listens on WAYLAND_DISPLAY's socket, found as libwayland finds it:
// an absolute path, or a name in XDG_RUNTIME_DIR.
bool waylandAnswers()
{
    // A connection handed over by a compositor cannot be tried without using it up.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool answers = ::connect(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(socketFd);
    return answers;
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Watch &w = watchState();
    std::unique_lock lock(w.mutex);
    if (!w.watching) {
        // Another thread's message that came in while release() stepped aside.
        const QtMessageHandler previous = w.previous;
        lock.unlock();
        previous(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        w.held.push_back(
            {type, copied(context.file), context.line, copied(context.function), copied(context.category), message});
        return;
    }

    // Qt gives up; from here on its messages take their usual way.
    w.watching = false;
    qInstallMessageHandler(w.previous);
    const QtMessageHandler previous = w.previous;
    std::vector<HeldMessage> held;
    held.swap(w.held);
    const QString program = w.program;
    const auto installTranslation = w.installTranslation;
    lock.unlock();

    if (!xServerAnswers() && !waylandAnswers()) {
        // The application object exists by now, so the line can be in the user's language.
        if (installTranslation)
            installTranslation();
        const QByteArray line =
            (NoDisplayNotice::line(program, QProcessEnvironment::systemEnvironment()) + QLatin1Char('\n'))
                .toLocal8Bit();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        // The application object is half built: nothing of it is worth tearing down, and its
        // destructors do not expect that state.
        std::_Exit(1);
    }
    // A desktop is there and Qt could not use it: its own report tells why, and Qt aborts.
    replay(held, previous);
    previous(type, context, message);
}

} // namespace

void NoDisplayGuard::watch(int argc, char *argv[], void (*installTranslation)())
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!NoDisplayNotice::applies(arguments, QProcessEnvironment::systemEnvironment()))
        return;

    Watch &w = watchState();
    const std::lock_guard lock(w.mutex);
    if (w.watching)
        return;
    // The command name, as a terminal's user typed it.
    const QString command = arguments.value(0);
    w.program = command.mid(command.lastIndexOf(QLatin1Char('/')) + 1);
    if (w.program.isEmpty())
        w.program = QStringLiteral("hourwise");
    w.installTranslation = installTranslation;
    w.watching = true;
    w.previous = qInstallMessageHandler(&handle);
}

void NoDisplayGuard::release()
{
    Watch &w = watchState();
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(w.mutex);
        if (!w.watching)
            return;
        w.watching = false;
        qInstallMessageHandler(w.previous);
        previous = w.previous;
        held.swap(w.held);
    }
    replay(held, previous);
}
